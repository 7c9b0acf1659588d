// The load while a patch run changes the game's files: it waits for the run
// under the run's lock, asking the user, and never reads the files meanwhile.

#include <gtest/gtest.h>

#include "maker/load_game.h"
#include "maker/window_rules.h"
#include "makertest/maker_fixture.h"
#include "testsupport/faulty_file_system.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_writer.h"

namespace {

using filekit::FileErrorKind;
using gamedata::Message;
using makertest::RecordingWindow;
using testsupport::Bytes;

const std::string kGame = "game";

// A patch run on the game as Rosterstamp makes one: it makes the undo folder
// and takes the lock, writes its undo record, and completes the record before
// it lets the lock go.
class PatchRun {
 public:
  PatchRun(filekit::MemoryFileSystem& files, std::uint32_t sequence) : files_(files) {
    EXPECT_TRUE(files_.CreateFolder(undorecord::UndoFolderPath(kGame)));
    auto locked = files_.LockFile(undorecord::LockFilePath(kGame));
    EXPECT_TRUE(locked);
    if (locked) lock_ = std::move(*locked);
    undo_.run.sequence = sequence;
    undo_.run.patchName = "Summer.rsp";
    undo_.records.push_back({undorecord::GameFile::Staff, 1, RecordOf(0x5A), RecordOf(0xA5), {}});
    record_ = undorecord::StartRecord(undo_);
    files_.AddFile(Path(), record_);
  }

  void End() {
    undo_.records[0].after = undo_.records[0].planned;
    const Bytes completed = undorecord::MarkCompleted(undo_);
    record_.insert(record_.end(), completed.begin(), completed.end());
    files_.AddFile(Path(), record_);
    lock_.reset();
  }
  bool Running() const { return lock_ != nullptr; }

 private:
  static Bytes RecordOf(std::uint8_t fill) {
    return Bytes(static_cast<std::size_t>(undorecord::RecordSize(undorecord::GameFile::Staff)), fill);
  }
  std::string Path() const { return undorecord::UndoRecordPath(kGame, undo_.run.sequence); }

  filekit::MemoryFileSystem& files_;
  std::unique_ptr<filekit::FileLock> lock_;
  undorecord::UndoRecord undo_;
  Bytes record_;
};

struct InUseCase {
  const char* what;
  bool runFirst;              // the run holds the lock before the load; else the first run begins during it
  std::vector<bool> retries;  // the user's answers in turn: Retry or Cancel
  bool runEndsAtFirstQuestion;
  bool loaded;
};

TEST(GameInUse, TheLoadAsksToRetryUntilTheRunHasEndedAndReadsNothingMeanwhile) {
  const InUseCase cases[] = {
      {"Cancel ends the program", true, {false}, false, false},
      {"Retry while the run goes on asks again", true, {true, true, false}, false, false},
      {"Retry once the run has ended loads", true, {true}, true, true},
      {"the first run begins during a load without a lock", false, {true}, true, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    filekit::MemoryFileSystem memory;
    testsupport::WriteGame(memory, kGame, makertest::LeagueGame());
    testsupport::FaultyFileSystem files(memory);  // counts the reads
    std::optional<PatchRun> run;
    if (test.runFirst) run.emplace(memory, 3);

    RecordingWindow window;
    maker::Maker maker(window, files);
    // While the load reads the game, a run can take its lock (and begin) only when none did before.
    std::vector<FileErrorKind> runTriesToStart;
    window.duringEvents = [&] {
      if (!window.log[window.log.size() - 2].starts_with("status LOADING")) return;
      if (!run) {
        if (window.log[window.log.size() - 2] == "status LOADING CLUBS...") run.emplace(memory, 1);
      } else if (!run->Running()) {
        auto started = memory.LockFile(undorecord::LockFilePath(kGame));
        runTriesToStart.push_back(started ? FileErrorKind::Other : started.error().kind);
      }
    };

    std::vector<Message> questions;
    std::vector<int> readsAtQuestion;
    std::size_t answered = 0;
    const bool loaded = maker::LoadGameAskingForFolder(
        maker, kGame, "home",
        [](const std::string& from) {
          ADD_FAILURE() << "asked for another folder than " << from;
          return std::string();
        },
        [](const Message& message) { ADD_FAILURE() << "showed " << message.text; },
        [&](const Message& question) {
          questions.push_back(question);
          readsAtQuestion.push_back(files.Reads());
          if (test.runEndsAtFirstQuestion && run->Running()) run->End();
          return answered < test.retries.size() && test.retries[answered++];
        });

    EXPECT_EQ(loaded, test.loaded);
    EXPECT_EQ(maker.Loaded(), test.loaded);
    EXPECT_EQ(questions, std::vector<Message>(test.retries.size(),
                                              Message{"A patch run is changing the game's files in game right now.\n"
                                                      "Try again when it has ended.",
                                                      "Game In Use", gamedata::MessageIcon::Exclamation}));
    // Neither the run's undo record nor a game file is read while the run holds the lock.
    if (test.runFirst) {
      EXPECT_EQ(readsAtQuestion, std::vector<int>(questions.size(), 0));
    }
    // The rows of a load given up are gone; a load tried again lists each club once.
    EXPECT_EQ(window.clubRows.size(), test.loaded ? 5u : 0u);
    // The load holds the lock from before its first read to after its last one, then lets it go.
    if (test.loaded) {
      EXPECT_FALSE(runTriesToStart.empty());
      EXPECT_EQ(runTriesToStart, std::vector<FileErrorKind>(runTriesToStart.size(), FileErrorKind::Busy));
      EXPECT_TRUE(memory.LockFile(undorecord::LockFilePath(kGame)));
    }
  }
}

TEST(GameInUse, AGameThatNoRunHasEverHeldLoadsWithoutALockAndGetsNoLockFile) {
  const struct {
    const char* what;
    bool undoFolder;
  } cases[] = {{"no undo folder", false}, {"an undo folder without a lock file", true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    filekit::MemoryFileSystem files;
    testsupport::WriteGame(files, kGame, makertest::LeagueGame());
    if (test.undoFolder) {
      ASSERT_TRUE(files.CreateFolder(undorecord::UndoFolderPath(kGame)));
    }
    const auto before = files.Snapshot();
    auto loaded = maker::LoadGame(files, kGame);
    ASSERT_TRUE(loaded) << loaded.error().Describe();
    EXPECT_EQ(loaded->PlayerMax, 10);
    EXPECT_EQ(files.Snapshot(), before);
  }
}

}  // namespace
