// Every point at which a power cut can stop a recorded run (or an undo, or
// the recovery after either), with what a disk may keep of the writes not yet
// flushed and the names not yet synced: once the next start has recovered, the
// game's files are byte for byte those before the run or those after it, and
// the undo records say which.

#include <cctype>
#include <gtest/gtest.h>

#include "applier/game.h"
#include "appliertest/patch_fixture.h"
#include "testsupport/crash_recorder.h"
#include "testsupport/faulty_file_system.h"
#include "undorecord/undo_folder.h"

namespace appliertest {
namespace {

using testsupport::RecordingFileSystem;

const std::string kGame = "game";
constexpr std::uint32_t kSeed = 20261213;
constexpr int kSamples = 12;

std::vector<std::string> FoldersOf(filekit::MemoryFileSystem& files) {
  std::vector<std::string> folders;
  for (const std::string& folder :
       std::vector<std::string>{kGame, gamedata::JoinPath(kGame, "data"), undorecord::UndoFolderPath(kGame)}) {
    if (files.IsFolder(folder)) folders.push_back(folder);
  }
  return folders;
}

// Three clubs of twenty players; players 60 and 61 have no club.
filekit::MemoryFileSystem SmallGame(const std::vector<PatchEntry>& entries) {
  std::vector<std::vector<std::int32_t>> squads(3);
  for (int p = 0; p < 60; ++p) squads[static_cast<std::size_t>(p / 20)].push_back(p);
  filekit::MemoryFileSystem files;
  testsupport::WriteGame(files, kGame, MakeGame(squads, 62));
  files.AddFile(gamedata::JoinPath(kGame, "Patch.rsp"), PatchBytes(entries));
  files.AddFile(gamedata::JoinPath(kGame, "Earlier.rsp"), PatchBytes({Entry(61, -3, 2), Entry(59, 2, 1)}));
  return files;
}

std::vector<PatchEntry> Moves(int count) {
  std::vector<PatchEntry> entries;
  for (int p = 0; p < count; ++p) entries.push_back(Entry(p, p / 20, (p / 20 + 1) % 3));
  return entries;
}

applier::PatchRunResult Apply(filekit::FileSystem& files, const std::string& patch = "Patch.rsp") {
  return applier::Game(files, kGame).Apply(gamedata::JoinPath(kGame, patch), [](auto&&...) {}, {});
}

undorecord::UndoOutcome Undo(filekit::FileSystem& files) {
  return applier::Game(files, kGame).Undo([](auto&&...) {}).outcome;
}

// What the game went through before the recorded step.
enum class Before { Nothing, UndoFolder, EarlierRun, AppliedPatch };
enum class Step { Apply, Undo };    // the step the power cut stops
enum class Then { Recover, Undo };  // what the next start does

struct CrashCase {
  const char* name;
  std::vector<PatchEntry> entries;
  Before before = Before::Nothing;
  Step step = Step::Apply;
  Then then = Then::Recover;
  int failWrite = 0;  // the nth write of the step fails, 0 for none
  int failFlush = 0;  // the nth flush (of a file or a folder) of the step fails, 0 for none
};

// A case by its name, in test names and failures, not as a dump of its bytes.
void PrintTo(const CrashCase& crash, std::ostream* out) { *out << crash.name; }

std::vector<CrashCase> Cases() {
  return {
      {"moved entries", {Entry(0, 0, 1), Entry(60, -3, 2), Entry(21, 1, 1), Entry(40, 2, 0)}},
      {"refused entries between moves",
       {Entry(0, 0, 1), Entry(5, 2, 1), Entry(0, 0, 2), Entry(1, 0, 2, 1), Entry(7, 0, 99), Entry(41, 2, 0)}},
      {"51 entries", Moves(51)},
      {"a version stop after moves", {Entry(0, 0, 1), Entry(1, 0, 1), Entry(2, 0, 1, 2), Entry(3, 0, 1)}},
      {"an undo of 51 entries", Moves(51), Before::AppliedPatch, Step::Undo},
      {"a write fault in the run", Moves(6), Before::Nothing, Step::Apply, Then::Recover, 4},
      {"a write fault in the undo", Moves(6), Before::AppliedPatch, Step::Undo, Then::Recover, 3},
      // With the undo folder there: the record's flush, the folder's sync, club.dat, staff.dat, the completed block.
      {"the undo record's flush fails", Moves(6), Before::UndoFolder, Step::Apply, Then::Recover, 0, 1},
      {"the undo folder's sync fails", Moves(6), Before::UndoFolder, Step::Apply, Then::Recover, 0, 2},
      {"club.dat's flush fails", Moves(6), Before::UndoFolder, Step::Apply, Then::Recover, 0, 3},
      {"staff.dat's flush fails", Moves(6), Before::UndoFolder, Step::Apply, Then::Recover, 0, 4},
      {"the completed block's flush fails", Moves(6), Before::UndoFolder, Step::Apply, Then::Recover, 0, 5},
      {"an interrupted run then undo", Moves(6), Before::EarlierRun, Step::Apply, Then::Undo},
      {"two runs then undo", Moves(6), Before::EarlierRun, Step::Apply, Then::Undo},
  };
}

// The record of the recorded step, as the undo folder holds it now.
std::optional<undorecord::UndoRecord> StepRecord(filekit::FileSystem& files, std::uint32_t sequence) {
  auto history = applier::Game(files, kGame).History();
  if (!history) return std::nullopt;
  for (const undorecord::RunHistoryEntry& entry : *history) {
    if (entry.record && entry.record->run.sequence == sequence) return entry.record;
  }
  return std::nullopt;
}

class CrashSimulation : public testing::TestWithParam<CrashCase> {};

TEST_P(CrashSimulation, EveryCutLeavesTheFilesBeforeOrAfterTheRunAndTheRecordsSayWhich) {
  const CrashCase& crash = GetParam();
  filekit::MemoryFileSystem files = SmallGame(crash.entries);
  const GameState untouched = StateOf(files, kGame);
  if (crash.before == Before::UndoFolder) {
    ASSERT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
  } else if (crash.before != Before::Nothing) {
    const auto earlierRun = Apply(files, crash.before == Before::EarlierRun ? "Earlier.rsp" : "Patch.rsp");
    ASSERT_EQ(earlierRun.outcome, applier::PatchOutcome::Completed);
  }
  const GameState earlier = StateOf(files, kGame);
  const auto start = files.Snapshot();
  const auto folders = FoldersOf(files);
  const bool ranBefore = crash.before == Before::EarlierRun || crash.before == Before::AppliedPatch;
  const std::uint32_t sequence = ranBefore ? 2 : 1;
  // The game once the step has gone through, as a power cut may still leave
  // it when a failure came after its last flush of the game.
  const GameState whole = [&] {
    filekit::MemoryFileSystem copy;  // a copy of its own: copied handles would share the bytes
    for (const std::string& folder : folders) copy.AddFolder(folder);
    for (const auto& [path, bytes] : start) copy.AddFile(path, bytes);
    if (crash.step == Step::Undo) {
      EXPECT_EQ(Undo(copy), undorecord::UndoOutcome::Undone);
    } else {
      EXPECT_NE(Apply(copy).outcome, applier::PatchOutcome::StoppedByFile);
    }
    return StateOf(copy, kGame);
  }();

  RecordingFileSystem recorder(files);
  testsupport::FaultyFileSystem faulty(recorder);
  if (crash.failWrite) faulty.FailWrite(crash.failWrite);
  if (crash.failFlush) faulty.FailFlush(crash.failFlush);
  const bool failed = crash.failWrite || crash.failFlush;
  if (crash.step == Step::Undo) {
    EXPECT_EQ(Undo(faulty), failed ? undorecord::UndoOutcome::StoppedByFile : undorecord::UndoOutcome::Undone);
  } else {
    const applier::PatchOutcome outcome = Apply(faulty).outcome;
    EXPECT_EQ(outcome == applier::PatchOutcome::StoppedByFile || outcome == applier::PatchOutcome::NotStarted, failed);
  }
  const GameState after = StateOf(files, kGame);
  if (failed) {
    // Rolled back at once: the game as before, and a record that never says applied.
    EXPECT_EQ(after, earlier);
    const auto record = StepRecord(files, sequence);
    EXPECT_TRUE(!record || record->state == undorecord::RecordState::RolledBack);
  } else {
    ASSERT_NE(earlier, after) << "the step changes the game";
  }
  const auto& changes = recorder.Changes();

  int checked = 0;
  for (std::size_t cut = 0; cut <= changes.size(); ++cut) {
    for (testsupport::CrashOutcome& crashed : testsupport::CrashesAt(start, folders, changes, cut, kSeed, kSamples)) {
      const std::string where =
          "cut " + std::to_string(cut) + " of " + std::to_string(changes.size()) + ", " + crashed.description;
      const auto record = StepRecord(crashed.files, sequence);
      const bool begun = record.has_value();
      if (crash.then == Then::Undo) {
        // Takes back the interrupted run alone, or the run before when the
        // interrupted one left no record at all.
        const GameState killed = StateOf(crashed.files, kGame);
        EXPECT_NE(Undo(crashed.files), undorecord::UndoOutcome::Refused) << where;
        const GameState undone = StateOf(crashed.files, kGame);
        if (begun) {
          EXPECT_EQ(undone, earlier) << where;
        } else {
          EXPECT_EQ(killed, earlier) << where;
          EXPECT_EQ(undone, untouched) << where;
        }
        ++checked;
        continue;
      }
      const undorecord::Recovery recovery = applier::Game(crashed.files, kGame).Recover();
      EXPECT_TRUE(recovery.Clear()) << where << ": " << (recovery.message ? recovery.message->text : "");
      const GameState recovered = StateOf(crashed.files, kGame);
      EXPECT_TRUE(recovered == earlier || recovered == whole) << where;
      EXPECT_EQ(undorecord::FindUnfinishedRun(crashed.files, kGame).kind, undorecord::UnfinishedRun::Kind::None)
          << where;
      const auto now = StepRecord(crashed.files, sequence);
      const bool completed = now && now->state == undorecord::RecordState::Completed;
      EXPECT_EQ(completed, recovered == whole) << where;
      ++checked;
    }
  }
  EXPECT_GT(checked, 2 * static_cast<int>(changes.size()));
}

INSTANTIATE_TEST_SUITE_P(Runs, CrashSimulation, testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

// A power cut during the recovery of an interrupted run: the recovery after it
// still ends with the game before or after the run.
TEST(CrashSimulation, ARecoveryCutShortIsRecoveredAgain) {
  filekit::MemoryFileSystem files = SmallGame(Moves(21));
  const auto start = files.Snapshot();
  const auto folders = FoldersOf(files);
  const GameState before = StateOf(files, kGame);
  RecordingFileSystem recorder(files);
  ASSERT_EQ(Apply(recorder).outcome, applier::PatchOutcome::Completed);
  const GameState after = StateOf(files, kGame);
  const auto& changes = recorder.Changes();

  int recoveriesCut = 0;
  for (std::size_t cut = 0; cut <= changes.size(); ++cut) {
    for (testsupport::CrashOutcome& crashed : testsupport::CrashesAt(start, folders, changes, cut, kSeed, 3)) {
      if (undorecord::FindUnfinishedRun(crashed.files, kGame).kind != undorecord::UnfinishedRun::Kind::Interrupted)
        continue;
      const auto interrupted = crashed.files.Snapshot();
      const auto interruptedFolders = FoldersOf(crashed.files);
      RecordingFileSystem recovering(crashed.files);
      ASSERT_TRUE(applier::Game(recovering, kGame).Recover().Clear());
      const auto& steps = recovering.Changes();
      for (std::size_t second = 0; second <= steps.size(); ++second) {
        for (testsupport::CrashOutcome& again :
             testsupport::CrashesAt(interrupted, interruptedFolders, steps, second, kSeed, 3)) {
          const std::string where = "cut " + std::to_string(cut) + ", then " + std::to_string(second) + ": " +
                                    crashed.description + " / " + again.description;
          EXPECT_TRUE(applier::Game(again.files, kGame).Recover().Clear()) << where;
          const GameState recovered = StateOf(again.files, kGame);
          EXPECT_TRUE(recovered == before || recovered == after) << where;
          ++recoveriesCut;
        }
      }
    }
  }
  EXPECT_GT(recoveriesCut, 0);
}

TEST(CrashSimulation, ARunSyncsAHandfulOfTimesWhateverItsLength) {
  for (const int count : {1, 51}) {
    filekit::MemoryFileSystem files = SmallGame(Moves(count));
    ASSERT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
    RecordingFileSystem recorder(files);
    ASSERT_EQ(Apply(recorder).outcome, applier::PatchOutcome::Completed);
    // The undo record, the two game files, the record marked complete; the
    // undo folder once the record has its name.
    EXPECT_EQ(recorder.Syncs(), 4) << count << " entries";
    EXPECT_EQ(recorder.FolderSyncs(), 1) << count << " entries";
  }
}

}  // namespace
}  // namespace appliertest
