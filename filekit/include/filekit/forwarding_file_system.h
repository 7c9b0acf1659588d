#pragma once
// A file system that passes every call to another one: the base of the
// wrappers that change or watch a few calls (faults, counts, case folding).

#include "filekit/file_system.h"

namespace filekit {

class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}

  Result<std::unique_ptr<RandomAccessFile>> Open(const std::string& path, OpenMode mode) override {
    return inner_.Open(path, mode);
  }
  Status Rename(const std::string& from, const std::string& to) override { return inner_.Rename(from, to); }
  Status Remove(const std::string& path) override { return inner_.Remove(path); }
  bool IsFolder(const std::string& path) override { return inner_.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return inner_.SameFile(a, b); }
  Status CreateFolder(const std::string& path) override { return inner_.CreateFolder(path); }
  Result<std::vector<std::string>> ListFiles(const std::string& folder) override { return inner_.ListFiles(folder); }
  Result<std::unique_ptr<FileLock>> LockFile(const std::string& path) override { return inner_.LockFile(path); }
  Result<std::unique_ptr<FileLock>> ShareLock(const std::string& path) override { return inner_.ShareLock(path); }
  Status SyncFolder(const std::string& path) override { return inner_.SyncFolder(path); }

 private:
  FileSystem& inner_;
};

}  // namespace filekit
