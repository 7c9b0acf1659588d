// The "Patch Run History" dialog without a toolkit: the text of its rows, and
// its handlers on a small game in memory, through a window that keeps what is
// done to it.

#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "applier/form1_events.h"
#include "applier/game.h"
#include "applier/history_dialog_events.h"
#include "applier/history_dialog_rows.h"
#include "appliertest/patch_fixture.h"
#include "formkit/form.h"

namespace appliertest {
namespace {

using undorecord::RecordState;
using undorecord::RunHistoryEntry;
using undorecord::RunKind;

std::string At(std::int64_t seconds) { return "day " + std::to_string(seconds); }

// Builds a history entry holding a record. The time 100 + sequence makes run 5 read "day 105".
// carriedOut is 50 only when Completed, which gives "50 of 51 entries".
RunHistoryEntry Kept(RunKind kind, std::uint32_t sequence, RecordState state, std::uint32_t undoes = 0,
                     std::uint32_t undoneBy = 0) {
  RunHistoryEntry entry;
  entry.file.sequence = sequence;
  undorecord::UndoRecord record;
  record.run.kind = kind;
  record.run.sequence = sequence;
  record.run.time = 100 + sequence;
  record.run.undoes = undoes;
  record.run.patchName = "Summer.rsp";
  record.run.patchEntries = 51;
  record.state = state;
  record.carriedOut = state == RecordState::Completed ? 50 : 0;
  entry.record = record;
  // 0 means no later run undid this one, and the row then has no "undone by".
  entry.undoneBy = undoneBy;
  return entry;
}

TEST(HistoryDialogRows, OneRowPerRunThatSaysWhatBecameOfIt) {
  // An entry with only a file sequence and damage and no record. Its row shows the damage text
  // after "damaged:".
  RunHistoryEntry damaged;
  damaged.file.sequence = 6;
  damaged.damage = {"game/rosterstamp-undo/run-6.rsj", "is damaged: it is cut short", filekit::FileErrorKind::Damaged};
  const struct {
    const char* name;
    RunHistoryEntry entry;
    std::string row;
  } kCases[] = {
      {"damaged", damaged, "Run 6: damaged: is damaged: it is cut short"},
      {"interrupted", Kept(RunKind::Apply, 5, RecordState::Begun), "Run 5: Summer.rsp, day 105, interrupted"},
      {"undo", Kept(RunKind::Undo, 4, RecordState::Completed, 3), "Run 4: Summer.rsp, day 104, undo of run 3"},
      {"undone", Kept(RunKind::Apply, 3, RecordState::Completed, 0, 4),
       "Run 3: Summer.rsp, day 103, 50 of 51 entries, undone by run 4"},
      {"applied", Kept(RunKind::Apply, 2, RecordState::Completed),
       "Run 2: Summer.rsp, day 102, 50 of 51 entries, applied"},
      {"rolled back", Kept(RunKind::Apply, 1, RecordState::RolledBack),
       "Run 1: Summer.rsp, day 101, interrupted, rolled back"},
  };
  std::vector<RunHistoryEntry> history;
  std::vector<std::string> rows;
  // Each case is checked alone, then all together, so the order of rows is tested apart from their
  // wording.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(applier::HistoryDialogRows(std::vector<RunHistoryEntry>{c.entry}, At), std::vector<std::string>{c.row});
    history.push_back(c.entry);
    rows.push_back(c.row);
  }
  // In the order the history gives, newest first.
  EXPECT_EQ(applier::HistoryDialogRows(history, At), rows);
}

// Both overloads produce a single explanatory row: one for an empty history and one for a folder
// that cannot be listed.
TEST(HistoryDialogRows, NoRunsOrAnUnreadableFolder_oneRowSaysSo) {
  EXPECT_EQ(applier::HistoryDialogRows(std::vector<RunHistoryEntry>{}, At),
            std::vector<std::string>{"No patch runs are kept for undo."});
  const filekit::FileError unreadable{"game/rosterstamp-undo", "cannot be listed", filekit::FileErrorKind::Io};
  EXPECT_EQ(applier::HistoryDialogRows(unreadable, At),
            std::vector<std::string>{"The undo records cannot be read: game/rosterstamp-undo: cannot be listed"});
}

// A dialog that keeps its rows, its controls' states and its questions, and
// answers Yes or No as told.
class DialogWindow final : public formkit::Window {
 public:
  std::vector<std::string> rows;
  std::map<std::string, bool, std::less<>> enabled;
  // PickRow sets this, SelectedRow returns it and ClearRows resets it, so a relisted dialog starts
  // with nothing picked.
  std::optional<std::int32_t> picked;
  std::vector<std::string> boxes;  // titles, questions too
  // Answers are consumed from the front. When none are left, AskYesNo answers No.
  std::vector<bool> answers;
  bool closed = false;
  std::string opened;                               // the form a ShowDialog opened
  // Runs inside ShowDialog after Load, so a test can act in the open dialog before ShowDialog
  // returns.
  std::function<void(formkit::Events&)> whileOpen;  // what the user does in it

  std::string Text(std::string_view) override { return {}; }
  bool Checked(std::string_view) override { return false; }
  std::optional<std::int32_t> SelectedRow(std::string_view) override { return picked; }
  // at() throws on a row that was never added instead of reading past the list.
  std::string RowText(std::string_view, std::int32_t row) override { return rows.at(static_cast<std::size_t>(row)); }
  std::string Folder(std::string_view) override { return {}; }
  void SetText(std::string_view, std::string_view) override {}
  void SetEnabled(std::string_view control, bool on) override { enabled.insert_or_assign(std::string(control), on); }
  void SetTextColour(std::string_view, formkit::Colour) override {}
  void ClearRows(std::string_view) override {
    rows.clear();
    picked.reset();
  }
  void AddRow(std::string_view, std::string_view text) override { rows.emplace_back(text); }
  void ShowAddedRows(std::string_view) override {}
  void PickRow(std::string_view, std::int32_t row) override { picked = row; }
  void ShowFolder(std::string_view, const std::string&) override {}
  void SetBusyPointer(bool) override {}
  void ProcessEvents() override {}
  // Only titles are kept, which is all the tests compare.
  void ShowMessage(const gamedata::Message& message) override { boxes.push_back(message.title); }
  bool AskRetryOrCancel(const gamedata::Message&) override { return false; }
  bool AskYesNo(const gamedata::Message& question) override {
    boxes.push_back(question.title);
    const bool yes = !answers.empty() && answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return yes;
  }
  std::string ChooseFolder(const std::string&) override { return {}; }
  // Fires the form's Load through the events it was given and then lets whileOpen act. Like a
  // modal dialog, it returns only afterwards.
  void ShowDialog(const formkit::Form& form, formkit::Events& events) override {
    opened = form.name;
    events.On(form.name, formkit::Event::Load, *this);
    if (whileOpen) whileOpen(events);
  }
  void CloseDialog() override { closed = true; }
  void EndProgram() override {}
};

const std::string kGame = "game";

class HistoryDialogTest : public testing::Test {
 protected:
  // The game exists in memory before each test body runs.
  HistoryDialogTest() { testsupport::WriteGame(files_, kGame, MakeGame({{0, 1, 2}, {3, 4}, {5}}, 8)); }

  // Goes through Game so the run is recorded in the undo folder. The patch file is placed in the
  // game folder first.
  void ApplyRecorded(const std::string& name, const std::vector<PatchEntry>& entries) {
    files_.AddFile(gamedata::JoinPath(kGame, name), PatchBytes(entries));
    const auto run =
        applier::Game(files_, kGame)
            .Apply(
                gamedata::JoinPath(kGame, name), [](const gamedata::Message&) {}, [](const applier::EntryReport&) {});
    ASSERT_EQ(run.outcome, applier::PatchOutcome::Completed);
  }

  // Members are built in declaration order. files_ must come first, since dialog_ is built from
  // it.
  filekit::MemoryFileSystem files_;
  applier::HistoryDialogEvents dialog_{files_, kGame};
  DialogWindow window_;
};

TEST_F(HistoryDialogTest, WithNoRuns_oneRowSaysSo_andThereIsNothingToUndo) {
  dialog_.Events().On("frmHistory", formkit::Event::Load, window_);
  EXPECT_EQ(window_.rows, std::vector<std::string>{"No patch runs are kept for undo."});
  // at() also requires Load to have set cmdUndo's state at all.
  EXPECT_FALSE(window_.enabled.at("cmdUndo"));
  EXPECT_FALSE(window_.picked);
  EXPECT_TRUE(window_.boxes.empty());
}

// The runs are 1 First, 2 Second, 3 the undo of 2 and 4 Third. The rows come newest first.
TEST_F(HistoryDialogTest, UndoTakesBackTheNewestRun_thenListsAnew_andCloseCloses) {
  const GameState start = StateOf(files_, kGame);
  ApplyRecorded("First.rsp", {Entry(0, 0, 1)});
  ApplyRecorded("Second.rsp", {Entry(3, 1, 2)});
  // Run 3 takes back run 2.
  ASSERT_EQ(UndoShowing(files_, kGame, [](const gamedata::Message&) {}), undorecord::UndoOutcome::Undone);
  ApplyRecorded("Third.rsp", {Entry(4, 1, 0)});

  dialog_.Events().On("frmHistory", formkit::Event::Load, window_);
  ASSERT_EQ(window_.rows.size(), 4u);
  EXPECT_TRUE(window_.rows[0].starts_with("Run 4: Third.rsp, ")) << window_.rows[0];
  EXPECT_TRUE(window_.rows[0].ends_with(", 1 of 1 entries, applied")) << window_.rows[0];
  EXPECT_TRUE(window_.rows[1].ends_with(", undo of run 2")) << window_.rows[1];
  EXPECT_TRUE(window_.rows[2].ends_with(", undone by run 3")) << window_.rows[2];
  EXPECT_TRUE(window_.rows[3].ends_with(", applied")) << window_.rows[3];
  EXPECT_TRUE(window_.enabled.at("cmdUndo"));
  EXPECT_EQ(window_.picked, 0);  // the run Undo takes back

  // No: nothing changes.
  window_.answers = {false};
  dialog_.Events().On("cmdUndo", formkit::Event::Click, window_);
  EXPECT_EQ(window_.boxes, std::vector<std::string>{"Undo Patch Run"});
  EXPECT_EQ(window_.rows.size(), 4u);

  // Yes twice: run 4, then run 1 (run 2 was undone already); then nothing is left.
  for (const char* next : std::initializer_list<const char*>{"Run 1: First.rsp", nullptr}) {
    window_.boxes.clear();
    window_.answers = {true};
    dialog_.Events().On("cmdUndo", formkit::Event::Click, window_);
    EXPECT_EQ(window_.boxes, (std::vector<std::string>{"Undo Patch Run", "Patch Run Undone"}));
    EXPECT_TRUE(window_.rows[0].ends_with(next != nullptr ? ", undo of run 4" : ", undo of run 1")) << window_.rows[0];
    EXPECT_EQ(window_.enabled.at("cmdUndo"), next != nullptr);
    if (next != nullptr) {
      ASSERT_TRUE(window_.picked);
      EXPECT_TRUE(window_.rows.at(static_cast<std::size_t>(*window_.picked)).starts_with(next));
    }
  }
  // Six rows, one per run. The files match the start because runs 2, 4 and 1 have each been taken
  // back.
  EXPECT_EQ(window_.rows.size(), 6u);
  EXPECT_EQ(StateOf(files_, kGame), start);

  EXPECT_FALSE(window_.closed);
  dialog_.Events().On("cmdClose", formkit::Event::Click, window_);
  EXPECT_TRUE(window_.closed);
  // The flag is reset so that Unload is shown to close the dialog as well.
  window_.closed = false;
  dialog_.Events().On("frmHistory", formkit::Event::Unload, window_);
  EXPECT_TRUE(window_.closed);
}

// Form1's History... opens the dialog on the game Form1 shows.
TEST_F(HistoryDialogTest, Form1HistoryOpensTheDialogOnItsGame) {
  ApplyRecorded("First.rsp", {Entry(0, 0, 1)});
  applier::Form1Events form(files_, kGame, kGame);
  form.Events().On("Form1", formkit::Event::Load, window_);
  // This runs while Form1's dialog is open. It checks that the dialog listed the one run, then
  // clicks Close from inside.
  window_.whileOpen = [this](formkit::Events& events) {
    EXPECT_EQ(window_.rows.size(), 1u);
    EXPECT_TRUE(window_.enabled.at("cmdUndo"));
    events.On("cmdClose", formkit::Event::Click, window_);
  };
  form.Events().On("mnuHistory", formkit::Event::Click, window_);
  EXPECT_EQ(window_.opened, "frmHistory");
  // closed is set only by the Close clicked inside whileOpen, so this shows the dialog's handlers
  // were wired to this window.
  EXPECT_TRUE(window_.closed);
}

}  // namespace
}  // namespace appliertest
