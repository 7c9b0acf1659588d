#pragma once
// A file read and written at byte offsets. The game files are only ever opened
// through a FileSystem, so tests can hand the code an in-memory or failing file.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "gamedata/bytes.h"
#include "gamedata/result.h"

namespace gamedata {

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

enum class OpenMode {
  Read,            // an existing file, read only
  ReadWrite,       // an existing file, never created
  CreateTruncate,  // a new or emptied file (patch files only, never a game file)
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual Result<std::unique_ptr<RandomAccessFile>> Open(const std::string& path, OpenMode mode) = 0;
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  virtual Status Remove(const std::string& path) = 0;
  virtual bool IsFolder(const std::string& path) = 0;
  // Whether the two paths lead to one file: when both exist, by the file
  // itself (a disk that ignores case, a link or ".." give no way round it);
  // otherwise by their written forms made plain.
  virtual bool SameFile(const std::string& a, const std::string& b) = 0;
};

// The machine's own file system.
FileSystem& DiskFileSystem();

// A record of `size` bytes at `offset` must lie wholly inside a file of `length` bytes.
Status CheckRecordInside(const std::string& path, std::int64_t length, std::int64_t offset,
                         std::int64_t size, const char* what, std::int64_t index);

}  // namespace gamedata
