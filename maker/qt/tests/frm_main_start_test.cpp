// frmMain as it starts: the game loaded on activation, the layout, captions,
// focus and tab order, the names a screen reader gives the controls, and the
// game that is not beside the program or is in use by a patch run.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "filekit/disk_file_system.h"
#include "maker/frm_main_form.h"
#include "makerqttest/open_window.h"
#include "makertest/frm_main_layout.h"
#include "makertest/frm_main_names.h"
#include "qtkit/twips.h"
#include "qtkittest/caption_fit.h"
#include "undorecord/undo_folder.h"

using gamedata::Message;
using gamedata::MessageIcon;
using makerqttest::GameFolder;
using makerqttest::kClubRows;
using makerqttest::OpenWindow;

// Qt Test runs each private slot as one test; a slot ending in _data supplies rows for the slot of
// the same name, which reads them with QFETCH.
class FrmMainStartTest : public QObject {
  Q_OBJECT

 private slots:
  void startUp_loadsTheGame_andEndsReadyInBlue() {
    GameFolder folder;
    // One file has the RSP extension and one does not, so the File1 check below shows that only
    // the former is listed.
    testsupport::WriteBytes(folder.File("OLD.RSP"), {1});
    testsupport::WriteBytes(folder.File("notes.txt"), {1});
    OpenWindow window(folder.QPath());
    // Before activation nothing is loaded.
    QVERIFY(window.Rows("lstTeams").isEmpty());
    // Showing activates the window, and the game is loaded on activation; the empty list just
    // above shows that construction alone loads nothing.
    window.Show();

    QCOMPARE(window.Rows("lstTeams"), kClubRows);
    QCOMPARE(window.Text("lblStatus"), QString("READY"));
    QCOMPARE(window.StatusColour(), QColor(0, 0, 255));
    // A null override cursor means any busy pointer set during the load was taken off again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(window.Rows("File1"), QStringList{"OLD.RSP"});
    auto* dir1 = window.Get<QTreeView>("Dir1");
    // Comparing as QDir rather than as strings lets two spellings of the same folder, such as one
    // with a trailing separator, still compare equal.
    QCOMPARE(QDir(dir1->model()->data(dir1->currentIndex(), QFileSystemModel::FilePathRole).toString()),
             QDir(folder.QPath()));
    QVERIFY(window.boxes.Boxes().empty());
    QVERIFY(window.dialogs.asked.isEmpty());

    // A later activation loads nothing again.
    window.ClickRow("lstTeams", 1);
    // Row 1 is still selected afterwards, which a reload that refilled lstTeams would have
    // cleared.
    window.form.activateWindow();
    QApplication::processEvents();
    QCOMPARE(window.Rows("lstTeams"), kClubRows);
    QCOMPARE(window.Selected("lstTeams"), 1);
  }

  void layout_captions_focus_andTabOrder() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    const QWidget& form = window.form;
    QCOMPARE(form.objectName(), QString("frmMain"));
    QCOMPARE(form.windowTitle(), QString("Rosterwright"));
    // The form is maximized, so its geometry is the screen's; the designed size is checked through
    // normalGeometry instead.
    QVERIFY(form.windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));

    // Layout values are in twips; the scale turns them into pixels for this screen, so the
    // expected rectangles follow the screen's resolution.
    const auto twips = qtkit::ScreenTwipScale(form.screen());
    // normalGeometry is in global coordinates, hence the shift by the screen's top-left; the
    // controls below are compared in their parents' coordinates without it.
    QCOMPARE(form.normalGeometry(), twips.Rect(3525, 1170, 6585, 5715).translated(form.screen()->geometry().topLeft()));
    for (const formkittest::ExpectedControl& c : makertest::kFrmMainLayout) {
      QCOMPARE(window.Get<QWidget>(c.name)->geometry(), twips.Rect(c.left, c.top, c.width, c.height));
      // A folder tree shows folder names, not a caption, so its text entry is not compared.
      if (c.text != nullptr && c.kind != formkittest::Kind::FolderTree) QCOMPARE(window.Text(c.name), QString(c.text));
    }
    for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame4"}) QVERIFY(window.Get<QWidget>(frame));
    QVERIFY(window.Get<QRadioButton>("optTeams_0")->isChecked());
    QVERIFY(!window.Get<QRadioButton>("optTeams_1")->isChecked());
    QVERIFY(!window.Get<QPushButton>("cmdTeams")->isEnabled());
    QVERIFY(window.Rows("lstFound").isEmpty());

    QCOMPARE(QApplication::focusWidget(), window.Get<QWidget>("txtSearchFN"));
    const QStringList expectedOrder{"txtSearchFN", "txtSearchSN",   "txtSearchCN",   "txtSearchClub", "txtMaxHits",
                                    "lstFound",    "Command2",      "cmdTeams",      "optTeams_0",    "optTeams_1",
                                    "lstTeams",    "txtClubSearch", "cmdSearchClub", "cmdWritePatch", "Dir1",
                                    "txtFile",     "File1"};
    // Walks the focus chain once round from txtSearchFN and keeps only widgets that take Tab
    // focus, so labels and frames drop out; what remains is the order a user meets when pressing
    // Tab.
    QStringList tabOrder;
    QWidget* first = window.Get<QWidget>("txtSearchFN");
    QWidget* w = first;
    do {
      if (w->focusPolicy() & Qt::TabFocus) tabOrder.append(w->objectName());
      w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(tabOrder, expectedOrder);
    // Every Tab stop must carry a tooltip; a failure prints the name of the control that has none.
    for (const QString& name : expectedOrder) {
      QVERIFY2(!window.Get<QWidget>(qPrintable(name))->toolTip().isEmpty(), qPrintable(name));
    }

    // No button reacts to Enter: neither from a text box nor with the focus on it.
    QTest::keyClick(window.Get<QWidget>("txtSearchFN"), Qt::Key_Return);
    // Return and Enter are now sent with the focus on the button itself; lstFound staying empty
    // shows that neither key started a search.
    window.Get<QWidget>("Command2")->setFocus();
    QTest::keyClick(window.Get<QWidget>("Command2"), Qt::Key_Return);
    QTest::keyClick(window.Get<QWidget>("Command2"), Qt::Key_Enter);
    QVERIFY(window.Rows("lstFound").isEmpty());
  }

  void accessibleNames_sayWhatEachControlIs() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    // The name table must have one row per control of the form description, so a control added to
    // the form without a name fails here.
    QCOMPARE(std::size(makertest::kFrmMainNames), maker::FrmMainForm().controls.size());
    for (const formkittest::ExpectedName& row : makertest::kFrmMainNames) {
      auto* widget = window.Get<QWidget>(row.control);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY2(accessible != nullptr, row.control);
      QCOMPARE(accessible->text(QAccessible::Name), QString(row.name));
      // The label beside a box hands it the focus.
      if (row.label != nullptr) QCOMPARE(window.Get<QLabel>(row.label)->buddy(), widget);
    }
  }

  void captions_fitTheirControlsInTheWindowsFont() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    for (const formkittest::ExpectedControl& c : makertest::kFrmMainLayout) {
      // Empty captions have nothing to fit, and the text in a text box is the user's, so both are
      // skipped.
      if (c.text == nullptr || *c.text == '\0' || c.kind == formkittest::Kind::TextBox) continue;
      const QWidget* control = window.Get<QWidget>(c.name);
      const int needed = qtkittest::CaptionWidth(control, QString::fromUtf8(c.text));
      // The message names the control and both widths, for example "cmdTeams needs 60 pixels, has
      // 55".
      QVERIFY2(needed <= control->contentsRect().width(),
               qPrintable(
                   QString("%1 needs %2 pixels, has %3").arg(c.name).arg(needed).arg(control->contentsRect().width())));
    }
  }

  void gameNotBesideTheProgram_data() {
    QTest::addColumn<bool>("choose");
    QTest::newRow("the user picks the game's folder") << true;
    QTest::newRow("the user cancels: the program ends") << false;
  }
  void gameNotBesideTheProgram() {
    QFETCH(bool, choose);
    // The program folder holds no game, so start-up has to ask where the game's folder is.
    GameFolder program(false);
    GameFolder game;
    // The script answers the folder dialog with the game's path when choose is set, and with
    // nothing, which is a cancel, otherwise.
    OpenWindow window(program.QPath(), choose ? QStringList{game.QPath()} : QStringList{});
    window.Show();

    // The dialog was opened exactly once, and it started in the home folder.
    QCOMPARE(window.dialogs.asked, QStringList{QDir::homePath()});
    QCOMPARE(window.boxes.Boxes().size(), std::size_t{1});
    const Message& box = window.boxes.Boxes().front();
    QCOMPARE(box.icon, MessageIcon::Exclamation);
    // The warning names the data folder it looked for under the program folder.
    QVERIFY2(QString::fromStdString(box.text).contains(program.QPath() + "/data"), box.text.c_str());
    QCOMPARE(window.ends, choose ? 0 : 1);
    QCOMPARE(window.Rows("lstTeams"), choose ? kClubRows : QStringList{});
    QCOMPARE(window.Text("lblStatus"), choose ? QString("READY") : QString(""));
    if (choose) QCOMPARE(window.StatusColour(), QColor(0, 0, 255));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void gameInUse_data() {
    QTest::addColumn<bool>("retry");
    QTest::newRow("Retry once the patch run has ended loads the game") << true;
    QTest::newRow("Cancel ends the program") << false;
  }
  void gameInUse() {
    QFETCH(bool, retry);
    GameFolder game;
    // Creating the undo folder and holding the lock file inside it makes the game look as if a
    // patch run were working on it.
    std::filesystem::create_directory(undorecord::UndoFolderPath(game.Path()));
    auto run = filekit::DiskFileSystem().LockFile(undorecord::LockFilePath(game.Path()));
    QVERIFY(run);
    // runLock keeps the lock held until the timer below releases it, just before it answers.
    std::unique_ptr<filekit::FileLock> runLock = std::move(*run);
    OpenWindow window(game.QPath());

    // The question is a real box: the user answers it once it is up, after the run ended.
    QStringList asked;
    // The box is modal and blocks inside show, so a timer polling every 10 ms plays the user; it
    // does nothing until the box is up and visible.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      asked.append(box->windowTitle() + "|" + box->text());
      QCOMPARE(box->standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
      // The lock is released before the click, so Retry finds the game free and the load goes
      // ahead.
      runLock.reset();
      box->button(retry ? QMessageBox::Retry : QMessageBox::Cancel)->click();
    });
    user.start(10);
    window.form.show();
    // QTRY_VERIFY keeps the event loop running until the game is loaded or the end callback has
    // run, and fails if its timeout passes first.
    QTRY_VERIFY(window.form.Logic().Loaded() || window.ends > 0);
    user.stop();

    // A single entry means the question was shown once; its title and text are joined by "|".
    QCOMPARE(asked, QStringList{"Game In Use|A patch run is changing the game's files in " + game.QPath() +
                                " right now.\nTry again when it has ended."});
    // The question is a real QMessageBox, so the recorder saw no box, and no folder dialog was
    // opened.
    QVERIFY(window.boxes.Boxes().empty());
    QVERIFY(window.dialogs.asked.isEmpty());
    QCOMPARE(window.ends, retry ? 0 : 1);
    QCOMPARE(window.Rows("lstTeams"), retry ? kClubRows : QStringList{});
  }
};

QTEST_MAIN(FrmMainStartTest)
#include "frm_main_start_test.moc"
