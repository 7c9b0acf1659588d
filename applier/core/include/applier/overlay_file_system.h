#pragma once
// A copy-on-open view of another file system: a file opened through it is read
// whole into memory once, and every later open sees the copy with the changes
// made to it. The real files are never written, so a patch can be tried on
// them first.

#include <map>
#include <memory>
#include <string>

#include "gamedata/records.h"

namespace applier {

class OverlayFileSystem final : public gamedata::FileSystem {
 public:
  explicit OverlayFileSystem(gamedata::FileSystem& base) : base_(base) {}

  // Read and ReadWrite open the real file in the same mode first, so a file
  // that could not be written is refused here as well. Creating, renaming and
  // removing are refused.
  gamedata::Result<std::unique_ptr<gamedata::RandomAccessFile>> Open(const std::string& path,
                                                                     gamedata::OpenMode mode) override;
  gamedata::Status Rename(const std::string& from, const std::string& to) override;
  gamedata::Status Remove(const std::string& path) override;
  bool IsFolder(const std::string& path) override { return base_.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return base_.SameFile(a, b); }

  // The overlay's copy of a file opened before, or null.
  const gamedata::MemoryFile* Copy(const std::string& path) const;

 private:
  gamedata::FileSystem& base_;
  std::map<std::string, std::shared_ptr<gamedata::MemoryFile>> copies_;
};

}  // namespace applier
