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
  // The first record of an interrupted run that holds neither what the run
  // found nor what it was to write (sector by sector, as a power cut may leave
  // a write), or nothing. Putting the run back over it would lose a change that
  // is not the run's. A record of format version 1 kept no planned bytes, so
  // it is not checked.
  Result<const gamedata::JournalRecord*> FirstForeignRecord(const Journal& journal);

 private:
  filekit::RandomAccessFile& FileOf(GameFile file) { return file == GameFile::Club ? *club_ : *staff_; }
  // The byte where record `index` starts, once it is known to lie inside its file.
  Result<std::int64_t> OffsetOf(GameFile file, std::int32_t index) const;

  std::unique_ptr<filekit::RandomAccessFile> club_, staff_;
  // Taken once: the lock keeps every run's hands off the lengths.
  std::int64_t clubLength_ = 0, staffLength_ = 0;
};

// The lock on the game's folder, its undo folder made first when missing (and
// the game's folder synced, so that the folder outlasts a power cut).
Result<std::unique_ptr<filekit::FileLock>> LockGame(FileSystem& files, const std::string& gameFolder);

// The number for the next run: one above every undo record there.
Result<std::uint32_t> NextSequence(FileSystem& files, const std::string& gameFolder);

std::int64_t Now();

// Writes the first block to a pending file made new, saves it to disk, moves
// it to its place and syncs the undo folder. Only then may the run write a
// record. A pending file that could not be moved or removed is marked rolled
// back first, so that no later start takes it for an interrupted run.
Status Begin(FileSystem& files, const std::string& gameFolder, Journal& journal);
// The step once its record is on disk: writes every record's planned bytes,
// saves both game files to disk, and marks the record complete. Any failure
// puts every record back as the step found it at once, when that is safe;
// `putBack` tells whether the game's files are then as the step found them,
// else the next start sets them right.
struct Carried {
  Status status;
  bool putBack = false;
};
Carried CarryOutRecorded(FileSystem& files, const std::string& path, GameRecords& game, Journal& journal);
// Puts every record back as the run found it, saves the game's files, and
// marks the record rolled back.
Status RollBack(FileSystem& files, const std::string& path, GameRecords& game, Journal& journal);
// Keeps the newest `kKeptRuns` runs' records (and the undos of those runs).
void Prune(FileSystem& files, const std::string& gameFolder);

inline constexpr int kKeptRuns = 50;

}  // namespace applier::journal
