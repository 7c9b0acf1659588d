#pragma once
// Files of fixed-size records: record k lies at byte offset k·stride and
// counts only when its whole stride lies inside the file, so a rewritten record
// never meets a torn tail. Every record kind is read and written through here.

#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "gamedata/files/random_access_file.h"

namespace gamedata {

struct RecordKind {
  const char* name;     // as errors name one record: "Club record"
  std::int64_t stride;  // bytes from one record to the next
};

// Whether record `index` lies wholly inside a file of `length` bytes.
inline bool HoldsRecord(std::int64_t length, std::int64_t stride, std::int64_t index) {
  return index >= 0 && length >= 0 && index < length / stride;
}

Result<bool> HoldsRecord(RandomAccessFile& file, std::int64_t stride, std::int64_t index);

// Reads `out.size()` bytes from the start of record `index`, or writes `bytes`
// there. A record that does not lie wholly inside the file is an error naming
// the file, and nothing is read or written.
Status ReadRecord(RandomAccessFile& file, const RecordKind& kind, std::int64_t index, std::span<Byte> out);
Status WriteRecord(RandomAccessFile& file, const RecordKind& kind, std::int64_t index, std::span<const Byte> bytes);

// Reads the first `Size` bytes of record `index` and hands them to `decode`.
template <std::size_t Size, class Decode>
auto ReadDecodedRecord(RandomAccessFile& file, const RecordKind& kind, std::int64_t index, Decode decode)
    -> Result<decltype(decode(std::declval<const std::array<Byte, Size>&>()))> {
  std::array<Byte, Size> bytes{};
  if (auto read = ReadRecord(file, kind, index, bytes); !read) return read.error();
  return decode(bytes);
}

}  // namespace gamedata
