#pragma once
// A file system over another one that counts the flushes to disk made through
// it: how many times a run waits for the disk. It can also keep them from the
// disk, so that a run's time is its own work without those waits.

#include <memory>
#include <string>
#include <vector>

#include "filekit/file_system.h"

namespace bench {

enum class FlushMode {
  Wait,       // flushes and folder syncs go on to the disk and are waited for
  CountOnly,  // they are counted and go no further: the bytes stay in the page cache
};

class FlushCounter final : public filekit::FileSystem {
 public:
  explicit FlushCounter(filekit::FileSystem& inner, FlushMode mode = FlushMode::Wait) : inner_(inner), mode_(mode) {}

  int Flushes() const { return flushes_; }

  filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> Open(const std::string& path,
                                                                   filekit::OpenMode mode) override;
  filekit::Status Rename(const std::string& from, const std::string& to) override { return inner_.Rename(from, to); }
  filekit::Status Remove(const std::string& path) override { return inner_.Remove(path); }
  bool IsFolder(const std::string& path) override { return inner_.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return inner_.SameFile(a, b); }
  filekit::Status CreateFolder(const std::string& path) override { return inner_.CreateFolder(path); }
  filekit::Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return inner_.ListFiles(folder);
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> LockFile(const std::string& path) override {
    return inner_.LockFile(path);
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> ShareLock(const std::string& path) override {
    return inner_.ShareLock(path);
  }
  // A folder's sync waits for the disk as a file's flush does.
  filekit::Status SyncFolder(const std::string& path) override {
    ++flushes_;
    return mode_ == FlushMode::Wait ? inner_.SyncFolder(path) : filekit::Ok();
  }

 private:
  filekit::FileSystem& inner_;
  FlushMode mode_;
  int flushes_ = 0;
};

}  // namespace bench
