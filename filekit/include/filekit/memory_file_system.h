#pragma once
// Files and folders held in memory: a dry run works on copies of the game
// files, and tests and fuzzers build small files without touching the disk.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "filekit/file_system.h"

namespace filekit {

// A file's bytes in memory. Handles opened on the same bytes share them, so a
// write through one is seen through every other, as on a disk.
class MemoryFile final : public RandomAccessFile {
 public:
  MemoryFile(std::string path, std::vector<Byte> bytes)
      : path_(std::move(path)), bytes_(std::make_shared<std::vector<Byte>>(std::move(bytes))) {}
  // A handle on bytes that other handles share.
  static std::unique_ptr<MemoryFile> Sharing(std::string path, std::shared_ptr<std::vector<Byte>> bytes);

  const std::string& Path() const override { return path_; }
  Result<std::int64_t> Length() override { return static_cast<std::int64_t>(bytes_->size()); }
  Status ReadAt(std::int64_t offset, std::span<Byte> out) override;
  // Writes inside the file or straight at its end; a gap is refused.
  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override;
  Status Flush() override { return Ok(); }

  const std::vector<Byte>& Bytes() const { return *bytes_; }

 private:
  std::string path_;
  std::shared_ptr<std::vector<Byte>> bytes_;
};

// Paths are plain strings: "a/b" lies in folder "a" only when "a" was added or
// created as a folder. Errors read as the disk's do.
class MemoryFileSystem final : public FileSystem {
 public:
  void AddFile(const std::string& path, std::vector<Byte> bytes);
  void AddFolder(const std::string& path) { folders_.insert(path); }

  // A file's bytes, or null when there is no such file.
  const std::vector<Byte>* Find(const std::string& path) const;
  // A file's bytes; the file must exist.
  const std::vector<Byte>& BytesOf(const std::string& path) const { return *files_.at(path); }
  // Every file with its bytes, by path: to show what changed.
  std::map<std::string, std::vector<Byte>> Snapshot() const;

  Result<std::unique_ptr<RandomAccessFile>> Open(const std::string& path, OpenMode mode) override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status Remove(const std::string& path) override;
  bool IsFolder(const std::string& path) override { return folders_.contains(path); }
  // By the written forms made plain: memory has no links.
  bool SameFile(const std::string& a, const std::string& b) override;
  Status CreateFolder(const std::string& path) override;
  Result<std::vector<std::string>> ListFiles(const std::string& folder) override;
  // A lock file is created like any other; the lock itself lives in memory.
  Result<std::unique_ptr<FileLock>> LockFile(const std::string& path) override;
  Result<std::unique_ptr<FileLock>> ShareLock(const std::string& path) override;
  // Memory keeps every name at once.
  Status SyncFolder(const std::string&) override { return Ok(); }

  // Holders of each lock file: -1 for one exclusive holder, else how many share it.
  using LockHolders = std::map<std::string, int>;

 private:
  Result<std::unique_ptr<FileLock>> Lock(const std::string& path, bool exclusive);

  std::map<std::string, std::shared_ptr<std::vector<Byte>>> files_;
  std::set<std::string> folders_;
  std::shared_ptr<LockHolders> locked_ = std::make_shared<LockHolders>();
};

}  // namespace filekit
