#pragma once
// Files of fixed-size records: record k lies at byte offset k·stride and
// counts only when its whole stride lies inside the file, so a rewritten record
// never meets a torn tail. Every record kind is read and written through here.
// One read stays outside: the maker's loader finds the end of staff.dat's
// players by a marker that may start at any byte, not at a record's start, so
// it scans that file as bytes in blocks of kRecordBlockBytes and cuts the
// records out of what it has read.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "filekit/random_access_file.h"
#include "gamedata/bytes.h"

namespace gamedata {

struct RecordKind {
  const char* name;     // as errors name one record: "Club record"
  std::int64_t stride;  // bytes from one record to the next
};

// Whether record `index` lies wholly inside a file of `length` bytes.
inline bool HoldsRecord(std::int64_t length, std::int64_t stride, std::int64_t index) {
  return index >= 0 && length >= 0 && index < length / stride;
}

filekit::Result<bool> HoldsRecord(filekit::RandomAccessFile& file, std::int64_t stride, std::int64_t index);

// The byte where record `index` starts in the file at `path`, `length` bytes
// long; an error naming the file when the record does not lie wholly inside it.
filekit::Result<std::int64_t> RecordOffset(const std::string& path, std::int64_t length, const RecordKind& kind,
                                           std::int64_t index);

// Reads `out.size()` bytes from the start of record `index`, or writes `bytes`
// there. A record that does not lie wholly inside the file is an error naming
// the file, and nothing is read or written.
filekit::Status ReadRecord(filekit::RandomAccessFile& file, const RecordKind& kind, std::int64_t index,
                           std::span<Byte> out);
filekit::Status WriteRecord(filekit::RandomAccessFile& file, const RecordKind& kind, std::int64_t index,
                            std::span<const Byte> bytes);

// Many records are read in blocks of this many bytes through one reused
// buffer: one read per half megabyte instead of one per record.
inline constexpr std::int64_t kRecordBlockBytes = 500000;

// Whether records first to first + count - 1 all lie inside the file; when
// not, the error names the last one as ReadRecord would.
filekit::Status CheckRecordRun(filekit::RandomAccessFile& file, const RecordKind& kind, std::int64_t first,
                               std::int64_t count);

// Calls onRecord(bytes) with the `kind.stride` bytes of each of records first
// to first + count - 1, in order, reading kRecordBlockBytes at a time. Records
// outside the file are an error before anything is read.
template <class OnRecord>
filekit::Status ReadRecordRun(filekit::RandomAccessFile& file, const RecordKind& kind, std::int64_t first,
                              std::int64_t count, OnRecord onRecord) {
  if (auto inside = CheckRecordRun(file, kind, first, count); !inside) return inside;
  const std::int64_t stride = kind.stride;
  const std::int64_t perBlock = std::max<std::int64_t>(1, kRecordBlockBytes / stride);
  std::vector<Byte> block(static_cast<std::size_t>(std::min(count, perBlock) * stride));
  for (std::int64_t done = 0; done < count;) {
    const std::int64_t n = std::min(perBlock, count - done);
    const auto bytes = std::span(block).first(static_cast<std::size_t>(n * stride));
    if (auto read = file.ReadAt((first + done) * stride, bytes); !read) return read;
    for (std::int64_t j = 0; j < n; ++j) {
      onRecord(bytes.subspan(static_cast<std::size_t>(j * stride), static_cast<std::size_t>(stride)));
    }
    done += n;
  }
  return filekit::Ok();
}

// Reads the first `Size` bytes of record `index` and hands them to `decode`.
template <std::size_t Size, class Decode>
auto ReadDecodedRecord(filekit::RandomAccessFile& file, const RecordKind& kind, std::int64_t index, Decode decode)
    -> filekit::Result<decltype(decode(std::declval<const std::array<Byte, Size>&>()))> {
  std::array<Byte, Size> bytes{};
  if (auto read = ReadRecord(file, kind, index, bytes); !read) return read.error();
  return decode(bytes);
}

}  // namespace gamedata
