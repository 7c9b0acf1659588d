#pragma once
// A copy-on-open view of another file system: a file opened through it is read
// whole into memory once, and every later open sees the copy with the changes
// made to it. The real files are never written, so a patch can be tried on
// them first.

#include <string>
#include <vector>

#include "filekit/memory_file_system.h"

namespace filekit {

class OverlayFileSystem final : public FileSystem {
 public:
  explicit OverlayFileSystem(FileSystem& base) : base_(base) {}

  // Read and ReadWrite open the real file in the same mode first, so a file
  // that could not be written is refused here as well. Creating, renaming and
  // removing are refused.
  Result<std::unique_ptr<RandomAccessFile>> Open(const std::string& path, OpenMode mode) override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status Remove(const std::string& path) override;
  bool IsFolder(const std::string& path) override { return base_.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return base_.SameFile(a, b); }
  Status CreateFolder(const std::string& path) override;
  Result<std::vector<std::string>> ListFiles(const std::string& folder) override { return base_.ListFiles(folder); }
  Result<std::unique_ptr<FileLock>> LockFile(const std::string& path) override;
  Result<std::unique_ptr<FileLock>> ShareLock(const std::string& path) override;
  Status SyncFolder(const std::string& path) override;

  // The overlay's copy of a file opened before, or null.
  const std::vector<Byte>* Copy(const std::string& path) const { return copies_.Find(path); }

 private:
  FileSystem& base_;
  MemoryFileSystem copies_;
};

}  // namespace filekit
