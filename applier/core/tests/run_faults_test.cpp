// Faults around a recorded run that its undo record must survive: a folder
// that cannot be written, a record that cannot be moved to its place or
// removed, a patch replaced while the run holds the game, and a link placed
// where the record is begun.

#include <filesystem>
#include <gtest/gtest.h>

#include "applier/game.h"
#include "appliertest/patch_fixture.h"
#include "filekit/forwarding_file_system.h"
#include "filekit/native_path.h"
#include "testsupport/faulty_file_system.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_reader.h"
#include "undorecord/undo_record_writer.h"

namespace appliertest {
namespace {

using applier::PatchOutcome;
using undorecord::UndoOutcome;

const std::string kGame = "game";
const std::string kPatch = gamedata::JoinPath(kGame, "Patch.rsp");

struct Shown {
  std::vector<gamedata::Message> messages;
  gamedata::ShowMessage Recorder() {
    return [this](const gamedata::Message& message) { messages.push_back(message); };
  }
};

filekit::MemoryFileSystem SmallGame() {
  filekit::MemoryFileSystem files;
  testsupport::WriteGame(files, kGame, MakeGame({{0, 1, 2}, {3, 4}, {5}}, 8));
  files.AddFile(kPatch, PatchBytes({Entry(0, 0, 1), Entry(6, -3, 2)}));
  return files;
}

applier::PatchRunResult ApplyPatch(filekit::FileSystem& files, Shown& shown) {
  return applier::Game(files, kGame).Apply(kPatch, shown.Recorder(), {});
}

// A folder that cannot be written refuses every step that changes the game in
// its own words, not as a run that holds the game; an interrupted run there
// cannot be put back and says why.
TEST(RunFaults, AFolderThatCannotBeWrittenIsSaidSo) {
  filekit::MemoryFileSystem files = SmallGame();
  Shown first;
  ASSERT_EQ(ApplyPatch(files, first).outcome, PatchOutcome::Completed);
  testsupport::FaultyFileSystem readOnly(files);
  readOnly.RefuseLocks();
  const auto snapshot = files.Snapshot();

  Shown apply;
  const auto run = ApplyPatch(readOnly, apply);
  EXPECT_EQ(run.outcome, PatchOutcome::NotStarted);
  ASSERT_TRUE(run.message);
  EXPECT_EQ(run.message->title, "Game Not Writable");
  EXPECT_NE(run.message->text.find("cannot be written"), std::string::npos) << run.message->text;
  Shown undo;
  EXPECT_EQ(UndoShowing(readOnly, kGame, undo.Recorder()), UndoOutcome::Refused);
  ASSERT_EQ(undo.messages.size(), 1u);
  EXPECT_EQ(undo.messages[0].title, "Game Not Writable");
  EXPECT_EQ(files.Snapshot(), snapshot);

  // The first block of an interrupted run, then the recovery a command tries.
  auto record = undorecord::ReadUndoRecord(files, undorecord::UndoRecordPath(kGame, 1));
  ASSERT_TRUE(record);
  record->run.sequence = 2;
  for (auto& saved : record->records) saved.before = saved.planned = saved.after;
  files.AddFile(undorecord::UndoRecordPath(kGame, 2), undorecord::StartRecord(*record));
  const undorecord::Recovery recovery = applier::Game(readOnly, kGame).Recover();
  EXPECT_EQ(recovery.kind, undorecord::Recovery::Kind::Failed);
  ASSERT_TRUE(recovery.message);
  EXPECT_EQ(recovery.message->text.find("Another patch run"), std::string::npos) << recovery.message->text;
  EXPECT_NE(recovery.message->text.find("Read-only file system"), std::string::npos) << recovery.message->text;
}

// A read that fails anywhere in a run leaves the game as it was. Until the
// undo record is begun nothing was written, so the run did not start: it
// never says it stopped part-way.
TEST(RunFaults, AFailedReadBeforeTheRecordIsBegunIsARunNotStarted) {
  for (const bool undoFolder : {false, true}) {
    SCOPED_TRACE(undoFolder ? "with undo records" : "the game's first run");
    const auto game = [undoFolder] {
      filekit::MemoryFileSystem files = SmallGame();
      if (undoFolder) {
        EXPECT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
      }
      return files;
    };
    filekit::MemoryFileSystem reference = game();
    testsupport::FaultyFileSystem counting(reference);
    Shown undisturbed;
    ASSERT_EQ(ApplyPatch(counting, undisturbed).outcome, PatchOutcome::Completed);

    for (int n = 1; n <= counting.Reads(); ++n) {
      SCOPED_TRACE("read " + std::to_string(n) + " fails");
      filekit::MemoryFileSystem files = game();
      const GameState before = StateOf(files, kGame);
      testsupport::FaultyFileSystem faulty(files);
      faulty.FailRead(n);
      Shown shown;
      const auto run = ApplyPatch(faulty, shown);
      EXPECT_EQ(StateOf(files, kGame), before);
      const bool begun = files.Find(undorecord::UndoRecordPath(kGame, 1)) != nullptr;
      EXPECT_EQ(run.outcome, begun ? PatchOutcome::StoppedByFile : PatchOutcome::NotStarted);
    }
  }
}

// When the new record can neither be moved to its place nor removed (a
// scanner holding it), the run writes nothing, and what is left of the record
// never comes back as an interrupted run to put back over later changes.
TEST(RunFaults, ARecordThatCouldNotBeginNeverActsLater) {
  filekit::MemoryFileSystem files = SmallGame();
  ASSERT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
  const GameState before = StateOf(files, kGame);
  testsupport::FaultyFileSystem stuck(files);
  stuck.FailRename();
  stuck.FailRemove();
  Shown shown;
  const auto run = ApplyPatch(stuck, shown);
  EXPECT_EQ(run.outcome, PatchOutcome::NotStarted);
  EXPECT_EQ(StateOf(files, kGame), before);
  ASSERT_NE(files.Find(undorecord::PendingUndoRecordPath(kGame, 1)), nullptr) << "the removal failed too";

  // Something else changes club 0; a later start must leave that alone.
  Bytes club = files.BytesOf(gamedata::DataFilePath(kGame, gamedata::kClubFile));
  club[7] ^= 0x20;
  files.AddFile(gamedata::DataFilePath(kGame, gamedata::kClubFile), club);
  const GameState changed = StateOf(files, kGame);
  EXPECT_EQ(applier::Game(files, kGame).Recover().kind, undorecord::Recovery::Kind::Nothing);
  EXPECT_EQ(StateOf(files, kGame), changed);
  auto history = applier::Game(files, kGame).History();
  ASSERT_TRUE(history);
  for (const auto& entry : *history) {
    ASSERT_TRUE(entry.record);
    EXPECT_NE(entry.record->state, undorecord::RecordState::Completed);
  }
}

// The patch file is replaced after its first reading (an editor saving by
// rename). The run carries out the bytes it read and its record names those,
// so the undo puts the game back exactly.
class SwappingPatch final : public filekit::ForwardingFileSystem {
 public:
  SwappingPatch(filekit::MemoryFileSystem& inner, Bytes other)
      : ForwardingFileSystem(inner), inner_(inner), other_(std::move(other)) {}

  filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> Open(const std::string& path,
                                                                   filekit::OpenMode mode) override {
    auto file = inner_.Open(path, mode);
    if (path == kPatch && ++opens_ == 1) inner_.AddFile(kPatch, other_);  // the old handle keeps the old bytes
    return file;
  }

 private:
  filekit::MemoryFileSystem& inner_;
  Bytes other_;
  int opens_ = 0;
};

TEST(RunFaults, APatchReplacedDuringTheRunIsNotMixedWithTheOneRead) {
  filekit::MemoryFileSystem files = SmallGame();
  ASSERT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
  const Bytes read = files.BytesOf(kPatch);
  const GameState before = StateOf(files, kGame);
  SwappingPatch swapping(files, PatchBytes({Entry(3, 1, 0), Entry(4, 1, 2), Entry(7, -3, 0)}));
  Shown shown;
  ASSERT_EQ(ApplyPatch(swapping, shown).outcome, PatchOutcome::Completed);

  filekit::MemoryFileSystem expected = SmallGame();
  ASSERT_TRUE(expected.CreateFolder(undorecord::UndoFolderPath(kGame)));
  Shown plain;
  ASSERT_EQ(ApplyPatch(expected, plain).outcome, PatchOutcome::Completed);
  EXPECT_EQ(StateOf(files, kGame), StateOf(expected, kGame)) << "the bytes read first are carried out";
  auto record = undorecord::ReadUndoRecord(files, undorecord::UndoRecordPath(kGame, 1));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->run.patchSha, gamedata::Sha256Of(read));
  EXPECT_EQ(record->run.patchLength, static_cast<std::int64_t>(read.size()));

  EXPECT_EQ(UndoShowing(files, kGame, shown.Recorder()), UndoOutcome::Undone);
  EXPECT_EQ(StateOf(files, kGame), before);
}

#ifndef _WIN32
// A link placed where the run begins its record (as an archive of patches can
// carry one) is removed, never written through.
TEST(RunFaults, ALinkWhereTheRecordIsBegunIsNeverWrittenThrough) {
  testsupport::TempFolder folder;
  testsupport::WriteGame(folder.Path(), MakeGame({{0, 1, 2}, {3, 4}, {5}}, 8));
  testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({Entry(0, 0, 1)}));
  const std::string letter = folder.File("Letter.txt");
  testsupport::WriteBytes(letter, Bytes(40, 'L'));
  std::filesystem::create_directory(filekit::NativePath(undorecord::UndoFolderPath(folder.Path())));
  std::filesystem::create_symlink(filekit::NativePath(letter),
                                  filekit::NativePath(undorecord::PendingUndoRecordPath(folder.Path(), 1)));

  Shown shown;
  const auto run =
      applier::Game(filekit::DiskFileSystem(), folder.Path()).Apply(folder.File("Patch.rsp"), shown.Recorder(), {});
  EXPECT_EQ(run.outcome, PatchOutcome::Completed);
  EXPECT_EQ(testsupport::ReadBytes(letter), Bytes(40, 'L'));
  const std::string placed = undorecord::UndoRecordPath(folder.Path(), 1);
  EXPECT_FALSE(std::filesystem::is_symlink(filekit::NativePath(placed)));
  EXPECT_TRUE(undorecord::ReadUndoRecord(filekit::DiskFileSystem(), placed).ok());
}
#endif

}  // namespace
}  // namespace appliertest
