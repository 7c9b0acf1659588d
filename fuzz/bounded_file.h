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

#include "filekit/memory_file_system.h"
#include "fuzz_target.h"

namespace fuzz {

using Bytes = std::vector<filekit::Byte>;

// The only writes a game file may take: whole records of `size` bytes at
// multiples of `stride`, wholly inside the file.
struct RecordShape {
  std::int64_t stride = 0;
  std::int64_t size = 0;
};

class BoundedFile final : public filekit::RandomAccessFile {
 public:
  // Without `writes` the file is only read: a write or a flush crashes.
  BoundedFile(std::unique_ptr<filekit::RandomAccessFile> inner, std::optional<RecordShape> writes = std::nullopt)
      : inner_(std::move(inner)), writes_(writes) {}
  BoundedFile(std::string path, Bytes bytes)
      : BoundedFile(std::make_unique<filekit::MemoryFile>(std::move(path), std::move(bytes))) {}

  const std::string& Path() const override { return inner_->Path(); }
  filekit::Result<std::int64_t> Length() override { return inner_->Length(); }

  filekit::Status ReadAt(std::int64_t offset, std::span<filekit::Byte> out) override {
    FuzzCheck(Inside(offset, static_cast<std::int64_t>(out.size())), "no read outside the file");
    return inner_->ReadAt(offset, out);
  }

  filekit::Status WriteAt(std::int64_t offset, std::span<const filekit::Byte> data) override {
    FuzzCheck(writes_.has_value(), "a file opened for reading is never written");
    const auto size = static_cast<std::int64_t>(data.size());
    FuzzCheck(offset % writes_->stride == 0 && size == writes_->size && Inside(offset, size),
              "a write is one whole record inside the file");
    return inner_->WriteAt(offset, data);
  }

  filekit::Status Flush() override {
    FuzzCheck(writes_.has_value(), "a file opened for reading is never flushed");
    return inner_->Flush();
  }

 private:
  bool Inside(std::int64_t offset, std::int64_t size) {
    auto length = inner_->Length();
    FuzzCheck(length.ok(), "an in-memory file always knows its length");
    return offset >= 0 && offset <= *length && *length - offset >= size;
  }

  std::unique_ptr<filekit::RandomAccessFile> inner_;
  std::optional<RecordShape> writes_;
};

// A game folder held in memory whose files are BoundedFiles; creating,
// renaming or removing a file or folder crashes the run, as neither program
// may do that to a game.
class BoundedFileSystem final : public filekit::FileSystem {
 public:
  // `writes`: the records a file opened for writing may take; none means it is never written.
  void AddFile(const std::string& path, Bytes bytes, std::optional<RecordShape> writes = std::nullopt) {
    files_.AddFile(path, std::move(bytes));
    if (writes) writes_[path] = *writes;
  }
  void AddFolder(const std::string& path) { files_.AddFolder(path); }

  const Bytes& BytesOf(const std::string& path) const { return files_.BytesOf(path); }

  filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> Open(const std::string& path,
                                                                   filekit::OpenMode mode) override {
    FuzzCheck(mode == filekit::OpenMode::Read || mode == filekit::OpenMode::ReadWrite, "no file is created");
    auto file = files_.Open(path, mode);
    if (!file) return file.error();
    const auto shape = writes_.find(path);
    const auto writes = mode == filekit::OpenMode::Read || shape == writes_.end()
                            ? std::nullopt
                            : std::optional<RecordShape>(shape->second);
    return std::unique_ptr<filekit::RandomAccessFile>(std::make_unique<BoundedFile>(std::move(*file), writes));
  }
  filekit::Status Rename(const std::string&, const std::string&) override {
    FuzzCheck(false, "no file is renamed");
    return filekit::Ok();
  }
  filekit::Status Remove(const std::string&) override {
    FuzzCheck(false, "no file is removed");
    return filekit::Ok();
  }
  bool IsFolder(const std::string& path) override { return files_.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return files_.SameFile(a, b); }
  filekit::Status CreateFolder(const std::string&) override {
    FuzzCheck(false, "no folder is created");
    return filekit::Ok();
  }
  filekit::Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return files_.ListFiles(folder);
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> LockFile(const std::string& path) override {
    FuzzCheck(false, "no file is locked");
    return filekit::FileError{path, "is never locked"};
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> ShareLock(const std::string& path) override {
    FuzzCheck(false, "no file is locked");
    return filekit::FileError{path, "is never locked"};
  }
  filekit::Status SyncFolder(const std::string&) override { return filekit::Ok(); }

 private:
  filekit::MemoryFileSystem files_;
  std::map<std::string, RecordShape> writes_;
};

}  // namespace fuzz
