#pragma once
// A game folder held in memory for the fuzz targets. Its files are
// BoundedFiles, so a stray read or write crashes the run; creating, renaming or
// removing a file crashes it too, as neither program may do that to a game.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "bounded_file.h"

namespace fuzz {

class MemoryFileSystem final : public gamedata::FileSystem {
 public:
  // `writes`: the records a file opened for writing may take; none means it is never written.
  void AddFile(const std::string& path, Bytes bytes, std::optional<RecordShape> writes = std::nullopt) {
    files_[path] = {std::make_shared<Bytes>(std::move(bytes)), writes};
  }
  void AddFolder(const std::string& path) { folders_.insert(path); }

  const Bytes& BytesOf(const std::string& path) const { return *files_.at(path).bytes; }

  gamedata::Result<std::unique_ptr<gamedata::RandomAccessFile>> Open(const std::string& path,
                                                                     gamedata::OpenMode mode) override {
    FuzzCheck(mode != gamedata::OpenMode::CreateTruncate, "no file is created");
    const auto found = files_.find(path);
    if (found == files_.end()) return gamedata::FileError{path, "does not exist"};
    const auto& file = found->second;
    const auto writes = mode == gamedata::OpenMode::Read ? std::nullopt : file.writes;
    return std::unique_ptr<gamedata::RandomAccessFile>(std::make_unique<BoundedFile>(path, file.bytes, writes));
  }
  gamedata::Status Rename(const std::string&, const std::string&) override {
    FuzzCheck(false, "no file is renamed");
    return gamedata::Ok();
  }
  gamedata::Status Remove(const std::string&) override {
    FuzzCheck(false, "no file is removed");
    return gamedata::Ok();
  }
  bool IsFolder(const std::string& path) override { return folders_.contains(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return a == b; }

 private:
  struct File {
    std::shared_ptr<Bytes> bytes;
    std::optional<RecordShape> writes;
  };
  std::map<std::string, File> files_;
  std::set<std::string> folders_;
};

}  // namespace fuzz
