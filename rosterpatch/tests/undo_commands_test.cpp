// undo, history and recover, and the runs of apply that they work on: in this
// process and as two programs at once. killed_runs_test.cpp kills real runs.

#include <gtest/gtest.h>

#include "appliertest/patch_fixture.h"
#include "program_runner.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_reader.h"
#include "undorecord/undo_record_writer.h"

namespace rosterpatchtest {
namespace {

using appliertest::Entry;
using testsupport::Bytes;
using testsupport::TempFolder;

// The whole bytes of the club and staff data files. Comparing them shows that a command put the
// game back exactly, or left it untouched.
struct GameState {
  Bytes club, staff;
  bool operator==(const GameState&) const = default;
};

GameState StateOf(const std::string& folder) {
  return {testsupport::ReadBytes(gamedata::DataFilePath(folder, gamedata::kClubFile)),
          testsupport::ReadBytes(gamedata::DataFilePath(folder, gamedata::kStaffFile))};
}

class UndoCommands : public testing::Test {
 protected:
  UndoCommands() {
    // Each test gets a fresh game folder and two patch files beside it: First.rsp with two entries
    // and Second.rsp with one.
    testsupport::WriteGame(folder_.Path(), appliertest::MakeGame({{0, 1, 2}, {3, 4}, {5}}, 8));
    testsupport::WriteBytes(folder_.File("First.rsp"), appliertest::PatchBytes({Entry(0, 0, 1), Entry(6, -3, 2)}));
    testsupport::WriteBytes(folder_.File("Second.rsp"), appliertest::PatchBytes({Entry(3, 1, 2)}));
  }
  // Runs the command inside this process on the test's folder. RunProgram, used further down,
  // starts a separate program instead.
  ProgramRun Run(const std::string& arguments) { return RunInProcess(arguments, folder_.Path()); }

  TempFolder folder_;
};

TEST_F(UndoCommands, ApplyHistoryUndoInTurn) {
  const GameState start = StateOf(folder_.Path());
  EXPECT_EQ(Run("apply First.rsp").exitCode, 0);
  const GameState first = StateOf(folder_.Path());
  EXPECT_EQ(Run("apply Second.rsp").exitCode, 0);

  // The header row is followed directly by "2\t", so the newest run comes first. The sha-256
  // column shows the first 12 hex digits of the patch file's digest.
  const ProgramRun history = Run("history --tsv");
  EXPECT_EQ(history.exitCode, 0);
  const std::string sha = gamedata::HexDigest(gamedata::Sha256Of(testsupport::ReadBytes(folder_.File("First.rsp"))));
  EXPECT_NE(history.out.find("\tFirst.rsp\t" + sha.substr(0, 12) + "\t2 of 2\tapplied\n"), std::string::npos)
      << history.out;
  EXPECT_TRUE(history.out.starts_with("run\ttime (UTC)\tpatch\tsha-256\tcarried out\tstate\n2\t")) << history.out;

  // Undo takes back the latest run first, so afterwards the game equals its state after First.rsp
  // alone.
  const ProgramRun undo = Run("undo");
  EXPECT_EQ(undo.exitCode, 0) << undo.err;
  EXPECT_TRUE(undo.out.starts_with("Undid run 2 (Second.rsp, ")) << undo.out;
  EXPECT_EQ(StateOf(folder_.Path()), first);
  EXPECT_EQ(Run("undo").exitCode, 0);
  EXPECT_EQ(StateOf(folder_.Path()), start);
  const ProgramRun none = Run("undo");
  // Nothing left to undo gives exit code 3, the same code used for a damaged record and for a game
  // in use.
  EXPECT_EQ(none.exitCode, 3);
  EXPECT_TRUE(none.err.starts_with("Nothing To Undo\n")) << none.err;
  // Undid runs take numbers of their own after the two applies, so the history marks run 1 as
  // taken back by run 4.
  EXPECT_NE(Run("history").out.find("undone by run 4"), std::string::npos);
}

TEST_F(UndoCommands, RecoverPutsBackAnInterruptedRunOnlyOnce) {
  // With no record of an interrupted run, recover succeeds and only says so.
  const ProgramRun nothing = Run("recover");
  EXPECT_EQ(nothing.exitCode, 0);
  EXPECT_EQ(nothing.out, "No interrupted patch run: nothing to put back.\n");

  EXPECT_EQ(Run("apply First.rsp").exitCode, 0);
  const GameState applied = StateOf(folder_.Path());
  // The first block of the next run's record only, as a kill leaves it.
  auto next = *undorecord::ReadUndoRecord(filekit::DiskFileSystem(), undorecord::UndoRecordPath(folder_.Path(), 1));
  next.run.sequence = 2;
  next.run.patchName = "Second.rsp";
  // It found what run 1 left and was to write zeros over club 1.
  for (auto& record : next.records) {
    // Setting before equal to after says run 2 found the game just as run 1 left it. Only club 1
    // has a planned change: its first 459 bytes become zeros.
    record.before = record.after;
    record.planned = record.after;
    if (record.file == undorecord::GameFile::Club && record.index == 1) std::fill_n(record.planned.begin(), 459, 0);
  }
  testsupport::WriteBytes(undorecord::UndoRecordPath(folder_.Path(), 2), undorecord::StartRecord(next));
  Bytes torn = applied.club;
  // The same count of zero bytes as planned is written into club.dat, so the game looks as if the
  // killed run got partway through its writes.
  std::fill(torn.begin() + 581, torn.begin() + 581 + 459, gamedata::Byte{0});
  testsupport::WriteBytes(gamedata::DataFilePath(folder_.Path(), gamedata::kClubFile), torn);

  // A command that reads the game puts it back first, and says so.
  const ProgramRun clubs = Run("clubs");
  EXPECT_EQ(clubs.exitCode, 0);
  // The rollback is reported on standard error, yet the command still carries out its own work and
  // exits 0.
  EXPECT_EQ(clubs.err, "Interrupted Patch Run\nAn interrupted patch run was undone: Second.rsp\n");
  EXPECT_EQ(StateOf(folder_.Path()), applied);
  // A second recover finds nothing, so the interrupted run is put back only once.
  EXPECT_EQ(Run("recover").out, "No interrupted patch run: nothing to put back.\n");
  EXPECT_NE(Run("history").out.find("interrupted, rolled back"), std::string::npos);
}

TEST_F(UndoCommands, ADamagedRecordStopsEveryCommandThatReadsTheGame) {
  EXPECT_EQ(Run("apply First.rsp").exitCode, 0);
  Bytes record = testsupport::ReadBytes(undorecord::UndoRecordPath(folder_.Path(), 1));
  // One byte of run 1's record is flipped. Each command below must then refuse with exit code 3
  // and name the damaged record.
  record[20] ^= 0xFF;
  testsupport::WriteBytes(undorecord::UndoRecordPath(folder_.Path(), 1), record);
  const GameState state = StateOf(folder_.Path());
  for (const std::string command : {"recover", "undo", "apply Second.rsp", "check Second.rsp", "clubs", "history"}) {
    const ProgramRun run = Run(command);
    EXPECT_EQ(run.exitCode, 3) << command;
    EXPECT_TRUE(run.err.starts_with("Damaged Undo Record\n")) << command << ": " << run.err;
    EXPECT_NE(run.err.find("run-000001.rsj: is damaged"), std::string::npos) << run.err;
  }
  // None of the refused commands touched the game.
  EXPECT_EQ(StateOf(folder_.Path()), state);
}

TEST_F(UndoCommands, ASecondProgramIsRefusedWhileARunHoldsTheGame) {
  // The lock file lives in the undo folder, which must exist before the file can be locked.
  ASSERT_TRUE(filekit::DiskFileSystem().CreateFolder(undorecord::UndoFolderPath(folder_.Path())));
  auto held = filekit::DiskFileSystem().LockFile(undorecord::LockFilePath(folder_.Path()));
  ASSERT_TRUE(held);
  const GameState state = StateOf(folder_.Path());
  for (const std::string command : {"apply First.rsp", "undo"}) {
    // A separate program is needed here, so that the lock held by this process is one that another
    // program meets.
    const ProgramRun run = RunProgram(command, folder_.Path());
    EXPECT_EQ(run.exitCode, 3) << command;
    EXPECT_TRUE(run.err.starts_with("Game In Use\n")) << command << ": " << run.err;
  }
  EXPECT_EQ(StateOf(folder_.Path()), state);
  // Once the lock is released, the same apply succeeds, which shows the refusals came from the
  // lock alone.
  held->reset();
  EXPECT_EQ(RunProgram("apply First.rsp", folder_.Path()).exitCode, 0);
}

}  // namespace
}  // namespace rosterpatchtest
