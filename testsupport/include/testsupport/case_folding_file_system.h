#pragma once
// The disk as a game on a FAT or NTFS disk sees it: a name finds the file or
// folder whose name differs from it only in the case of ASCII letters, so
// "data/CLUB.DAT" is the game's "data/club.dat". A name that finds nothing
// keeps its spelling, and a new file is created as spelled.

#include <string>

#include "gamedata/records.h"

namespace testsupport {

class CaseFoldingFileSystem final : public gamedata::FileSystem {
 public:
  explicit CaseFoldingFileSystem(gamedata::FileSystem& inner) : inner_(inner) {}

  gamedata::Result<std::unique_ptr<gamedata::RandomAccessFile>> Open(const std::string& path,
                                                                     gamedata::OpenMode mode) override {
    return inner_.Open(Found(path), mode);
  }
  gamedata::Status Rename(const std::string& from, const std::string& to) override {
    return inner_.Rename(Found(from), Found(to));
  }
  gamedata::Status Remove(const std::string& path) override { return inner_.Remove(Found(path)); }
  bool IsFolder(const std::string& path) override { return inner_.IsFolder(Found(path)); }
  gamedata::Status CreateFolder(const std::string& path) override { return inner_.CreateFolder(Found(path)); }
  bool SameFile(const std::string& a, const std::string& b) override { return inner_.SameFile(Found(a), Found(b)); }
  gamedata::Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return inner_.ListFiles(Found(folder));
  }
  gamedata::Result<std::unique_ptr<gamedata::FileLock>> LockFile(const std::string& path) override {
    return inner_.LockFile(Found(path));
  }

  // The path that the disk below holds for `path`.
  static std::string Found(const std::string& path);

 private:
  gamedata::FileSystem& inner_;
};

}  // namespace testsupport
