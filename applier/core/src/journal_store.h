#pragma once
// The steps that runs, undos and recovery share: the game's lock, its two
// record files, and writing an undo record block by block, each saved to disk
// before the next step.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "filekit/file_system.h"
#include "gamedata/journal_folder.h"
#include "gamedata/records.h"

namespace applier::journal {

using filekit::FileSystem;
using filekit::Result;
using filekit::Status;
using gamedata::Byte;
using gamedata::GameFile;
using gamedata::Journal;

// club.dat and staff.dat, opened for reading and writing whole records.
class GameRecords {
 public:
  static Result<GameRecords> Open(FileSystem& files, const std::string& gameFolder);

  Result<std::vector<Byte>> Read(GameFile file, std::int32_t index);
  Status Write(GameFile file, std::int32_t index, std::span<const Byte> bytes);
  // Both files pushed to disk.
  Status Flush();
  // An error naming the undo record at `path` when one of its records lies
  // outside the files: such a record is never written back.
  Status CheckHeld(const std::string& path, const Journal& journal);

 private:
  filekit::RandomAccessFile& FileOf(GameFile file) { return file == GameFile::Club ? *club_ : *staff_; }

  std::unique_ptr<filekit::RandomAccessFile> club_, staff_;
};

// The lock on the game's folder, its undo folder made first when missing.
Result<std::unique_ptr<filekit::FileLock>> LockGame(FileSystem& files, const std::string& gameFolder);

// The number for the next run: one above every undo record there.
Result<std::uint32_t> NextSequence(FileSystem& files, const std::string& gameFolder);

std::int64_t Now();

// Writes the first block to a pending file, saves it to disk, and moves it to
// its place. Only then may the run write a record.
Status Begin(FileSystem& files, const std::string& gameFolder, Journal& journal);
// Reads what the run left in every record and marks the record complete, saved to disk.
Status Complete(FileSystem& files, const std::string& path, GameRecords& game, Journal& journal);
// Puts every record back as the run found it, saves the game's files, and
// marks the record rolled back.
Status RollBack(FileSystem& files, const std::string& path, GameRecords& game, Journal& journal);
// Keeps the newest `kKeptRuns` runs' records (and the undos of those runs).
void Prune(FileSystem& files, const std::string& gameFolder);

inline constexpr int kKeptRuns = 50;

}  // namespace applier::journal
