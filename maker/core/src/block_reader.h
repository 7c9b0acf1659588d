#pragma once
// Reads a run of fixed-size records in large sequential blocks through one
// reused buffer: one read per half megabyte instead of one per record.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "gamedata/files/random_access_file.h"

namespace maker {

inline constexpr std::int64_t kBlockBytes = 500000;

// Calls onRecord(bytes) for records first to first + count - 1 of `stride`
// bytes each; record k starts at byte stride·k. They must lie inside the file.
template <class OnRecord>
gamedata::Status ReadRecordsInBlocks(gamedata::RandomAccessFile& file, std::int64_t first, std::int64_t count,
                                     std::int64_t stride, OnRecord onRecord) {
  const std::int64_t perBlock = std::max<std::int64_t>(1, kBlockBytes / stride);
  std::vector<gamedata::Byte> block(static_cast<std::size_t>(std::min(count, perBlock) * stride));
  for (std::int64_t done = 0; done < count;) {
    const std::int64_t n = std::min(perBlock, count - done);
    const auto bytes = std::span(block).first(static_cast<std::size_t>(n * stride));
    if (auto read = file.ReadAt((first + done) * stride, bytes); !read) return read;
    for (std::int64_t j = 0; j < n; ++j) {
      onRecord(bytes.subspan(static_cast<std::size_t>(j * stride), static_cast<std::size_t>(stride)));
    }
    done += n;
  }
  return gamedata::Ok();
}

}  // namespace maker
