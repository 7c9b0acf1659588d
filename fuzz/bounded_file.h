#pragma once
// A file held in memory that crashes the fuzz run on any read outside its bytes
// and on any write, where a plain MemoryFile would only return an error that the
// code under test might swallow.

#include <string>
#include <vector>

#include "fuzz_target.h"
#include "gamedata/memory_file.h"

namespace fuzz {

class ReadOnlyBoundedFile final : public gamedata::RandomAccessFile {
 public:
  ReadOnlyBoundedFile(std::string path, std::vector<gamedata::Byte> bytes)
      : file_(std::move(path), std::move(bytes)) {}

  const std::string& Path() const override { return file_.Path(); }
  gamedata::Result<std::int64_t> Length() override { return file_.Length(); }

  gamedata::Status ReadAt(std::int64_t offset, std::span<gamedata::Byte> out) override {
    const auto length = static_cast<std::int64_t>(file_.Bytes().size());
    FuzzCheck(offset >= 0 && offset <= length && length - offset >= static_cast<std::int64_t>(out.size()),
              "no read outside the file");
    return file_.ReadAt(offset, out);
  }

  gamedata::Status WriteAt(std::int64_t, std::span<const gamedata::Byte>) override {
    FuzzCheck(false, "a reader never writes");
    return gamedata::Ok();
  }

  gamedata::Status Flush() override {
    FuzzCheck(false, "a reader never flushes");
    return gamedata::Ok();
  }

 private:
  gamedata::MemoryFile file_;
};

}  // namespace fuzz
