#pragma once
// A game's undo records as runs, undos and recovery keep them: the game's
// lock, the number of the next run, and writing a record block by block, each
// saved to disk before the next step.

#include <cstdint>
#include <memory>
#include <string>

#include "filekit/file_system.h"
#include "undorecord/game_records.h"
#include "undorecord/undo_record.h"

namespace undorecord {

// The step once a record is on disk: writes every record's planned bytes,
// saves both game files to disk, and marks the record complete. Any failure
// puts every record back as the step found it at once, when that is safe;
// `putBack` tells whether the game's files are then as the step found them,
// else the next start sets them right.
struct Carried {
  filekit::Status status;
  bool putBack = false;
};

class UndoRecordStore {
 public:
  UndoRecordStore(filekit::FileSystem& files, std::string gameFolder);

  // The lock on the game's folder, its undo folder made first when missing
  // (and the game's folder synced, so that the folder outlasts a power cut).
  filekit::Result<std::unique_ptr<filekit::FileLock>> Lock();
  // The number for the next run: one above every undo record there.
  filekit::Result<std::uint32_t> NextSequence();
  // Where the record of run `sequence` lies once whole.
  std::string PathOf(std::uint32_t sequence) const;
  // Writes the first block to a pending file made new, saves it to disk, moves
  // it to its place and syncs the undo folder. Only then may the run write a
  // record. A pending file that could not be moved or removed is marked rolled
  // back first, so that no later start takes it for an interrupted run.
  filekit::Status Begin(UndoRecord& record);
  Carried CarryOut(GameRecords& game, UndoRecord& record);
  // Puts every record back as the run found it, saves the game's files, and
  // marks the record at `path` rolled back.
  filekit::Status RollBack(const std::string& path, GameRecords& game, UndoRecord& record);
  // Keeps the newest `kKeptRuns` runs' records (and the undos of those runs).
  void Prune();

  static constexpr int kKeptRuns = 50;

 private:
  // After a failure once the record at `path` is on disk, with `begun` as its
  // first block left it (`completing`: the completed block was what failed).
  // Whether the game's files are as the step found them.
  bool PutBackAtOnce(const std::string& path, GameRecords& game, UndoRecord& begun, bool completing);

  filekit::FileSystem& files_;
  std::string gameFolder_;
};

// Seconds since 1970, UTC.
std::int64_t Now();

}  // namespace undorecord
