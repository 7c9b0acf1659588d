#include "gamedata/record_access.h"

#include <string>

namespace gamedata {
namespace {

// The byte offset of record `index`, once it is known to lie inside the file.
Result<std::int64_t> RecordOffset(RandomAccessFile& file, const RecordKind& kind, std::int64_t index) {
  auto length = file.Length();
  if (!length) return length.error();
  if (!HoldsRecord(*length, kind.stride, index)) {
    return FileError{file.Path(), std::string(kind.name) + " " + std::to_string(index) + " lies outside the file (" +
                                      std::to_string(*length) + " bytes long)"};
  }
  return index * kind.stride;
}

}  // namespace

Result<bool> HoldsRecord(RandomAccessFile& file, std::int64_t stride, std::int64_t index) {
  auto length = file.Length();
  if (!length) return length.error();
  return HoldsRecord(*length, stride, index);
}

Status ReadRecord(RandomAccessFile& file, const RecordKind& kind, std::int64_t index, std::span<Byte> out) {
  auto offset = RecordOffset(file, kind, index);
  if (!offset) return offset.error();
  return file.ReadAt(*offset, out);
}

Status WriteRecord(RandomAccessFile& file, const RecordKind& kind, std::int64_t index, std::span<const Byte> bytes) {
  auto offset = RecordOffset(file, kind, index);
  if (!offset) return offset.error();
  return file.WriteAt(*offset, bytes);
}

}  // namespace gamedata
