#pragma once
// Crash simulation: a file system that records every change made through it,
// in order, and the files a power cut at any point of that record may leave.

#include <cstdint>
#include <map>
#include <memory>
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
  // The file a Write, Flush, Create, Rename or Remove is about, so that a write
  // through a handle still reaches its file once the file is renamed: the files
  // there when recording began are 1, 2, ... in path order, and every file made
  // since takes the next number. 0 for folder changes (and changes made by hand,
  // which are then matched by path).
  std::uint64_t file = 0;
};

// Passes everything to a file system in memory and records what changes it.
class RecordingFileSystem final : public filekit::FileSystem {
 public:
  explicit RecordingFileSystem(filekit::MemoryFileSystem& inner);

  const std::vector<DiskChange>& Changes() const { return changes_; }
  int Syncs() const;        // file flushes
  int FolderSyncs() const;  // SyncFolder calls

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
  // A lock file made here is recorded as made, as any other file.
  filekit::Result<std::unique_ptr<filekit::FileLock>> LockFile(const std::string& path) override;
  filekit::Result<std::unique_ptr<filekit::FileLock>> ShareLock(const std::string& path) override {
    return inner_.ShareLock(path);
  }
  filekit::Status SyncFolder(const std::string& path) override;

 private:
  friend class RecordingFile;
  std::uint64_t FileAt(const std::string& path);
  std::uint64_t Made(const std::string& path);

  filekit::MemoryFileSystem& inner_;
  std::vector<DiskChange> changes_;
  std::map<std::string, std::uint64_t> fileAt_;  // the number of the file at each path
  std::uint64_t lastFile_ = 0;
};

// What a power cut leaves of the names not yet made durable by a folder sync
// (files made, renamed or removed in a folder; folders made in it).
enum class UnsyncedNames {
  InOrder,  // the changes made first survive, up to any point, across folders, as a journal commits them
  Lost,     // none survives: the least a disk owes
};

struct CrashOutcome {
  std::string description;  // what was kept and lost, to tell a failure apart
  UnsyncedNames names = UnsyncedNames::InOrder;
  filekit::MemoryFileSystem files;
};

// Up to `samples` outcomes of a power cut just before change `cut` (the
// changes before it happened), starting from `files` and `folders` as they were
// when recording began; distinct within each UnsyncedNames mode. Each unflushed
// write is kept, lost, or torn along the file's 512-byte sectors; the unsynced
// names are treated as the mode says. First come, whatever `samples` says, for
// InOrder then Lost: everything kept, then every unflushed write and unsynced
// name lost (one of the two when they leave the same files). The rest are
// drawn at random from `seed`, the same ones for the same seed.
std::vector<CrashOutcome> CrashesAt(const std::map<std::string, std::vector<gamedata::Byte>>& files,
                                    const std::vector<std::string>& folders, const std::vector<DiskChange>& changes,
                                    std::size_t cut, std::uint32_t seed, int samples);

}  // namespace testsupport
