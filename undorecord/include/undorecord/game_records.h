#pragma once
// club.dat and staff.dat of a game, opened for reading and writing the whole
// records that undo records save.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "filekit/file_system.h"
#include "undorecord/undo_record.h"

namespace undorecord {

class GameRecords {
 public:
  static filekit::Result<GameRecords> Open(filekit::FileSystem& files, const std::string& gameFolder);
  filekit::Result<std::vector<Byte>> Read(GameFile file, std::int32_t index);
  filekit::Status Write(GameFile file, std::int32_t index, std::span<const Byte> bytes);
  // Both files pushed to disk.
  filekit::Status Flush();
  // An error (Damaged) naming the undo record at `path` when one of its
  // records lies outside the files: such a record is never written back.
  filekit::Status CheckHeld(const std::string& path, const UndoRecord& record);
  // The first record of an interrupted run that holds neither what the run
  // found nor what it was to write (sector by sector, as a power cut may leave
  // a write), or nothing. Putting the run back over it would lose a change that
  // is not the run's. A record of format version 1 kept no planned bytes, so
  // it is not checked.
  filekit::Result<const SavedRecord*> FirstForeignRecord(const UndoRecord& record);

 private:
  filekit::RandomAccessFile& FileOf(GameFile file) { return file == GameFile::Club ? *club_ : *staff_; }
  // The byte where record `index` starts, once it is known to lie inside its file.
  filekit::Result<std::int64_t> OffsetOf(GameFile file, std::int32_t index) const;

  std::unique_ptr<filekit::RandomAccessFile> club_, staff_;
  // Taken once: the lock keeps every run's hands off the lengths.
  std::int64_t clubLength_ = 0, staffLength_ = 0;
};

}  // namespace undorecord
