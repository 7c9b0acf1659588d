#pragma once
// Where a game's undo records lie: a folder of their own beside data/ (which
// belongs to the game), one file per run, numbered in order, and the lock file
// that one run at a time holds. What every program that reads the game checks
// first: whether a run was interrupted there.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "filekit/file_system.h"
#include "undorecord/undo_record.h"

namespace undorecord {

inline constexpr std::string_view kUndoFolder = "rosterstamp-undo";

std::string UndoFolderPath(std::string_view gameFolder);
std::string LockFilePath(std::string_view gameFolder);
// A run's undo record once it is whole on disk: "run-000012.rsj".
std::string UndoRecordPath(std::string_view gameFolder, std::uint32_t sequence);
// The same record while it is being written: "run-000012.tmp". It counts only
// once it reads whole; then its run may have begun writing records.
std::string PendingUndoRecordPath(std::string_view gameFolder, std::uint32_t sequence);

struct UndoRecordFile {
  std::uint32_t sequence = 0;
  std::string path;
  bool pending = false;
};

// The undo records of a game's folder, oldest first; none when it has no undo folder.
filekit::Result<std::vector<UndoRecordFile>> ListUndoRecords(filekit::FileSystem& files, std::string_view gameFolder);

// A run that must be dealt with before the game's files are read: one that was
// interrupted, or a newest undo record too damaged to tell.
struct UnfinishedRun {
  enum class Kind { None, Interrupted, Damaged };
  Kind kind = Kind::None;
  UndoRecordFile file;
  UndoRecord record;          // Interrupted
  filekit::FileError damage;  // Damaged
};

UnfinishedRun FindUnfinishedRun(filekit::FileSystem& files, std::string_view gameFolder);
// The same among undo records listed already, oldest first.
UnfinishedRun FindUnfinishedRun(filekit::FileSystem& files, const std::vector<UndoRecordFile>& listed);

}  // namespace undorecord
