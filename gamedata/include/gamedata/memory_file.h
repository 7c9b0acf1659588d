#pragma once
// A file held in memory: a dry run works on copies of the game files, and tests
// build small files without touching the disk.

#include <string>
#include <vector>

#include "gamedata/random_access_file.h"

namespace gamedata {

class MemoryFile final : public RandomAccessFile {
 public:
  MemoryFile(std::string path, std::vector<Byte> bytes)
      : path_(std::move(path)), bytes_(std::move(bytes)) {}

  const std::string& Path() const override { return path_; }
  Result<std::int64_t> Length() override { return static_cast<std::int64_t>(bytes_.size()); }
  Status ReadAt(std::int64_t offset, std::span<Byte> out) override;
  // Writes inside the file or straight at its end; a gap is refused.
  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override;
  Status Flush() override { return Ok(); }

  const std::vector<Byte>& Bytes() const { return bytes_; }

 private:
  std::string path_;
  std::vector<Byte> bytes_;
};

// Reads a whole file into memory.
Result<std::vector<Byte>> ReadWholeFile(FileSystem& fs, const std::string& path);

}  // namespace gamedata
