#pragma once
// A file held in memory that crashes the fuzz run on any read outside its bytes
// and on any write that is not allowed, where a plain MemoryFile would only
// return an error that the code under test might swallow.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_target.h"
#include "gamedata/random_access_file.h"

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
  BoundedFile(std::string path, std::shared_ptr<Bytes> bytes, std::optional<RecordShape> writes = std::nullopt)
      : path_(std::move(path)), bytes_(std::move(bytes)), writes_(writes) {}
  BoundedFile(std::string path, Bytes bytes) : BoundedFile(std::move(path), std::make_shared<Bytes>(std::move(bytes))) {}

  const std::string& Path() const override { return path_; }
  gamedata::Result<std::int64_t> Length() override { return Size(); }

  gamedata::Status ReadAt(std::int64_t offset, std::span<gamedata::Byte> out) override {
    FuzzCheck(Inside(offset, static_cast<std::int64_t>(out.size())), "no read outside the file");
    std::copy_n(bytes_->begin() + offset, out.size(), out.begin());
    return gamedata::Ok();
  }

  gamedata::Status WriteAt(std::int64_t offset, std::span<const gamedata::Byte> data) override {
    FuzzCheck(writes_.has_value(), "a file opened for reading is never written");
    const auto size = static_cast<std::int64_t>(data.size());
    FuzzCheck(offset % writes_->stride == 0 && size == writes_->size && Inside(offset, size),
              "a write is one whole record inside the file");
    std::copy(data.begin(), data.end(), bytes_->begin() + offset);
    return gamedata::Ok();
  }

  gamedata::Status Flush() override {
    FuzzCheck(writes_.has_value(), "a file opened for reading is never flushed");
    return gamedata::Ok();
  }

 private:
  std::int64_t Size() const { return static_cast<std::int64_t>(bytes_->size()); }
  bool Inside(std::int64_t offset, std::int64_t size) const {
    return offset >= 0 && offset <= Size() && Size() - offset >= size;
  }

  std::string path_;
  std::shared_ptr<Bytes> bytes_;
  std::optional<RecordShape> writes_;
};

}  // namespace fuzz
