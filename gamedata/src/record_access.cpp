/*
 * Maps record indexes to byte offsets and reads or writes whole records, refusing any index that
 * HoldsRecord rejects for the file's length. The anonymous RecordOffset asks the file for its
 * length and then hands off to the public RecordOffset. Because of this, each read, write and run
 * check tests bounds against the length at the moment of the call.
 */
#include "gamedata/record_access.h"

#include <string>

namespace gamedata {
namespace {

// The byte offset of record `index`, once it is known to lie inside the file.
filekit::Result<std::int64_t> RecordOffset(filekit::RandomAccessFile& file, const RecordKind& kind,
                                           std::int64_t index) {
  auto length = file.Length();
  if (!length) return length.error();
  return RecordOffset(file.Path(), *length, kind, index);
}

}  // namespace

filekit::Result<std::int64_t> RecordOffset(const std::string& path, std::int64_t length, const RecordKind& kind,
                                           std::int64_t index) {
  if (!HoldsRecord(length, kind.stride, index)) {
    return filekit::FileError{path, std::string(kind.name) + " " + std::to_string(index) + " lies outside the file (" +
                                        std::to_string(length) + " bytes long)"};
  }
  // The offset is the index times the stride, so stride 40 and index 3 give byte 120.
  return index * kind.stride;
}

filekit::Result<bool> HoldsRecord(filekit::RandomAccessFile& file, std::int64_t stride, std::int64_t index) {
  auto length = file.Length();
  if (!length) return length.error();
  return HoldsRecord(*length, stride, index);
}

filekit::Status CheckRecordRun(filekit::RandomAccessFile& file, const RecordKind& kind, std::int64_t first,
                               std::int64_t count) {
  // Only the run's first and last records are checked. A count of zero or less passes without
  // touching the file.
  if (count <= 0) return filekit::Ok();
  if (auto start = RecordOffset(file, kind, first); !start) return start.error();
  if (auto last = RecordOffset(file, kind, first + count - 1); !last) return last.error();
  return filekit::Ok();
}

filekit::Status ReadRecord(filekit::RandomAccessFile& file, const RecordKind& kind, std::int64_t index,
                           std::span<Byte> out) {
  auto offset = RecordOffset(file, kind, index);
  if (!offset) return offset.error();
  // The size of out, not kind.stride, decides how many bytes ReadAt fills.
  return file.ReadAt(*offset, out);
}

filekit::Status WriteRecord(filekit::RandomAccessFile& file, const RecordKind& kind, std::int64_t index,
                            std::span<const Byte> bytes) {
  auto offset = RecordOffset(file, kind, index);
  if (!offset) return offset.error();
  return file.WriteAt(*offset, bytes);
}

}  // namespace gamedata
