#pragma once
// A dry run over the real files that keeps only what the run writes: reads go
// to the real file with the run's own writes laid over them, and nothing ever
// reaches the disk. Unlike a whole-file copy it costs nothing for the records
// a run leaves alone, and it tells exactly which bytes the run would write.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "filekit/file_system.h"
#include "gamedata/records.h"

namespace applier {

// The bytes written at each offset of one file; no two ranges overlap.
using WrittenRanges = std::map<std::int64_t, std::vector<gamedata::Byte>>;

class DryRunFileSystem final : public filekit::FileSystem {
 public:
  explicit DryRunFileSystem(filekit::FileSystem& base) : base_(base) {}

  // Opens the real file in the same mode, so a file that could not be written
  // is refused here as well. Creating, renaming, removing and locking are refused.
  filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> Open(const std::string& path,
                                                                   filekit::OpenMode mode) override;
  filekit::Status Rename(const std::string& from, const std::string& to) override;
  filekit::Status Remove(const std::string& path) override;
  bool IsFolder(const std::string& path) override { return base_.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return base_.SameFile(a, b); }
  filekit::Status CreateFolder(const std::string& path) override;
  filekit::Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return base_.ListFiles(folder);
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> LockFile(const std::string& path) override;
  filekit::Result<std::unique_ptr<filekit::FileLock>> ShareLock(const std::string& path) override;
  filekit::Status SyncFolder(const std::string& path) override;

  // What the run wrote, by the path it opened the file by.
  const std::map<std::string, std::shared_ptr<WrittenRanges>>& Written() const { return written_; }

 private:
  filekit::FileSystem& base_;
  std::map<std::string, std::shared_ptr<WrittenRanges>> written_;
};

}  // namespace applier
