#pragma once
// A file read and written at byte offsets. Files are only ever opened through a
// FileSystem, so tests can hand the code an in-memory or failing file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "filekit/byte.h"
#include "filekit/result.h"

namespace filekit {

class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;

  virtual const std::string& Path() const = 0;
  virtual Result<std::int64_t> Length() = 0;
  // Fills `out` completely from `offset`, or fails; never hands back part of a read.
  virtual Status ReadAt(std::int64_t offset, std::span<Byte> out) = 0;
  virtual Status WriteAt(std::int64_t offset, std::span<const Byte> data) = 0;
  // Pushes written bytes to the storage device.
  virtual Status Flush() = 0;
};

// Reads a whole file into memory.
Result<std::vector<Byte>> ReadWholeFile(RandomAccessFile& file);

}  // namespace filekit
