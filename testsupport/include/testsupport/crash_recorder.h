#pragma once
// Crash simulation: a file system that records every change made through it,
// in order, and the files a crash at any point of that record would leave.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "filekit/memory_file_system.h"
#include "gamedata/records.h"

namespace testsupport {

struct DiskChange {
  enum class Kind { Write, Flush, Create, Rename, Remove, Folder, SyncFolder };
  Kind kind = Kind::Write;
  std::string path;
  std::string to;  // Rename
  std::int64_t offset = 0;
  std::vector<gamedata::Byte> bytes;  // Write
};

// Passes everything to a file system in memory and records what changes it.
class RecordingFileSystem final : public filekit::FileSystem {
 public:
  explicit RecordingFileSystem(filekit::MemoryFileSystem& inner) : inner_(inner) {}

  const std::vector<DiskChange>& Changes() const { return changes_; }
  int Syncs() const;

  filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> Open(const std::string& path,
                                                                   filekit::OpenMode mode) override;
  filekit::Status Rename(const std::string& from, const std::string& to) override;
  filekit::Status Remove(const std::string& path) override;
  bool IsFolder(const std::string& path) override { return inner_.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return inner_.SameFile(a, b); }
  filekit::Status CreateFolder(const std::string& path) override;
  filekit::Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return inner_.ListFiles(folder);
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> LockFile(const std::string& path) override {
    return inner_.LockFile(path);
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> ShareLock(const std::string& path) override {
    return inner_.ShareLock(path);
  }
  filekit::Status SyncFolder(const std::string& path) override;

 private:
  friend class RecordingFile;
  filekit::MemoryFileSystem& inner_;
  std::vector<DiskChange> changes_;
};

// What survives of the changes since each file's last flush when the machine stops.
enum class CrashLoss {
  None,         // every change reached the disk
  Unflushed,    // writes not followed by a flush of their file are lost
  HalfWritten,  // the last change, a write, put down only the first half of its bytes
};

// The files a crash just before change `cut` would leave, starting from
// `files` and `folders` as they were before the first change. Nothing for
// HalfWritten when the last change before the cut is no write.
std::optional<filekit::MemoryFileSystem> FilesAfterCrash(
    const std::map<std::string, std::vector<gamedata::Byte>>& files, const std::vector<std::string>& folders,
    const std::vector<DiskChange>& changes, std::size_t cut, CrashLoss loss);

}  // namespace testsupport
