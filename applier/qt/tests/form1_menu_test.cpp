// Form1's menu bar on a small made-up game: its items and keys, Exit, About,
// and Undo Last Run answered Yes, No, or refused.

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "applier/menu_texts.h"
#include "applierqt/form1.h"
#include "appliertest/patch_fixture.h"
#include "appliertest/run_history_fixture.h"
#include "gamedata/game_files.h"
#include "qtkit/game_folder_dialog.h"
#include "qtkit/message_box.h"

using gamedata::Message;
using testsupport::Bytes;

namespace {

// A game in a program folder with one patch beside it, shown in Form1.
class MenuWindow {
 public:
  // Members are built in declaration order, not in the order of this list: temp_ and folder_ come
  // first, then boxes, dialogs and ends, and form last. That way form gets a lambda that counts
  // into a live ends and a chooser from a built dialogs. Moving form above them would hand it
  // members that are not yet built.
  MenuWindow()
      : folder_(MakeFolder(temp_)),
        dialogs{{}, {}},
        form(
            QString::fromStdString(folder_), [this] { ++ends; }, dialogs.Chooser()) {
    form.show();
    // Lets the window finish what it starts on being shown before any test acts on it.
    QCoreApplication::processEvents();
  }

  // Finds the action by its object name; Qt's findChild gives nullptr when no child has that name.
  QAction* Item(const char* name) const { return form.findChild<QAction*>(name); }
  // The game's files as one byte string, so a whole run or undo is checked by a single comparison.
  Bytes Files() const { return appliertest::GameBytes(Folder()); }
  // Patch.rsp applied through the menu, with its file chosen in the list.
  void ApplyPatch() {
    auto* list = form.findChild<QListWidget*>("FileBox");
    list->setCurrentRow(0);
    QVERIFY(Item("mnuApply")->isEnabled());
    Item("mnuApply")->trigger();
  }
  QStringList Rows() const {
    auto* list = form.findChild<QListWidget*>("FileBox");
    QStringList rows;
    for (int r = 0; r < list->count(); ++r) rows.append(list->item(r)->text());
    return rows;
  }

  // The full path of the game's club data file inside this window's folder.
  std::string ClubFile() const { return gamedata::DataFilePath(folder_, gamedata::kClubFile); }

 private:
  // Static and given temp explicitly because it runs in the initializer list, where it fills
  // folder_ from the already-built temp_.
  static std::string MakeFolder(const testsupport::TempFolder& temp) {
    appliertest::WriteGameWithPatch(temp.Path());
    return temp.Path();
  }
  const std::string& Folder() const { return folder_; }

  testsupport::TempFolder temp_;
  std::string folder_;

 public:
  // Records each message box instead of showing it; yesNoAnswers supplies the answers to its
  // questions in order.
  qtkit::MessageBoxRecorder boxes;
  qtkit::FolderDialogScript dialogs;
  // Counts calls of the ending callback that Form1 gets in place of really quitting.
  int ends = 0;
  applierqt::Form1 form;
};

}  // namespace

class Form1MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void menuBar_namesItsItemsAndKeys() {
    MenuWindow window;
    const auto* bar = window.form.findChild<QMenuBar*>();
    QVERIFY(bar != nullptr);
    QStringList menus;
    for (const QAction* menu : bar->actions()) menus.append(menu->text());
    QCOMPARE(menus, (QStringList{"&Patch", "&Help"}));
    QStringList items;
    // Reads only the first menu, &Patch; a separator would add an entry with empty text, so
    // exactly four names also means there is none.
    for (const QAction* item : bar->actions().front()->menu()->actions()) items.append(item->text());
    QCOMPARE(items, (QStringList{"&Apply", "&Undo Last Run...", "&History...", "E&xit"}));
    QCOMPARE(window.Item("mnuUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    // Apply waits for a file, as the button does.
    QVERIFY(!window.Item("mnuApply")->isEnabled());
    // History... opens the run history dialog.
    QVERIFY(window.Item("mnuHistory")->isEnabled());
  }

  // One trigger must call the ending callback exactly once.
  void exit_endsTheProgram() {
    MenuWindow window;
    window.Item("mnuExit")->trigger();
    QCOMPARE(window.ends, 1);
  }

  void about_showsTheProgramAndItsUndoRecords() {
    MenuWindow window;
    window.Item("mnuAbout")->trigger();
    QCOMPARE(window.boxes.Boxes().size(), std::size_t{1});
    const Message& about = window.boxes.Boxes().front();
    QCOMPARE(about.title, std::string("About Rosterstamp"));
    // The text must begin with the name and version, and mention the undo folder and the limit of
    // 50 kept runs.
    QVERIFY2(about.text.find("Rosterstamp v.0.5") == 0, about.text.c_str());
    QVERIFY2(about.text.find("rosterstamp-undo") != std::string::npos, about.text.c_str());
    QVERIFY2(about.text.find("The last 50 runs are kept.") != std::string::npos, about.text.c_str());
  }

  void undo_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes: the files as before the run") << true;
    QTest::newRow("No: nothing changes") << false;
  }
  // Runs once per undo_data row. The patch is applied through the menu, and the boxes are cleared
  // so that only Undo's boxes are counted. The single answer goes to its question. With Yes the
  // files return to before and two boxes show: the question, then "Patch Run Undone". With No the
  // files stay as applied and only the question shows. Either way the list and ends stay the same.
  void undo() {
    QFETCH(bool, yes);
    MenuWindow window;
    const Bytes before = window.Files();
    window.ApplyPatch();
    const Bytes applied = window.Files();
    QVERIFY(applied != before);
    const QStringList rows = window.Rows();
    window.boxes.Clear();
    window.boxes.yesNoAnswers = {yes};

    window.Item("mnuUndo")->trigger();
    // Checked before front(), which on an empty vector would be undefined.
    QVERIFY(window.boxes.Boxes().size() >= 1);
    const Message& question = window.boxes.Boxes().front();
    QCOMPARE(question.title, std::string("Undo Patch Run"));
    // Only the start and end are fixed; the middle holds the time of the run.
    QVERIFY2(
        question.text.starts_with("Undo run 1, Patch.rsp, applied ") && question.text.ends_with(", 2 of 2 entries?"),
        question.text.c_str());
    QCOMPARE(window.Files(), yes ? before : applied);
    QCOMPARE(window.boxes.Boxes().size(), std::size_t{yes ? 2u : 1u});
    if (yes) QCOMPARE(window.boxes.Boxes().back().title, std::string("Patch Run Undone"));
    QCOMPARE(window.Rows(), rows);
    QCOMPARE(window.ends, 0);
  }

  // The clubs are written back to their pre-run bytes, so club.dat no longer matches what run 1
  // wrote. Even after a Yes, Undo must refuse and leave every file as it found it.
  void undo_refusedWhenARecordChangedSince_writesNothing() {
    MenuWindow window;
    const Bytes clubsBefore = testsupport::ReadBytes(window.ClubFile());
    window.ApplyPatch();
    // Another program puts the clubs back as they were: what the run wrote there is gone.
    testsupport::WriteBytes(window.ClubFile(), clubsBefore);
    const Bytes changed = window.Files();
    window.boxes.Clear();
    window.boxes.yesNoAnswers = {true};

    window.Item("mnuUndo")->trigger();
    QCOMPARE(window.Files(), changed);
    QCOMPARE(window.boxes.Boxes().size(), std::size_t{2});  // the question, then the refusal
    const Message& refusal = window.boxes.Boxes().back();
    QCOMPARE(refusal.title, std::string("Undo Refused"));
    for (const char* part : {"Cannot undo run 1 (Patch.rsp", "of club.dat no longer holds what that run wrote",
                             "a program other than Rosterstamp changed it since", "Nothing was changed."}) {
      QVERIFY2(refusal.text.find(part) != std::string::npos, refusal.text.c_str());
    }
  }

  // The answer is left unused: yesNoAnswers still holds one entry, which shows that no question
  // was asked.
  void undo_withNothingToUndo_saysSoWithoutAsking() {
    MenuWindow window;
    window.boxes.yesNoAnswers = {true};
    window.Item("mnuUndo")->trigger();
    QCOMPARE(window.boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(window.boxes.Boxes().front().title, std::string("Nothing To Undo"));
    QCOMPARE(window.boxes.yesNoAnswers.size(), std::size_t{1});
  }
};

QTEST_MAIN(Form1MenuTest)
#include "form1_menu_test.moc"
