// Rosterstamp's window on small made-up game folders, with its message boxes
// recorded instead of shown and its ending counted instead of carried out.

#include "applierqt/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <filesystem>

#include "applier/game_folder.h"
#include "appliertest/form1_layout.h"
#include "appliertest/patch_fixture.h"
#include "gamedata/game_files.h"
#include "qtkit/game_folder_dialog.h"
#include "qtkit/message_box.h"
#include "qtkit/twips.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_writer.h"

using appliertest::Entry;
using appliertest::PatchRecord;
using gamedata::Message;
using gamedata::MessageIcon;
using gamedata::PatchEntry;
using testsupport::Bytes;
using Squads = std::vector<std::vector<std::int32_t>>;

namespace {

// Club 0 holds players 1, 2 and 3, club 1 holds 4, and club 2 holds 5; players 0 and 6 to 9 are in
// no squad.
const Squads kSquads{{1, 2, 3}, {4}, {5}};

// A program folder: a tiny game in data/ (players 0 to 9, staff id = index)
// and patch files beside it.
class ProgramFolder {
 public:
  // With an empty below, the temporary folder itself is used. Empty squads write no game at all,
  // which gives a folder the window treats as holding no game.
  explicit ProgramFolder(const Squads& squads = kSquads, const std::string& below = "") {
    path_ = below.empty() ? temp_.Path() : temp_.File(below);
    std::filesystem::create_directories(path_);
    if (!squads.empty()) testsupport::WriteGame(path_, appliertest::MakeGame(squads));
  }

  const std::string& Path() const { return path_; }
  void Patch(const std::string& name, const std::vector<PatchEntry>& entries) const {
    testsupport::WriteBytes(gamedata::JoinPath(path_, name), appliertest::PatchBytes(entries));
  }
  Bytes Clubs() const { return testsupport::ReadBytes(gamedata::DataFilePath(path_, gamedata::kClubFile)); }
  Bytes Staff() const { return testsupport::ReadBytes(gamedata::DataFilePath(path_, gamedata::kStaffFile)); }

 private:
  testsupport::TempFolder temp_;
  std::string path_;
};

// Builds the expected club file bytes the same way the fixture builds the game. For example,
// Entry(1, 0, 1) on kSquads leaves club 0 as {-1, 2, 3} and club 1 as {4, 1}.
Bytes ClubsOf(const Squads& squads) { return testsupport::ClubFileBytes(appliertest::MakeGame(squads).clubs); }

// Overwrites the record at byte index * kStaffRecordSize in a copy of staff; index must lie inside
// the file.
Bytes WithStaff(Bytes staff, std::int32_t index, const gamedata::StaffRecord& record) {
  const auto bytes = gamedata::EncodeStaffRecord(record);
  std::copy(bytes.begin(), bytes.end(), staff.begin() + index * gamedata::kStaffRecordSize);
  return staff;
}

// Gives the record a staff id other than the entry's, for the case where the two ids differ.
PatchEntry WithRecordId(PatchEntry entry, std::int32_t staffId) {
  entry.Record.StaffId = staffId;
  return entry;
}

// Form1 shown on a folder; its boxes are recorded, its ending counted and its
// folder dialogs answered from `folderAnswers`.
class OpenWindow {
 public:
  // Folder answers feed the scripted folder dialog in order. fileBox and apply are looked up only
  // after form is built, in the constructor body.
  explicit OpenWindow(const std::string& folder, QStringList folderAnswers = {})
      : dialogs{std::move(folderAnswers), {}},
        form(
            QString::fromStdString(folder), [this] { ++ends; }, dialogs.Chooser()) {
    fileBox = form.findChild<QListWidget*>("FileBox");
    apply = form.findChild<QPushButton*>("cmdApply");
    form.show();
    QCoreApplication::processEvents();  // a folder dialog comes once the window is shown
  }

  QStringList Rows() const {
    QStringList rows;
    for (int r = 0; r < fileBox->count(); ++r) rows.append(fileBox->item(r)->text());
    return rows;
  }
  // Returns an empty QString when nothing is selected.
  QString Selected() const {
    const auto items = fileBox->selectedItems();
    return items.isEmpty() ? QString() : items.front()->text();
  }
  // Clicks the centre of the item through the viewport, as a user would, so the list's own
  // selection handling runs. The name must match exactly one row.
  void Select(const QString& name) const {
    const auto found = fileBox->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    QTest::mouseClick(fileBox->viewport(), Qt::LeftButton, {}, fileBox->visualItemRect(found.front()).center());
  }
  // Qt ignores a click on a disabled button, which noPatchFile_nothingToApply relies on.
  void Apply() const { QTest::mouseClick(apply, Qt::LeftButton); }

  qtkit::MessageBoxRecorder boxes;
  qtkit::FolderDialogScript dialogs;
  int ends = 0;
  applierqt::Form1 form;
  QListWidget* fileBox = nullptr;
  QPushButton* apply = nullptr;
};

// The box that shows a patch run's message; the texts themselves are checked
// to the byte with the messages.
Message NotInSquadBox(int staffIndex) { return applier::NotInSquadMessage(staffIndex); }

Message VersionBox(int applied) { return applier::VersionMessage(applied); }

// boxes lists the expected boxes in order; ends tells whether the run calls the ending callback.
struct MessageCase {
  const char* name;
  Squads squads;
  std::vector<PatchEntry> entries;
  std::vector<Message> boxes;
  bool ends;
};

// Built once and shared, so that a row index from messages_data names the same case in messages.
const std::vector<MessageCase>& MessageCases() {
  static const std::vector<MessageCase> cases{
      {"carried out: no box", kSquads, {Entry(1, 0, 1)}, {}, false},
      {"not in the old squad", kSquads, {Entry(4, 0, 1)}, {NotInSquadBox(4)}, false},
      {"new squad full",
       {{1}, std::vector<std::int32_t>(51, 9)},
       {Entry(1, 0, 1)},
       {applier::SquadFullMessage(1)},
       false},
      {"staff ids differ", kSquads, {WithRecordId(Entry(1, 0, 1), 7)}, {applier::StaffIdMismatchMessage()}, false},
      {"version 0 first: ends", kSquads, {Entry(1, 0, 1, 0)}, {VersionBox(0)}, true},
      {"version 2 after one entry: ends",
       kSquads,
       {Entry(1, 0, 1), Entry(2, 0, 2, 2), Entry(3, 0, 2)},
       {VersionBox(1)},
       true},
  };
  // In "new squad full" club 1 already holds 51 entries, so moving player 1 there is refused. In
  // "version 2 after one entry" the first entry is carried out and the second stops the run, so
  // the third is never reached and VersionBox gets 1.
  return cases;
}

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

 private slots:
  void layout() {
    ProgramFolder folder;
    OpenWindow window(folder.Path());
    const QWidget& form = window.form;
    QCOMPARE(form.objectName(), QString("Form1"));
    QCOMPARE(form.windowTitle(), QString("Rosterstamp v.0.5"));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));

    // Converts the twip figures below into pixels for the form's screen.
    const auto twips = qtkit::ScreenTwipScale(form.screen());
    const QPoint screenTopLeft = form.screen()->geometry().topLeft();
    // The menu bar sits above the client area, which keeps its size: the window grows by the bar's height.
    const auto* menuBar = form.findChild<QMenuBar*>();
    QVERIFY(menuBar != nullptr);
    const int menuHeight = menuBar->height();
    QVERIFY(menuHeight > 0);
    // Translated by the screen's top-left, so the place is taken relative to the screen the form
    // is on.
    QCOMPARE(form.geometry(),
             twips.Rect(3990, 1530, 3840, 1275).adjusted(0, 0, 0, menuHeight).translated(screenTopLeft));
    // Equal minimum and maximum sizes pin the window to one size.
    QCOMPARE(form.minimumSize(), twips.Size(3840, 1275) + QSize(0, menuHeight));
    QCOMPARE(form.maximumSize(), twips.Size(3840, 1275) + QSize(0, menuHeight));
    const auto* client = form.findChild<QWidget*>("clientArea");
    QVERIFY(client != nullptr);
    QCOMPARE(client->geometry(), QRect(QPoint(0, menuHeight), twips.Size(3840, 1275)));
    for (const formkittest::ExpectedControl& c : appliertest::kForm1Layout) {
      auto* control = form.findChild<QWidget*>(c.name);
      QVERIFY2(control != nullptr, c.name);
      QCOMPARE(control->geometry(), twips.Rect(c.left, c.top, c.width, c.height));
    }

    QCOMPARE(window.fileBox->toolTip(), QString("Choose a PatchFile"));
    QCOMPARE(window.apply->text(), QString("Apply"));
    QCOMPARE(window.apply->toolTip(), QString("Apply PatchFile to current .DAT-files"));

    // The file list comes first in the tab order, the button second.
    QList<QWidget*> tabOrder;
    // Walks the focus chain from the form back round to it, keeping only widgets that take Tab
    // focus.
    for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain()) {
      if (w->focusPolicy() & Qt::TabFocus) tabOrder.append(w);
    }
    QCOMPARE(tabOrder, (QList<QWidget*>{window.fileBox, window.apply}));
  }

  void accessibleNames_sayWhatEachControlIs() {
    ProgramFolder folder;
    OpenWindow window(folder.Path());
    QCOMPARE(QAccessible::queryAccessibleInterface(window.fileBox)->text(QAccessible::Name), QString("Patch files"));
    QCOMPARE(QAccessible::queryAccessibleInterface(window.apply)->text(QAccessible::Name), QString("Apply"));
  }

  // A text file, a .rsp.bak file and a directory named old.rsp are all left out of the list.
  // Clicking the disabled Apply then shows no box, does not end, and changes nothing on disk.
  void noPatchFile_nothingToApply() {
    ProgramFolder folder;
    testsupport::WriteBytes(gamedata::JoinPath(folder.Path(), "notes.txt"), {1});
    testsupport::WriteBytes(gamedata::JoinPath(folder.Path(), "Patch.rsp.bak"),
                            appliertest::PatchBytes({Entry(1, 0, 1)}));
    std::filesystem::create_directory(gamedata::JoinPath(folder.Path(), "old.rsp"));
    const auto before = testsupport::SnapshotFolder(folder.Path());

    OpenWindow window(folder.Path());
    QVERIFY(window.Rows().isEmpty());
    QVERIFY(!window.apply->isEnabled());
    window.Apply();
    QVERIFY(window.boxes.Boxes().empty());
    QCOMPARE(window.ends, 0);
    QVERIFY(testsupport::SnapshotFolder(folder.Path()) == before);
  }

  void listsPatchFilesInAnyCase_andAppliesByTheirOwnName() {
    ProgramFolder folder;
    folder.Patch("PATCH.RSP", {Entry(1, 0, 1)});
    folder.Patch("b.rsp", {Entry(2, 0, 2)});
    testsupport::WriteBytes(gamedata::JoinPath(folder.Path(), "readme.txt"), {1});

    OpenWindow window(folder.Path());
    QVERIFY(window.dialogs.asked.isEmpty());  // the game lies beside the program
    // b.rsp comes before PATCH.RSP, the reverse of plain byte order, and each row keeps its name's
    // own case.
    QCOMPARE(window.Rows(), (QStringList{"b.rsp", "PATCH.RSP"}));
    window.Select("PATCH.RSP");
    window.Apply();
    QVERIFY(window.boxes.Boxes().empty());
    QCOMPARE(folder.Clubs(), ClubsOf({{-1, 2, 3}, {4, 1}, {5}}));
  }

  // Only B.rsp runs: player 2 leaves club 0 for club 2, and staff record 2 becomes PatchRecord(2,
  // 2).
  void selectingEnablesApply_andTheLastSelectedFileIsApplied() {
    ProgramFolder folder;
    folder.Patch("A.rsp", {Entry(1, 0, 1)});
    folder.Patch("B.rsp", {Entry(2, 0, 2)});
    const Bytes staff = folder.Staff();

    OpenWindow window(folder.Path());
    QVERIFY(!window.apply->isEnabled());
    window.Select("A.rsp");
    QVERIFY(window.apply->isEnabled());
    window.Select("B.rsp");
    QVERIFY(window.apply->isEnabled());
    QCOMPARE(window.Selected(), QString("B.rsp"));

    window.Apply();
    QVERIFY(window.boxes.Boxes().empty());
    QCOMPARE(window.ends, 0);
    QCOMPARE(folder.Clubs(), ClubsOf({{1, -1, 3}, {4}, {5, 2}}));
    QCOMPARE(folder.Staff(), WithStaff(staff, 2, PatchRecord(2, 2)));
  }

  void applyTwice_runsThePatchTwice_onTheSameChoiceAndList() {
    ProgramFolder folder;
    folder.Patch("P.rsp", {Entry(1, 0, 1), Entry(6, -3, 2)});
    const Bytes staff = folder.Staff();

    OpenWindow window(folder.Path());
    window.Select("P.rsp");
    window.Apply();
    QVERIFY(window.boxes.Boxes().empty());
    const Bytes clubsAfterFirst = ClubsOf({{-1, 2, 3}, {4, 1}, {5, 6}});
    const Bytes staffAfterFirst = WithStaff(WithStaff(staff, 1, PatchRecord(1, 1)), 6, PatchRecord(6, 2));
    QCOMPARE(folder.Clubs(), clubsAfterFirst);
    QCOMPARE(folder.Staff(), staffAfterFirst);

    // A file that turns up later is not listed: the list is filled once.
    folder.Patch("Later.rsp", {Entry(3, 0, 1)});
    // On the second run the first entry finds player 1 gone from club 0, which gives the only box.
    // The files stay byte for byte as the first run left them.
    window.Apply();
    // Player 1 has left club 0 already; player 6 already plays for club 2.
    QCOMPARE(window.boxes.Boxes(), std::vector<Message>{NotInSquadBox(1)});
    QCOMPARE(folder.Clubs(), clubsAfterFirst);
    QCOMPARE(folder.Staff(), staffAfterFirst);
    QCOMPARE(window.Rows(), QStringList{"P.rsp"});
    QCOMPARE(window.Selected(), QString("P.rsp"));
    QVERIFY(window.apply->isEnabled());
    QCOMPARE(window.ends, 0);
  }

  // Each row carries only an index into MessageCases.
  void messages_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < MessageCases().size(); ++row) {
      QTest::newRow(MessageCases()[row].name) << static_cast<int>(row);
    }
  }
  void messages() {
    QFETCH(int, row);
    const MessageCase& c = MessageCases()[static_cast<std::size_t>(row)];
    ProgramFolder folder(c.squads);
    folder.Patch("Patch.rsp", c.entries);
    OpenWindow window(folder.Path());
    window.Select("Patch.rsp");

    // Each box comes while the run is on: before the program ends, with the
    // mouse pointer as it was.
    std::vector<bool> shownBeforeEnd, pointerUnchanged;
    // Called as each box is shown, so the run's state is caught at that moment rather than after
    // it.
    window.boxes.onShown = [&](const Message&) {
      shownBeforeEnd.push_back(window.ends == 0);
      pointerUnchanged.push_back(QApplication::overrideCursor() == nullptr &&
                                 window.form.cursor().shape() == Qt::ArrowCursor);
    };
    window.Apply();
    QCOMPARE(window.boxes.Boxes(), c.boxes);
    QCOMPARE(window.ends, c.ends ? 1 : 0);
    QCOMPARE(shownBeforeEnd, std::vector<bool>(c.boxes.size(), true));
    QCOMPARE(pointerUnchanged, std::vector<bool>(c.boxes.size(), true));
  }

  void anInterruptedRun_isPutBackAtStart_andSaidOnce() {
    ProgramFolder folder;
    // Returns the club bytes expected once the interrupted run has been put back.
    const Bytes clubs = appliertest::WriteInterruptedRun(folder.Path());

    {
      OpenWindow window(folder.Path());
      // The box comes after the window is shown, so events are run once more before checking.
      QCoreApplication::processEvents();
      const Message undone{"An interrupted patch run was undone: Patch.rsp", "Interrupted Patch Run",
                           MessageIcon::Information};
      QCOMPARE(window.boxes.Boxes(), std::vector<Message>{undone});
      QVERIFY(folder.Clubs() == clubs);
    }
    OpenWindow again(folder.Path());
    QCoreApplication::processEvents();
    QVERIFY(again.boxes.Boxes().empty());
  }

  void runThatCannotStart_showsItsMessage_andTheWindowStaysOpen() {
    // A data folder without the game's files, in a folder whose name is not plain ASCII.
    ProgramFolder folder({}, "Spielstände ü");
    std::filesystem::create_directory(gamedata::JoinPath(folder.Path(), gamedata::kDataFolder));
    folder.Patch("P.rsp", {Entry(1, 0, 1)});
    const auto before = testsupport::SnapshotFolder(folder.Path());

    // The expected text comes from running the same patch directly on disk, so the test does not
    // repeat the wording. The window adds only the title and the icon.
    const std::vector<gamedata::Message> expected =
        appliertest::Apply(folder.Path(), "P.rsp", filekit::DiskFileSystem()).messages;
    QCOMPARE(expected.size(), std::size_t{1});

    OpenWindow window(folder.Path());
    window.Select("P.rsp");
    window.Apply();
    const Message shownBox{expected[0].text, "Patch not applied", MessageIcon::Exclamation};
    QCOMPARE(window.boxes.Boxes(), std::vector<Message>{shownBox});
    // The folder's non-ASCII name must come through into the box unchanged.
    QVERIFY(shownBox.text.find(folder.Path()) != std::string::npos);
    QCOMPARE(window.ends, 0);
    QVERIFY(window.form.isVisible());
    QVERIFY(window.apply->isEnabled());
    QVERIFY(testsupport::SnapshotFolder(folder.Path()) == before);
  }

  // Rosterstamp installed away from the game: the user's answers to the folder
  // dialog, "game" for a game's folder, "other" for one whose data is no folder.
  void gameNotBesideTheProgram_data() {
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("the game's folder") << QStringList{"game"};
    QTest::newRow("another folder, then the game's folder") << QStringList{"other", "game"};
    QTest::newRow("cancelled: the program ends") << QStringList{};
    QTest::newRow("another folder, then cancelled") << QStringList{"other"};
  }
  // Every "other" answer adds that folder to asked and one NoGameMessage box, and the dialog asks
  // again. A "game" answer stops the loop. When the answers run out, the dialog counts as
  // cancelled and the program ends with an empty list. Either way the program's own folder, with
  // its Own.rsp, is never written.
  void gameNotBesideTheProgram() {
    QFETCH(QStringList, answers);
    ProgramFolder program(Squads{});  // no game beside the program
    program.Patch("Own.rsp", {Entry(1, 0, 1)});
    ProgramFolder game;
    game.Patch("Patch.rsp", {Entry(1, 0, 1)});
    ProgramFolder other(Squads{});
    // Here data is a file instead of a folder, so this folder holds no game.
    testsupport::WriteBytes(gamedata::JoinPath(other.Path(), gamedata::kDataFolder), {1});
    const auto Path = [&](const QString& answer) {
      return QString::fromStdString(answer == "game" ? game.Path() : other.Path());
    };
    QStringList folderAnswers;
    for (const QString& answer : answers) folderAnswers.append(Path(answer));
    const bool chosen = answers.contains("game");
    const auto programBefore = testsupport::SnapshotFolder(program.Path());

    OpenWindow window(program.Path(), folderAnswers);
    // The first dialog starts in the home folder, each later one where the
    // last one ended; a folder without the game is said so before the next.
    QStringList asked{QDir::homePath()};
    std::vector<Message> boxes;
    for (const QString& answer : answers) {
      if (answer == "game") break;
      asked.append(Path(answer));
      boxes.push_back(applier::NoGameMessage(other.Path()));
    }
    QCOMPARE(window.dialogs.asked, asked);
    QCOMPARE(window.boxes.Boxes(), boxes);
    QCOMPARE(window.ends, chosen ? 0 : 1);
    QCOMPARE(window.Rows(), chosen ? QStringList{"Patch.rsp"} : QStringList{});
    // A listed patch still waits for a selection before Apply is enabled.
    QVERIFY(!window.apply->isEnabled());
    if (chosen) {
      // Applied in the chosen folder, never in the program's.
      window.Select("Patch.rsp");
      window.Apply();
      QCOMPARE(game.Clubs(), ClubsOf({{-1, 2, 3}, {4, 1}, {5}}));
    }
    QVERIFY(testsupport::SnapshotFolder(program.Path()) == programBefore);
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
