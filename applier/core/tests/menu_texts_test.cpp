// The texts behind Form1's menu: the history rows that rosterpatch prints too,
// the question before an undo, and the About box.

#include "applier/menu_texts.h"

#include <gtest/gtest.h>

#include "applier/form1_form.h"
#include "applier/game.h"
#include "applier/run_history_rows.h"
#include "appliertest/patch_fixture.h"
#include "undorecord/undo_folder.h"

namespace appliertest {
namespace {

using undorecord::RecordState;
using undorecord::RunHistoryEntry;
using undorecord::RunKind;

// Formats seconds as "t" followed by the number, so a row's time can be written down exactly. Kept
// gives run n the time 1000 + n, so run 6 shows "t1006".
std::string Stamp(std::int64_t seconds) { return "t" + std::to_string(seconds); }

// Builds a readable record for run `sequence`. An Undo run points at the run just before it, so
// run 4 undoes run 3. Every record names Summer.rsp with 51 entries, 49 of them carried out, and a
// sha whose first bytes are AB CD.
RunHistoryEntry Kept(RunKind kind, std::uint32_t sequence, RecordState state, std::uint32_t undoneBy) {
  undorecord::UndoRecord record;
  record.run = {.kind = kind,
                .sequence = sequence,
                .time = 1000 + sequence,
                .undoes = kind == RunKind::Undo ? sequence - 1 : 0,
                .patchName = "Summer.rsp",
                .patchLength = 10,
                .patchSha = {0xAB, 0xCD},
                .patchEntries = 51};
  record.state = state;
  record.carriedOut = 49;
  // undoneBy names the later run that took this one back, or 0 for none. The file part has no path
  // and is not pending.
  return {.file = {.sequence = sequence, .path = {}, .pending = false},
          .record = record,
          .damage = {},
          .undoneBy = undoneBy};
}

TEST(RunHistoryRows, SayEachRunsStateAndOnlyACompletedPatchRunsEntries) {
  // A record that could not be read keeps only its sequence and the damage's problem, so every
  // other column of its row stays empty.
  RunHistoryEntry damaged{
      .file = {.sequence = 7, .path = "run-000007.rsj", .pending = false},
      .record = std::nullopt,
      .damage = {.path = "run-000007.rsj", .problem = "its seal does not match", .kind = filekit::FileErrorKind::Other},
      .undoneBy = 0};
  // Runs are listed newest first. Run 6 was only begun, run 5 was rolled back, run 4 undid run 3,
  // and run 2 is still applied.
  const std::vector<RunHistoryEntry> history = {
      damaged,
      Kept(RunKind::Apply, 6, RecordState::Begun, 0),
      Kept(RunKind::Apply, 5, RecordState::RolledBack, 0),
      Kept(RunKind::Undo, 4, RecordState::Completed, 0),
      Kept(RunKind::Apply, 3, RecordState::Completed, 4),
      Kept(RunKind::Apply, 2, RecordState::Completed, 0),
  };
  // The sha column shows the first six bytes in hex: AB CD and then the zero bytes that follow
  // them.
  const std::string sha = "abcd00000000";
  // Only completed Apply runs fill the carried-out column. Begun, rolled-back and Undo runs leave
  // it empty.
  const std::vector<applier::RunHistoryRow> expected = {
      {"7", "", "", "", "", "damaged: its seal does not match"},
      {"6", "t1006", "Summer.rsp", sha, "", "interrupted"},
      {"5", "t1005", "Summer.rsp", sha, "", "interrupted, rolled back"},
      {"4", "t1004", "Summer.rsp", sha, "", "undo of run 3"},
      {"3", "t1003", "Summer.rsp", sha, "49 of 51", "undone by run 4"},
      {"2", "t1002", "Summer.rsp", sha, "49 of 51", "applied"},
  };
  const std::vector<applier::RunHistoryRow> rows = applier::RunHistoryRows(history, Stamp);
  ASSERT_EQ(rows.size(), expected.size());
  // Each row is compared as a vector of its strings, so a failure prints every column of the row
  // that differs.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto fields = [](const applier::RunHistoryRow& row) {
      return std::vector<std::string>{row.run, row.time, row.patchName, row.shaStart, row.carriedOut, row.state};
    };
    EXPECT_EQ(fields(rows[i]), fields(expected[i])) << "row " << i;
  }
}

// The tm fields follow the C library: months count from 0 and years from 1900. Month 11 of year
// 126 is Dec 2026, and month 0 of year 100 is Jan 2000. Hours and minutes are padded to two
// digits.
TEST(ShortTime, WritesDayEnglishMonthYearAndMinute) {
  struct Case {
    int day, month, year, hour, minute;
    std::string text;
  };
  for (const Case& c : {Case{13, 11, 126, 14, 2, "13 Dec 2026 14:02"}, Case{1, 0, 100, 0, 0, "1 Jan 2000 00:00"},
                        Case{31, 6, 99, 23, 59, "31 Jul 1999 23:59"}}) {
    std::tm time{};
    time.tm_mday = c.day;
    time.tm_mon = c.month;
    time.tm_year = c.year;
    time.tm_hour = c.hour;
    time.tm_min = c.minute;
    EXPECT_EQ(applier::ShortTime(time), c.text);
  }
}

const std::string kGame = "game";

class NextUndoTest : public testing::Test {
 protected:
  // Every test starts from a game held in memory: 8 players in three clubs with squads {0,1,2},
  // {3,4} and {5}.
  NextUndoTest() { testsupport::WriteGame(files_, kGame, MakeGame({{0, 1, 2}, {3, 4}, {5}}, 8)); }

  void Apply(const std::string& name, const std::vector<PatchEntry>& entries) { ApplyTo(files_, name, entries); }
  // Puts the patch beside the game and applies it through Game, asserting that it completed. It is
  // static so a test can also apply patches to a file system of its own.
  static void ApplyTo(filekit::MemoryFileSystem& files, const std::string& name,
                      const std::vector<PatchEntry>& entries) {
    files.AddFile(gamedata::JoinPath(kGame, name), PatchBytes(entries));
    const auto run = applier::Game(files, kGame).Apply(gamedata::JoinPath(kGame, name), Ignore(), [](const auto&) {});
    ASSERT_EQ(run.outcome, applier::PatchOutcome::Completed);
  }
  static gamedata::ShowMessage Ignore() {
    return [](const gamedata::Message&) {};
  }

  filekit::MemoryFileSystem files_;
};

TEST_F(NextUndoTest, TheQuestionNamesTheRunThatUndoTakesBack) {
  // After First.rsp, Second.rsp and one undo, run 1 is the newest run still applied, so the
  // question must name run 1.
  Apply("First.rsp", {Entry(0, 0, 1), Entry(6, -3, 2)});
  Apply("Second.rsp", {Entry(3, 1, 2)});
  applier::Game game(files_, kGame);
  ASSERT_EQ(game.Undo(Ignore()).outcome, undorecord::UndoOutcome::Undone);

  const undorecord::RunToUndo next = game.NextUndo();
  ASSERT_TRUE(next.record.has_value());
  const gamedata::Message question = applier::UndoQuestion(*next.record, Stamp);
  EXPECT_EQ(question.title, "Undo Patch Run");
  EXPECT_EQ(question.text,
            "Undo run 1, First.rsp, applied t" + std::to_string(next.record->run.time) + ", 2 of 2 entries?");
}

TEST_F(NextUndoTest, WithNothingToUndoItSaysWhatUndoWouldSay) {
  applier::Game game(files_, kGame);
  // Two passes. The first is on a game with no runs. The second follows a single run that was then
  // undone. Both times NextUndo holds no record, and its otherwise part must equal what Undo
  // itself answers.
  for (int runs = 0; runs < 2; ++runs) {
    const undorecord::RunToUndo next = game.NextUndo();
    EXPECT_FALSE(next.record.has_value());
    ASSERT_TRUE(next.otherwise.has_value());
    const undorecord::UndoResult undo = game.Undo(Ignore());
    EXPECT_EQ(next.otherwise->outcome, undorecord::UndoOutcome::NothingToUndo);
    EXPECT_EQ(next.otherwise->message, undo.message);
    // Then a game whose only run is undone.
    if (runs == 0) {
      Apply("First.rsp", {Entry(0, 0, 1)});
      ASSERT_EQ(game.Undo(Ignore()).outcome, undorecord::UndoOutcome::Undone);
    }
  }
}

// While the question is open another program may change the runs: Yes then
// undoes nothing rather than a run the user was not asked about.
TEST_F(NextUndoTest, YesRefusesWhenTheRunAskedAboutIsNoLongerTheNewest) {
  // Each case changes the runs after run 2 was asked about. Either Third.rsp is applied as run 3,
  // or run 2 is undone so that run 1 is now the newest.
  struct Case {
    const char* meanwhile;
    bool newerRunApplied;  // else the run asked about is undone already
    const char* newestNow;
  };
  for (const Case& c : {Case{"a newer run applied", true, "run 3 (Third.rsp"},
                        Case{"the run undone already", false, "run 1 (First.rsp"}}) {
    SCOPED_TRACE(c.meanwhile);
    // Each case needs its own file system, because the cases leave different runs behind. This is
    // why ApplyTo is static.
    filekit::MemoryFileSystem files;
    testsupport::WriteGame(files, kGame, MakeGame({{0, 1, 2}, {3, 4}, {5}}, 8));
    ApplyTo(files, "First.rsp", {Entry(0, 0, 1)});
    ApplyTo(files, "Second.rsp", {Entry(3, 1, 2)});
    applier::Game game(files, kGame);
    const undorecord::RunToUndo asked = game.NextUndo();
    ASSERT_TRUE(asked.record.has_value());
    ASSERT_EQ(asked.record->run.sequence, 2u);
    if (c.newerRunApplied) {
      ApplyTo(files, "Third.rsp", {Entry(4, 1, 0)});
    } else {
      ASSERT_EQ(game.Undo(Ignore()).outcome, undorecord::UndoOutcome::Undone);
    }
    // The snapshot is taken after the change, so the comparison below sees only what the refused
    // Undo wrote, which must be nothing.
    const auto before = files.Snapshot();

    // With the sequence that was asked about, Undo refuses unless that run is still the newest.
    // The message must name run 2 and also the run that is newest now.
    const undorecord::UndoResult undo = game.Undo(Ignore(), asked.record->run.sequence);
    EXPECT_EQ(undo.outcome, undorecord::UndoOutcome::Refused);
    ASSERT_TRUE(undo.message.has_value());
    EXPECT_EQ(undo.message->title, "Undo Refused");
    EXPECT_TRUE(undo.message->text.starts_with("Cannot undo run 2: ")) << undo.message->text;
    EXPECT_NE(undo.message->text.find(c.newestNow), std::string::npos) << undo.message->text;
    EXPECT_TRUE(files.Snapshot() == before);
  }
}

// The About text must hold the window caption, the undo folder of the given game folder, and how
// many runs are kept.
TEST(AboutMessage, NamesTheVersionTheUndoFolderAndHowManyRunsAreKept) {
  const gamedata::Message about = applier::AboutMessage("/games/club");
  EXPECT_EQ(about.title, "About Rosterstamp");
  for (const std::string& part : {applier::Form1Form().caption, undorecord::UndoFolderPath("/games/club"),
                                  std::string("The last 50 runs are kept.")}) {
    EXPECT_NE(about.text.find(part), std::string::npos) << part << " in " << about.text;
  }
}

}  // namespace
}  // namespace appliertest
