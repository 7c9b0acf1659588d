#pragma once
// Where files are opened, renamed and removed: the disk, memory, or a view
// over another file system.

#include <memory>
#include <string>
#include <vector>

#include "filekit/random_access_file.h"

namespace filekit {

enum class OpenMode {
  Read,            // an existing file, read only
  ReadWrite,       // an existing file, never created
  CreateTruncate,  // a new or emptied file (a made-up demo game's file, never a real game's file)
  // A file made new: refused (FileErrorKind::Exists) when anything is at the
  // path, a link included, which is never followed; so a file another program
  // placed there beforehand is never written through.
  CreateNew,
};

// A hold on a lock file, given up when destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual Result<std::unique_ptr<RandomAccessFile>> Open(const std::string& path, OpenMode mode) = 0;
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  virtual Status Remove(const std::string& path) = 0;
  virtual bool IsFolder(const std::string& path) = 0;
  // Whether the two paths lead to one file: when both exist, by the file
  // itself (a disk that ignores case, a link or ".." give no way round it);
  // otherwise by their written forms made plain.
  virtual bool SameFile(const std::string& a, const std::string& b) = 0;
  // Makes the folder and any missing folders above it; a folder already there is no error.
  virtual Status CreateFolder(const std::string& path) = 0;
  // The names of the files (not folders) in a folder, in no particular order.
  virtual Result<std::vector<std::string>> ListFiles(const std::string& folder) = 0;
  // Takes an exclusive lock on `path`, creating the file when missing, without
  // waiting: fails at once while another holder, in this program or another,
  // has it. The lock lasts as long as the returned object.
  virtual Result<std::unique_ptr<FileLock>> LockFile(const std::string& path) = 0;
  // Takes a shared hold on an existing lock file without waiting, so readers
  // see no run half done: fails at once (Busy) while an exclusive holder has
  // it, and (Missing) when there is no such file. Never creates it.
  virtual Result<std::unique_ptr<FileLock>> ShareLock(const std::string& path) = 0;
  // Makes the names in a folder (files made, renamed or removed there) last
  // through a power cut, as a flush does for a file's bytes.
  virtual Status SyncFolder(const std::string& path) = 0;
};

// Reads a whole file into memory.
Result<std::vector<Byte>> ReadWholeFile(FileSystem& fs, const std::string& path);

}  // namespace filekit
