/*
 * Serves a file from a byte vector held in memory, and reads a whole file from any FileSystem into
 * such a vector.
 */
#include "gamedata/memory_file.h"

#include <algorithm>

namespace gamedata {

Status MemoryFile::ReadAt(std::int64_t offset, std::span<Byte> out) {
  const auto length = static_cast<std::int64_t>(bytes_.size());
  // The read must fit wholly, and the offset is checked against both ends first. With 10 bytes,
  // reading 4 at offset 8 fails, because only 2 remain.
  if (offset < 0 || offset > length || length - offset < static_cast<std::int64_t>(out.size())) {
    return FileError{path_, "ends too early: " + std::to_string(out.size()) + " bytes at byte " +
                                std::to_string(offset) + " could not be read"};
  }
  std::copy_n(bytes_.begin() + offset, out.size(), out.begin());
  return Ok();
}

Status MemoryFile::WriteAt(std::int64_t offset, std::span<const Byte> data) {
  const auto length = static_cast<std::int64_t>(bytes_.size());
  // An offset equal to the length appends; any offset past it would leave a gap, so it is refused.
  if (offset < 0 || offset > length) {
    return FileError{path_, "cannot be written at byte " + std::to_string(offset) + ": beyond its end"};
  }
  const auto end = static_cast<std::size_t>(offset) + data.size();
  // The vector grows to the write's end: with a length of 10, writing 4 bytes at offset 8 gives a
  // length of 12.
  if (end > bytes_.size()) bytes_.resize(end);
  std::copy(data.begin(), data.end(), bytes_.begin() + offset);
  return Ok();
}

Result<std::vector<Byte>> ReadWholeFile(FileSystem& fs, const std::string& path) {
  auto file = fs.Open(path, OpenMode::Read);
  if (!file) return file.error();
  auto length = (*file)->Length();
  if (!length) return length.error();
  // The length sizes the buffer, and ReadAt must fill it or fail, so a file that shrinks in
  // between yields an error, never short data.
  std::vector<Byte> bytes(static_cast<std::size_t>(*length));
  if (auto read = (*file)->ReadAt(0, bytes); !read) return read.error();
  return bytes;
}

}  // namespace gamedata
