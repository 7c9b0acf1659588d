#pragma once
// Decorators over the in-memory files that crash the fuzz run on any read
// outside a file's bytes and on any write, creation, rename or removal that is
// not allowed, where the in-memory file system alone would only return an
// error that the code under test might swallow.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "gamedata/files/memory_file_system.h"

namespace fuzz {

using Bytes = std::vector<gamedata::Byte>;

// The only writes a game file may take: whole records of `size` bytes at
// multiples of `stride`, wholly inside the file.
struct RecordShape {
  std::int64_t stride = 0;
  std::int64_t size = 0;
};

class BoundedFile final : public gamedata::RandomAccessFile {
 public:
  // Without `writes` the file is only read: a write or a flush crashes.
  BoundedFile(std::unique_ptr<gamedata::RandomAccessFile> inner, std::optional<RecordShape> writes = std::nullopt)
      : inner_(std::move(inner)), writes_(writes) {}
  BoundedFile(std::string path, Bytes bytes)
      : BoundedFile(std::make_unique<gamedata::MemoryFile>(std::move(path), std::move(bytes))) {}

  const std::string& Path() const override { return inner_->Path(); }
  gamedata::Result<std::int64_t> Length() override { return inner_->Length(); }

  gamedata::Status ReadAt(std::int64_t offset, std::span<gamedata::Byte> out) override {
    FuzzCheck(Inside(offset, static_cast<std::int64_t>(out.size())), "no read outside the file");
    return inner_->ReadAt(offset, out);
  }

  gamedata::Status WriteAt(std::int64_t offset, std::span<const gamedata::Byte> data) override {
    FuzzCheck(writes_.has_value(), "a file opened for reading is never written");
    const auto size = static_cast<std::int64_t>(data.size());
    FuzzCheck(offset % writes_->stride == 0 && size == writes_->size && Inside(offset, size),
              "a write is one whole record inside the file");
    return inner_->WriteAt(offset, data);
  }

  gamedata::Status Flush() override {
    FuzzCheck(writes_.has_value(), "a file opened for reading is never flushed");
    return inner_->Flush();
  }

 private:
  bool Inside(std::int64_t offset, std::int64_t size) {
    auto length = inner_->Length();
    FuzzCheck(length.ok(), "an in-memory file always knows its length");
    return offset >= 0 && offset <= *length && *length - offset >= size;
  }

  std::unique_ptr<gamedata::RandomAccessFile> inner_;
  std::optional<RecordShape> writes_;
};

// A game folder held in memory whose files are BoundedFiles; creating,
// renaming or removing a file or folder crashes the run, as neither program
// may do that to a game.
class BoundedFileSystem final : public gamedata::FileSystem {
 public:
  // `writes`: the records a file opened for writing may take; none means it is never written.
  void AddFile(const std::string& path, Bytes bytes, std::optional<RecordShape> writes = std::nullopt) {
    files_.AddFile(path, std::move(bytes));
    if (writes) writes_[path] = *writes;
  }
  void AddFolder(const std::string& path) { files_.AddFolder(path); }

  const Bytes& BytesOf(const std::string& path) const { return files_.BytesOf(path); }

  gamedata::Result<std::unique_ptr<gamedata::RandomAccessFile>> Open(const std::string& path,
                                                                     gamedata::OpenMode mode) override {
    FuzzCheck(mode != gamedata::OpenMode::CreateTruncate, "no file is created");
    auto file = files_.Open(path, mode);
    if (!file) return file.error();
    const auto shape = writes_.find(path);
    const auto writes = mode == gamedata::OpenMode::Read || shape == writes_.end()
                            ? std::nullopt
                            : std::optional<RecordShape>(shape->second);
    return std::unique_ptr<gamedata::RandomAccessFile>(std::make_unique<BoundedFile>(std::move(*file), writes));
  }
  gamedata::Status Rename(const std::string&, const std::string&) override {
    FuzzCheck(false, "no file is renamed");
    return gamedata::Ok();
  }
  gamedata::Status Remove(const std::string&) override {
    FuzzCheck(false, "no file is removed");
    return gamedata::Ok();
  }
  bool IsFolder(const std::string& path) override { return files_.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return files_.SameFile(a, b); }
  gamedata::Status CreateFolder(const std::string&) override {
    FuzzCheck(false, "no folder is created");
    return gamedata::Ok();
  }
  gamedata::Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return files_.ListFiles(folder);
  }
  gamedata::Result<std::unique_ptr<gamedata::FileLock>> LockFile(const std::string& path) override {
    FuzzCheck(false, "no file is locked");
    return gamedata::FileError{path, "is never locked"};
  }

 private:
  gamedata::MemoryFileSystem files_;
  std::map<std::string, RecordShape> writes_;
};

}  // namespace fuzz
