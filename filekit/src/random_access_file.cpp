/*
 * Reads a whole open file by sizing a buffer from Length and making one ReadAt from byte zero.
 */
#include "filekit/random_access_file.h"

namespace filekit {

Result<std::vector<Byte>> ReadWholeFile(RandomAccessFile& file) {
  auto length = file.Length();
  if (!length) return length.error();
  std::vector<Byte> bytes(static_cast<std::size_t>(*length));
  if (auto read = file.ReadAt(0, bytes); !read) return read.error();
  return bytes;
}

}  // namespace filekit
