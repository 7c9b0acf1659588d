#pragma once
// The disk as a game on a FAT or NTFS disk sees it: a name finds the file or
// folder whose name differs from it only in the case of ASCII letters, so
// "data/CLUB.DAT" is the game's "data/club.dat". A name that finds nothing
// keeps its spelling, and a new file is created as spelled.

#include <string>

#include "filekit/file_system.h"

namespace testsupport {

class CaseFoldingFileSystem final : public filekit::FileSystem {
 public:
  explicit CaseFoldingFileSystem(filekit::FileSystem& inner) : inner_(inner) {}

  filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> Open(const std::string& path,
                                                                   filekit::OpenMode mode) override {
    return inner_.Open(Found(path), mode);
  }
  filekit::Status Rename(const std::string& from, const std::string& to) override {
    return inner_.Rename(Found(from), Found(to));
  }
  filekit::Status Remove(const std::string& path) override { return inner_.Remove(Found(path)); }
  bool IsFolder(const std::string& path) override { return inner_.IsFolder(Found(path)); }
  filekit::Status CreateFolder(const std::string& path) override { return inner_.CreateFolder(Found(path)); }
  bool SameFile(const std::string& a, const std::string& b) override { return inner_.SameFile(Found(a), Found(b)); }
  filekit::Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return inner_.ListFiles(Found(folder));
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> LockFile(const std::string& path) override {
    return inner_.LockFile(Found(path));
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> ShareLock(const std::string& path) override {
    return inner_.ShareLock(Found(path));
  }
  filekit::Status SyncFolder(const std::string& path) override { return inner_.SyncFolder(Found(path)); }

  // The path that the disk below holds for `path`.
  static std::string Found(const std::string& path);

 private:
  filekit::FileSystem& inner_;
};

}  // namespace testsupport
