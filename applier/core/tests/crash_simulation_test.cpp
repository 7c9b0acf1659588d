// Every point at which a crash can stop a journaled run (or an undo), with the
// changes since the last flush kept, lost or half written: once the next start
// has recovered, the game's files are byte for byte those before the run or
// those after it.

#include <cctype>
#include <gtest/gtest.h>

#include "applier/journaled_run.h"
#include "applier/recovery.h"
#include "applier/undo_run.h"
#include "appliertest/patch_fixture.h"
#include "gamedata/journal_folder.h"
#include "testsupport/crash_recorder.h"
#include "testsupport/faulty_file_system.h"

namespace appliertest {
namespace {

using testsupport::CrashLoss;
using testsupport::RecordingFileSystem;

const std::string kGame = "game";

std::vector<std::string> FoldersOf(filekit::MemoryFileSystem& files) {
  std::vector<std::string> folders;
  for (const std::string& folder :
       std::vector<std::string>{kGame, gamedata::JoinPath(kGame, "data"), gamedata::UndoFolderPath(kGame)}) {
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
  return files;
}

std::vector<PatchEntry> Moves(int count) {
  std::vector<PatchEntry> entries;
  for (int p = 0; p < count; ++p) entries.push_back(Entry(p, p / 20, (p / 20 + 1) % 3));
  return entries;
}

void ApplyQuietly(filekit::FileSystem& files) {
  (void)applier::CarryOutJournaledPatch(gamedata::JoinPath(kGame, "Patch.rsp"), kGame, [](auto&&...) {},
                                        {.files = files, .onEntry = {}});
}

struct CrashCase {
  const char* name;
  std::vector<PatchEntry> entries;
  int failWrite = 0;  // the nth write through the run's file system fails, 0 for none
  bool undo = false;  // the recorded run is the undo of an applied patch
};

std::vector<CrashCase> Cases() {
  return {
      {"moved entries", {Entry(0, 0, 1), Entry(60, -3, 2), Entry(21, 1, 1), Entry(40, 2, 0)}},
      {"refused entries between moves",
       {Entry(0, 0, 1), Entry(5, 2, 1), Entry(0, 0, 2), Entry(1, 0, 2, 1), Entry(7, 0, 99), Entry(41, 2, 0)}},
      {"a file fault mid-run", Moves(6), 6},
      {"51 entries", Moves(51)},
      {"an undo of 51 entries", Moves(51), 0, true},
      {"a version stop after moves", {Entry(0, 0, 1), Entry(1, 0, 1), Entry(2, 0, 1, 2), Entry(3, 0, 1)}},
  };
}

class CrashSimulation : public testing::TestWithParam<CrashCase> {};

TEST_P(CrashSimulation, EveryCutLeavesTheFilesBeforeOrAfterTheRun) {
  const CrashCase& crash = GetParam();
  filekit::MemoryFileSystem files = SmallGame(crash.entries);
  if (crash.undo) ApplyQuietly(files);
  const auto start = files.Snapshot();
  const auto folders = FoldersOf(files);
  const GameState before = StateOf(files, kGame);

  RecordingFileSystem recorder(files);
  testsupport::FaultyFileSystem faulty(recorder);
  if (crash.failWrite) faulty.FailWrite(crash.failWrite);
  if (crash.undo) {
    ASSERT_EQ(applier::UndoNewestRun(
                  kGame, [](auto&&...) {}, faulty),
              applier::UndoOutcome::Undone);
  } else {
    ApplyQuietly(faulty);
  }
  const GameState after = StateOf(files, kGame);
  ASSERT_NE(before, after) << "the run changes the game";
  const auto& changes = recorder.Changes();

  int checked = 0;
  for (std::size_t cut = 0; cut <= changes.size(); ++cut) {
    for (const CrashLoss loss : {CrashLoss::None, CrashLoss::Unflushed, CrashLoss::HalfWritten}) {
      auto crashed = testsupport::FilesAfterCrash(start, folders, changes, cut, loss);
      if (!crashed) continue;
      const applier::Recovery recovery = applier::RecoverInterruptedRun(kGame, *crashed);
      EXPECT_TRUE(recovery.Clear()) << "cut " << cut << ", loss " << static_cast<int>(loss) << ": "
                                    << (recovery.message ? recovery.message->text : "");
      const GameState recovered = StateOf(*crashed, kGame);
      EXPECT_TRUE(recovered == before || recovered == after)
          << "cut " << cut << " of " << changes.size() << ", loss " << static_cast<int>(loss);
      EXPECT_EQ(gamedata::FindUnfinishedRun(*crashed, kGame).kind, gamedata::UnfinishedRun::Kind::None)
          << "cut " << cut << " of " << changes.size() << ", loss " << static_cast<int>(loss);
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

TEST(CrashSimulation, ARunSyncsAHandfulOfTimesWhateverItsLength) {
  for (const int count : {1, 51}) {
    filekit::MemoryFileSystem files = SmallGame(Moves(count));
    RecordingFileSystem recorder(files);
    ApplyQuietly(recorder);
    // The undo record, the two game files, the record marked complete.
    EXPECT_EQ(recorder.Syncs(), 4) << count << " entries";
  }
}

}  // namespace
}  // namespace appliertest
