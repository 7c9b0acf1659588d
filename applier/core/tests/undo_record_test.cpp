// Undo records: undo, history kept, the game's lock, and damaged records,
// which are never acted on.

#include <gtest/gtest.h>

#include "applier/game.h"
#include "appliertest/patch_fixture.h"
#include "testsupport/faulty_file_system.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_writer.h"

namespace appliertest {
namespace {

using applier::PatchOutcome;
using undorecord::UndoOutcome;

const std::string kGame = "game";
// Path of the game's club data file; the tests read and change club records in it directly.
const std::string kClub = gamedata::DataFilePath(kGame, gamedata::kClubFile);

// Each test gets a fresh in-memory game of three clubs (players 0 to 2, 3 and 4, and 5) and eight
// staff records, and every message shown by a run or an undo is collected in `messages_`.
class UndoRecordTest : public testing::Test {
 protected:
  UndoRecordTest() { testsupport::WriteGame(files_, kGame, MakeGame({{0, 1, 2}, {3, 4}, {5}}, 8)); }

  void AddPatch(const std::string& name, const std::vector<PatchEntry>& entries) {
    files_.AddFile(gamedata::JoinPath(kGame, name), PatchBytes(entries));
  }
  PatchOutcome ApplyRecorded(const std::string& name) {
    const gamedata::ShowMessage show = Recorder();
    // Messages from each entry's report and the run's own closing message go through the same
    // recorder, so LastMessage sees whichever came last.
    const auto run = applier::Game(files_, kGame).Apply(gamedata::JoinPath(kGame, name), show, [&](const auto& report) {
      if (report.message) show(*report.message);
    });
    if (run.message) show(*run.message);
    return run.outcome;
  }
  UndoOutcome Undo() { return UndoShowing(files_, kGame, Recorder()); }
  GameState State() const { return StateOf(files_, kGame); }
  gamedata::ShowMessage Recorder() {
    return [this](const gamedata::Message& message) { messages_.push_back(message); };
  }
  // An empty string when nothing was shown, so `find` checks simply fail rather than touching an
  // empty vector.
  std::string LastMessage() const { return messages_.empty() ? "" : messages_.back().text; }

  filekit::MemoryFileSystem files_;
  std::vector<gamedata::Message> messages_;
};

// History entries, newest first: 0 is run 4 (undo of run 1), 1 is run 3 (undo of run 2), 2 is run
// 2 (Second.rsp, undone by 3), 3 is run 1 (First.rsp, undone by 4).
TEST_F(UndoRecordTest, UndoPutsBackOneRunThenTheRunBeforeIt) {
  AddPatch("First.rsp", {Entry(0, 0, 1), Entry(6, -3, 2)});
  AddPatch("Second.rsp", {Entry(3, 1, 2), Entry(0, 1, 0)});
  const GameState start = State();
  ASSERT_EQ(ApplyRecorded("First.rsp"), PatchOutcome::Completed);
  const GameState afterFirst = State();
  ASSERT_EQ(ApplyRecorded("Second.rsp"), PatchOutcome::Completed);
  ASSERT_NE(State(), afterFirst);

  EXPECT_EQ(Undo(), UndoOutcome::Undone);
  EXPECT_EQ(State(), afterFirst);
  EXPECT_NE(LastMessage().find("Undid run 2 (Second.rsp"), std::string::npos) << LastMessage();
  EXPECT_EQ(Undo(), UndoOutcome::Undone);
  EXPECT_EQ(State(), start);
  EXPECT_NE(LastMessage().find("Undid run 1 (First.rsp"), std::string::npos) << LastMessage();
  // Once both patch runs are undone, a third undo finds nothing and leaves the game alone.
  EXPECT_EQ(Undo(), UndoOutcome::NothingToUndo);
  EXPECT_EQ(State(), start);

  auto history = applier::Game(files_, kGame).History();
  ASSERT_TRUE(history);
  ASSERT_EQ(history->size(), 4u);  // two runs, two undos, newest first
  EXPECT_EQ(history->at(0).record->run.kind, undorecord::RunKind::Undo);
  EXPECT_EQ(history->at(2).record->run.patchName, "Second.rsp");
  EXPECT_EQ(history->at(2).undoneBy, 3u);
  EXPECT_EQ(history->at(3).undoneBy, 4u);
}

// Later.rsp moves player 1 out of club 0 without a record, so club record 0 no longer holds what
// run 1 wrote and undoing run 1 would lose that change.
TEST_F(UndoRecordTest, UndoIsRefusedWhenALaterChangeWouldBeLost) {
  AddPatch("First.rsp", {Entry(0, 0, 1)});
  AddPatch("Later.rsp", {Entry(1, 0, 1)});  // club 0 and club 1 again
  ASSERT_EQ(ApplyRecorded("First.rsp"), PatchOutcome::Completed);
  // Carried out without an undo record, as an older Rosterstamp would.
  ASSERT_EQ(Apply(kGame, "Later.rsp", files_).outcome, PatchOutcome::Completed);
  const GameState changed = State();

  EXPECT_EQ(Undo(), UndoOutcome::Refused);
  EXPECT_EQ(State(), changed);
  EXPECT_NE(LastMessage().find("record 0 of club.dat no longer holds what that run wrote"), std::string::npos)
      << LastMessage();
  EXPECT_NE(LastMessage().find("Cannot undo run 1 (First.rsp"), std::string::npos) << LastMessage();
}

// The undo must write its own record before touching the game; when that write fails the undo is
// refused and the game keeps run 1's changes.
TEST_F(UndoRecordTest, AnUndoWhoseOwnRecordCannotBeWrittenSaysSoAsAnUndo) {
  AddPatch("First.rsp", {Entry(0, 0, 1)});
  ASSERT_EQ(ApplyRecorded("First.rsp"), PatchOutcome::Completed);
  const GameState applied = State();
  testsupport::FaultyFileSystem full(files_);
  full.FillDisk(1);

  EXPECT_EQ(UndoShowing(full, kGame, Recorder()), UndoOutcome::Refused);
  EXPECT_EQ(State(), applied);
  ASSERT_FALSE(messages_.empty());
  EXPECT_EQ(messages_.back().title, "Undo Refused");
  EXPECT_TRUE(LastMessage().starts_with("Cannot undo run 1 (First.rsp")) << LastMessage();
  EXPECT_NE(LastMessage().find("Nothing was changed."), std::string::npos) << LastMessage();
}

// The lock file is taken here before any run, so both the apply and the undo must give up without
// waiting; each shows one message.
TEST_F(UndoRecordTest, ASecondRunIsRefusedWhileTheGameIsLocked) {
  AddPatch("Patch.rsp", {Entry(0, 0, 1)});
  const GameState start = State();
  ASSERT_TRUE(files_.CreateFolder(undorecord::UndoFolderPath(kGame)));
  auto held = files_.LockFile(undorecord::LockFilePath(kGame));
  ASSERT_TRUE(held);

  EXPECT_EQ(ApplyRecorded("Patch.rsp"), PatchOutcome::NotStarted);
  EXPECT_EQ(Undo(), UndoOutcome::Refused);
  EXPECT_EQ(State(), start);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_EQ(messages_[0].title, "Game In Use");

  // Releasing the held lock lets the same patch go through, showing that the lock alone stopped
  // it.
  held->reset();
  EXPECT_EQ(ApplyRecorded("Patch.rsp"), PatchOutcome::Completed);
  EXPECT_NE(State(), start);
}

// There.rsp and Back.rsp move player 0 back and forth, so each of the 51 runs writes something and
// begins a record; sequences 1 to 51 are made, the oldest is dropped, and 2 to 51 remain, 50 in
// all.
TEST_F(UndoRecordTest, KeepsTheNewestFiftyRuns) {
  AddPatch("There.rsp", {Entry(0, 0, 1)});
  AddPatch("Back.rsp", {Entry(0, 1, 0)});
  for (int run = 0; run < 51; ++run)
    ASSERT_EQ(ApplyRecorded(run % 2 ? "Back.rsp" : "There.rsp"), PatchOutcome::Completed);
  auto records = undorecord::ListUndoRecords(files_, kGame);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 50u);
  EXPECT_EQ(records->front().sequence, 2u);
  EXPECT_EQ(records->back().sequence, 51u);
}

// Club 2 holds only player 5, so moving player 0 out of it changes nothing; the run still
// completes, and no record is left.
TEST_F(UndoRecordTest, ARunThatWritesNothingLeavesNoRecord) {
  AddPatch("Refused.rsp", {Entry(0, 2, 1)});  // not in club 2's squad
  EXPECT_EQ(ApplyRecorded("Refused.rsp"), PatchOutcome::Completed);
  auto records = undorecord::ListUndoRecords(files_, kGame);
  ASSERT_TRUE(records);
  EXPECT_TRUE(records->empty());
}

// Club record `index` as the game's file holds it now.
Bytes ClubRecord(const filekit::MemoryFileSystem& files, std::int32_t index) {
  // Records start `kClubStride` apart and are `kClubRecordSize` long; for index 1 the slice starts
  // at `kClubStride`.
  const auto start = files.BytesOf(kClub).begin() + index * gamedata::kClubStride;
  return Bytes(start, start + gamedata::kClubRecordSize);
}

// An interrupted run's record, as a crash right after its first block left it:
// the run found 0xAB bytes and was to write `planned`.
undorecord::UndoRecord InterruptedRecord(std::int32_t clubIndex,
                                         Bytes planned = Bytes(gamedata::kClubRecordSize, 0xCD)) {
  // Only one record block is filled and `after` is left empty, as a run stopped before it could
  // note what it wrote.
  undorecord::UndoRecord interrupted;
  interrupted.run = {.kind = undorecord::RunKind::Apply,
                     .sequence = 1,
                     .time = 0,
                     .undoes = 0,
                     .patchName = "Patch.rsp",
                     .patchLength = 170,
                     .patchSha = {},
                     .patchEntries = 1};
  interrupted.records.push_back({.file = undorecord::GameFile::Club,
                                 .index = clubIndex,
                                 .before = Bytes(gamedata::kClubRecordSize, 0xAB),
                                 .planned = std::move(planned),
                                 .after = {}});
  return interrupted;
}

// The record is placed either at its pending path or at its final path, and recovery must treat
// both the same way.
TEST_F(UndoRecordTest, AnInterruptedRunIsRolledBackOnceWhetherOrNotItReachedItsPlace) {
  for (const bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "pending" : "in place");
    filekit::MemoryFileSystem files;
    testsupport::WriteGame(files, kGame, MakeGame({{0}, {1}}, 2));
    ASSERT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
    // The run had written club 1 when it stopped.
    undorecord::UndoRecord interrupted = InterruptedRecord(1, ClubRecord(files, 1));
    files.AddFile(pending ? undorecord::PendingUndoRecordPath(kGame, 1) : undorecord::UndoRecordPath(kGame, 1),
                  undorecord::StartRecord(interrupted));

    const undorecord::Recovery recovery = applier::Game(files, kGame).Recover();
    EXPECT_EQ(recovery.kind, undorecord::Recovery::Kind::RolledBack);
    ASSERT_TRUE(recovery.message);
    EXPECT_EQ(recovery.message->text, "An interrupted patch run was undone: Patch.rsp");
    const Bytes& club = files.BytesOf(kClub);
    // After rollback club record 1 holds the 0xAB bytes the run found, not what it planned.
    EXPECT_EQ(Bytes(club.begin() + gamedata::kClubStride, club.begin() + gamedata::kClubStride + 459),
              Bytes(459, 0xAB));
    // A second Recover finds nothing to do, and the record stays at its final path even when it
    // started pending.
    EXPECT_EQ(applier::Game(files, kGame).Recover().kind, undorecord::Recovery::Kind::Nothing);
    EXPECT_TRUE(files.Find(undorecord::UndoRecordPath(kGame, 1)));
  }
}

// A record of the interrupted run changed since by something else: putting the
// run back would lose that change, so nothing is written and runs are refused
// until the user has dealt with it.
TEST_F(UndoRecordTest, AnInterruptedRunIsNotPutBackOverAForeignChange) {
  ASSERT_TRUE(files_.CreateFolder(undorecord::UndoFolderPath(kGame)));
  AddPatch("Patch.rsp", {Entry(0, 0, 1)});
  // Club 1 as written by the fixture, before the foreign change below, used to check that rollback
  // restores exactly this.
  const Bytes found = ClubRecord(files_, 1);
  undorecord::UndoRecord interrupted = InterruptedRecord(1, found);
  interrupted.records[0].before = found;  // the run found club 1 as it is and was to write 0xCD
  interrupted.records[0].planned = Bytes(gamedata::kClubRecordSize, 0xCD);
  files_.AddFile(undorecord::UndoRecordPath(kGame, 1), undorecord::StartRecord(interrupted));
  Bytes club = files_.BytesOf(kClub);
  // One bit of byte 3 in club record 1 is flipped, so the record holds neither the `before` bytes
  // nor the 0xCD `planned` ones.
  club[gamedata::kClubStride + 3] ^= 0x40;  // the foreign change
  files_.AddFile(kClub, club);
  const auto snapshot = files_.Snapshot();

  const undorecord::Recovery recovery = applier::Game(files_, kGame).Recover();
  EXPECT_EQ(recovery.kind, undorecord::Recovery::Kind::Damaged);
  ASSERT_TRUE(recovery.message);
  EXPECT_NE(recovery.message->text.find("record 1 of club.dat holds bytes that the run neither found"),
            std::string::npos)
      << recovery.message->text;
  EXPECT_NE(recovery.message->text.find("delete " + undorecord::UndoRecordPath(kGame, 1)), std::string::npos);
  // While the damage stands, new runs and undos are refused too.
  EXPECT_EQ(ApplyRecorded("Patch.rsp"), PatchOutcome::NotStarted);
  EXPECT_EQ(Undo(), UndoOutcome::Refused);
  auto after = files_.Snapshot();
  // The refused apply and undo took the lock, so the lock file is left out of the comparison.
  after.erase(undorecord::LockFilePath(kGame));
  EXPECT_EQ(after, snapshot);

  // Flipping the same bit again makes club 1 equal to `before`, so rollback is possible and writes
  // `found` back.
  club[gamedata::kClubStride + 3] ^= 0x40;  // the user puts it back as the run found it
  files_.AddFile(kClub, club);
  EXPECT_EQ(applier::Game(files_, kGame).Recover().kind, undorecord::Recovery::Kind::RolledBack);
  EXPECT_EQ(ClubRecord(files_, 1), found);
}

// One way of spoiling a started record: `spoil` changes its bytes, `clubIndex` is the club record
// it names, and `says` is text the recovery message must contain.
struct Damage {
  const char* name;
  std::function<Bytes(Bytes)> spoil;  // of a whole, interrupted record
  std::int32_t clubIndex = 1;
  const char* says;
};

// Each case starts from a fresh two-club game with a record spoiled differently, and recovery must
// report it as damaged without writing.
TEST(DamagedUndoRecords, AreNeverAppliedAndSayWhichFileAndWhy) {
  const std::vector<Damage> cases = {
      {"cut short", [](Bytes b) { return Bytes(b.begin(), b.end() - 40); }, 1, "is damaged: it is cut short"},
      {"a byte changed",
       [](Bytes b) {
         // One bit of byte 100 is flipped while the length stays the same, so only the checksum
         // can catch it.
         b[100] ^= 1;
         return b;
       },
       1, "do not match its checksum"},
      {"no undo record",
       [](Bytes b) {
         // Changing the first byte makes the file fail to be recognised as an undo record at all.
         b[0] = 'X';
         return b;
       },
       1, "is no undo record"},
      {"too short to be one", [](Bytes) { return Bytes(10, 0); }, 1, "too short to be an undo record"},
      {"a record outside the file", [](Bytes b) { return b; }, 7, "names record 7 of club.dat"},
  };
  // With two clubs, index 7 in the last case names a club record past the end of club.dat.
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    filekit::MemoryFileSystem files;
    testsupport::WriteGame(files, kGame, MakeGame({{0}, {1}}, 2));
    files.AddFile(gamedata::JoinPath(kGame, "Patch.rsp"), PatchBytes({Entry(0, 0, 1)}));
    ASSERT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
    undorecord::UndoRecord interrupted = InterruptedRecord(damage.clubIndex);
    const std::string path = undorecord::UndoRecordPath(kGame, 1);
    files.AddFile(path, damage.spoil(undorecord::StartRecord(interrupted)));
    const auto before = files.Snapshot();

    const undorecord::Recovery recovery = applier::Game(files, kGame).Recover();
    EXPECT_EQ(recovery.kind, undorecord::Recovery::Kind::Damaged);
    ASSERT_TRUE(recovery.message);
    EXPECT_TRUE(recovery.message->text.starts_with(path)) << recovery.message->text;
    EXPECT_NE(recovery.message->text.find(damage.says), std::string::npos) << recovery.message->text;
    EXPECT_NE(recovery.message->text.find("Nothing was changed"), std::string::npos);
    EXPECT_NE(recovery.message->text.find("delete that file"), std::string::npos) << recovery.message->text;

    std::vector<gamedata::Message> shown;
    const gamedata::ShowMessage show = [&](const gamedata::Message& message) { shown.push_back(message); };
    const auto run = applier::Game(files, kGame).Apply(gamedata::JoinPath(kGame, "Patch.rsp"), show, {});
    EXPECT_EQ(run.outcome, PatchOutcome::NotStarted);
    if (run.message) show(*run.message);
    EXPECT_EQ(UndoShowing(files, kGame, show), UndoOutcome::Refused);
    // The refused apply and the refused undo together show exactly two messages.
    EXPECT_EQ(shown.size(), 2u);
    auto after = files.Snapshot();
    after.erase(undorecord::LockFilePath(kGame));  // the runs took the lock, and found the damage
    EXPECT_EQ(after, before);
  }
}

// A record the disk fails to read may be the only way back from a torn run:
// no read failure, wherever it falls, is called damage or advises deleting.
TEST(UnreadableUndoRecords, AreNeverCalledDamaged) {
  // The game's club 1 already holds the planned bytes, so a clean recovery rolls it back.
  filekit::MemoryFileSystem files;
  testsupport::WriteGame(files, kGame, MakeGame({{0}, {1}}, 2));
  ASSERT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
  undorecord::UndoRecord interrupted = InterruptedRecord(1, ClubRecord(files, 1));
  files.AddFile(undorecord::UndoRecordPath(kGame, 1), undorecord::StartRecord(interrupted));
  const auto before = files.Snapshot();
  testsupport::FaultyFileSystem counting(files);
  ASSERT_EQ(applier::Game(counting, kGame).Recover().kind, undorecord::Recovery::Kind::RolledBack);
  // The number of reads a clean recovery makes sets how many failure points the loop below tries.
  const int reads = counting.Reads();
  ASSERT_GT(reads, 0);

  for (int n = 1; n <= reads; ++n) {
    SCOPED_TRACE("read " + std::to_string(n) + " fails");
    filekit::MemoryFileSystem copy;
    // The snapshot gives files only, so the undo folder is added again for the copy.
    for (const auto& [path, bytes] : before) copy.AddFile(path, bytes);
    copy.AddFolder(undorecord::UndoFolderPath(kGame));
    testsupport::FaultyFileSystem faulty(copy);
    faulty.FailRead(n);
    const undorecord::Recovery recovery = applier::Game(faulty, kGame).Recover();
    // A failure that leaves no message is acceptable; only messages are checked for damage wording
    // or advice to delete.
    if (!recovery.message) continue;
    EXPECT_NE(recovery.message->title, "Damaged Undo Record") << recovery.message->text;
    EXPECT_EQ(recovery.message->text.find("delete"), std::string::npos) << recovery.message->text;
  }
}

}  // namespace
}  // namespace appliertest
