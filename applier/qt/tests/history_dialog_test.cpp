// Form1's "Patch Run History" dialog on Qt, on small made-up games: opened by
// its menu's keys, the runs it lists, its Undo answered Yes or No, its place
// and captions, and the ways it closes. The dialog is modal: what the user
// does in it runs from a timer, inside its own event loop.

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "applierqt/form1.h"
#include "appliertest/history_dialog_layout.h"
#include "appliertest/patch_fixture.h"
#include "appliertest/run_history_fixture.h"
#include "qtkit/game_folder_dialog.h"
#include "qtkit/message_box.h"
#include "qtkit/twips.h"
#include "qtkittest/caption_fit.h"

using testsupport::Bytes;

namespace {

// WriteHistoryGame's game in a program folder, shown in Form1.
class HistoryWindow {
 public:
  explicit HistoryWindow(bool withRuns)
      : before_(appliertest::WriteHistoryGame(temp_.Path(), withRuns)),
        dialogs{{}, {}},
        form(
            QString::fromStdString(temp_.Path()), [this] { ++ends; }, dialogs.Chooser()) {
    form.show();
    QCoreApplication::processEvents();
  }

  Bytes Files() const { return appliertest::GameBytes(temp_.Path()); }
  // The game's files before any run.
  const Bytes& Before() const { return before_; }

  // `inDialog` runs once the dialog is open, inside its event loop; `open`
  // then opens it and returns once it is closed. A dialog that `inDialog`
  // leaves open is closed for it, and counted.
  void InDialog(const std::function<void()>& open, const std::function<void(qtkit::FormWidget&)>& inDialog) {
    opened = false;
    leftOpen = 0;
    QTimer::singleShot(0, &form, [this, inDialog] {
      auto* dialog = form.findChild<qtkit::FormWidget*>("frmHistory");
      if (dialog == nullptr || !dialog->isVisible()) return;
      opened = true;
      inDialog(*dialog);
      if (dialog->isVisible()) {
        ++leftOpen;
        dialog->CloseDialog();
      }
    });
    open();
  }

 private:
  testsupport::TempFolder temp_;
  Bytes before_;

 public:
  qtkit::MessageBoxRecorder boxes;
  qtkit::FolderDialogScript dialogs;
  int ends = 0;
  applierqt::Form1 form;
  bool opened = false;
  int leftOpen = 0;
};

QStringList Rows(qtkit::FormWidget& dialog) {
  auto* list = dialog.findChild<QListWidget*>("lstRuns");
  QStringList rows;
  for (int r = 0; r < list->count(); ++r) rows.append(list->item(r)->text());
  return rows;
}

// Whether each row starts and ends as expected, newest first.
bool RowsAre(const QStringList& rows, std::span<const appliertest::ExpectedRunRow> expected) {
  if (rows.size() != static_cast<qsizetype>(expected.size())) return false;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const QString& row = rows[static_cast<qsizetype>(i)];
    if (!row.startsWith(expected[i].start) || !row.endsWith(expected[i].end)) return false;
  }
  return true;
}

QPushButton* Button(qtkit::FormWidget& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

}  // namespace

class HistoryDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Alt+P opens the Patch menu and H chooses History...; the dialog, modal
  // over Form1, lists the runs newest first and offers the newest run to undo.
  void altPThenH_listsTheRunsNewestFirst_andEscapeCloses() {
    HistoryWindow window(true);
    QStringList rows;
    QString modal;
    int selected = -1;
    bool undoEnabled = false;
    window.InDialog(
        [&window] {
          QTest::keyClick(&window.form, Qt::Key_P, Qt::AltModifier);
          auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          QVERIFY(menu != nullptr);
          QCOMPARE(menu->title(), QString("&Patch"));
          QTest::keyClick(menu, Qt::Key_H);
        },
        [&](qtkit::FormWidget& dialog) {
          rows = Rows(dialog);
          const QWidget* active = QApplication::activeModalWidget();
          modal = active != nullptr ? active->objectName() : QString();
          selected = dialog.findChild<QListWidget*>("lstRuns")->currentRow();
          undoEnabled = Button(dialog, "cmdUndo")->isEnabled();
          QCOMPARE(dialog.windowTitle(), QString("Patch Run History"));
          QCOMPARE(dialog.parentWidget(), &window.form);
          QCOMPARE(dialog.windowModality(), Qt::WindowModal);
          QTest::keyClick(dialog.findChild<QListWidget*>("lstRuns"), Qt::Key_Escape);
        });
    QVERIFY(window.opened);
    QCOMPARE(window.leftOpen, 0);
    QVERIFY2(RowsAre(rows, appliertest::kRunHistoryRows), qPrintable(rows.join('\n')));
    QCOMPARE(modal, QString("frmHistory"));
    QCOMPARE(selected, 2);  // run 2, the one Undo takes back
    QVERIFY(undoEnabled);
    QVERIFY(window.boxes.Boxes().empty());
    QCOMPARE(window.ends, 0);
    QVERIFY(window.form.isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
  }

  void undo_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes: the files as before run 2, the list anew") << true;
    QTest::newRow("No: nothing changes") << false;
  }
  // The dialog's Undo is the menu's: the same question, then run 2 taken back;
  // nothing is left to undo (run 1 was rolled back), and Close closes.
  void undo() {
    QFETCH(bool, yes);
    HistoryWindow window(true);
    const Bytes applied = window.Files();
    window.boxes.yesNoAnswers = {yes};
    QStringList rows;
    bool undoEnabled = true;
    window.InDialog([&window] { window.form.findChild<QAction*>("mnuHistory")->trigger(); },
                    [&](qtkit::FormWidget& dialog) {
                      QTest::mouseClick(Button(dialog, "cmdUndo"), Qt::LeftButton);
                      rows = Rows(dialog);
                      undoEnabled = Button(dialog, "cmdUndo")->isEnabled();
                      QTest::mouseClick(Button(dialog, "cmdClose"), Qt::LeftButton);
                    });
    QVERIFY(window.opened);
    QCOMPARE(window.leftOpen, 0);
    QVERIFY(!window.boxes.Boxes().empty());
    const gamedata::Message& question = window.boxes.Boxes().front();
    QCOMPARE(question.title, std::string("Undo Patch Run"));
    QVERIFY2(
        question.text.starts_with("Undo run 2, Patch.rsp, applied ") && question.text.ends_with(", 2 of 2 entries?"),
        question.text.c_str());
    if (yes) {
      QCOMPARE(window.Files(), window.Before());
      QCOMPARE(window.boxes.Boxes().size(), std::size_t{2});
      QCOMPARE(window.boxes.Boxes().back().title, std::string("Patch Run Undone"));
      constexpr appliertest::ExpectedRunRow kAfter[] = {
          {"Run 5: Patch.rsp, ", ", undo of run 2"}, appliertest::kRunHistoryRows[0],
          appliertest::kRunHistoryRows[1],           {"Run 2: Patch.rsp, ", ", 2 of 2 entries, undone by run 5"},
          appliertest::kRunHistoryRows[3],
      };
      QVERIFY2(RowsAre(rows, kAfter), qPrintable(rows.join('\n')));
      QVERIFY(!undoEnabled);
    } else {
      QCOMPARE(window.Files(), applied);
      QCOMPARE(window.boxes.Boxes().size(), std::size_t{1});
      QVERIFY2(RowsAre(rows, appliertest::kRunHistoryRows), qPrintable(rows.join('\n')));
      QVERIFY(undoEnabled);
    }
    QCOMPARE(window.ends, 0);
  }

  // No undo records: one row says so, Undo waits, and the close box closes.
  void noRuns_saysSo() {
    HistoryWindow window(false);
    QStringList rows;
    bool undoEnabled = true;
    window.InDialog([&window] { window.form.findChild<QAction*>("mnuHistory")->trigger(); },
                    [&](qtkit::FormWidget& dialog) {
                      rows = Rows(dialog);
                      undoEnabled = Button(dialog, "cmdUndo")->isEnabled();
                      dialog.close();
                    });
    QVERIFY(window.opened);
    QCOMPARE(window.leftOpen, 0);
    QCOMPARE(rows, QStringList{"No patch runs are kept for undo."});
    QVERIFY(!undoEnabled);
    QVERIFY(window.boxes.Boxes().empty());
    QCOMPARE(window.ends, 0);
  }

  // Each control at its place from Form1's client area, in the tab order
  // list, Undo, Close, named for a screen reader; every caption fits.
  void layout_andCaptionsFit() {
    HistoryWindow window(true);
    window.InDialog([&window] { window.form.findChild<QAction*>("mnuHistory")->trigger(); },
                    [&window](qtkit::FormWidget& dialog) {
                      const auto twips = qtkit::ScreenTwipScale(dialog.screen());
                      const int* client = appliertest::kHistoryDialogClient;
                      const QWidget* formClient = window.form.findChild<QWidget*>("clientArea");
                      QCOMPARE(dialog.geometry(), QRect(formClient->mapToGlobal(twips.Point(client[0], client[1])),
                                                        twips.Size(client[2], client[3])));
                      QCOMPARE(dialog.minimumSize(), twips.Size(client[2], client[3]));
                      QCOMPARE(dialog.maximumSize(), twips.Size(client[2], client[3]));
                      for (const formkittest::ExpectedControl& c : appliertest::kHistoryDialogLayout) {
                        auto* control = dialog.findChild<QWidget*>(c.name);
                        QVERIFY2(control != nullptr, c.name);
                        QCOMPARE(control->geometry(), twips.Rect(c.left, c.top, c.width, c.height));
                        if (c.text == nullptr) continue;
                        QCOMPARE(Button(dialog, c.name)->text(), QString(c.text));
                        const int needed = qtkittest::CaptionWidth(control, QString::fromUtf8(c.text));
                        QVERIFY2(needed <= control->contentsRect().width(), c.name);
                      }
                      QList<QWidget*> tabOrder;
                      for (QWidget* w = dialog.nextInFocusChain(); w != &dialog; w = w->nextInFocusChain()) {
                        if (w->focusPolicy() & Qt::TabFocus) tabOrder.append(w);
                      }
                      QCOMPARE(tabOrder, (QList<QWidget*>{dialog.findChild<QWidget*>("lstRuns"),
                                                          Button(dialog, "cmdUndo"), Button(dialog, "cmdClose")}));
                      const auto name = [](QWidget* w) {
                        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
                      };
                      QCOMPARE(name(dialog.findChild<QWidget*>("lstRuns")), QString("Patch runs"));
                      QCOMPARE(name(Button(dialog, "cmdClose")), QString("Close"));
                      QTest::mouseClick(Button(dialog, "cmdClose"), Qt::LeftButton);
                    });
    QVERIFY(window.opened);
    QCOMPARE(window.leftOpen, 0);
  }
};

QTEST_MAIN(HistoryDialogTest)
#include "history_dialog_test.moc"
