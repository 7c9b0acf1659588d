/*
 * Opens a path read-only through any FileSystem, then reads all its bytes.
 */
#include "filekit/file_system.h"

namespace filekit {

Result<std::vector<Byte>> ReadWholeFile(FileSystem& fs, const std::string& path) {
  auto file = fs.Open(path, OpenMode::Read);
  if (!file) return file.error();
  return ReadWholeFile(**file);
}

}  // namespace filekit
