#pragma once
// Reading a fuzz input: little-endian numbers read byte by byte (apart from the
// library's helpers, so that the checks do not share its faults) and the
// cutting of one input into the files of a game folder.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "gamedata/bytes.h"

namespace fuzz {

inline std::int32_t Int32At(std::span<const gamedata::Byte> bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) value = value << 8 | bytes[offset + i];
  return static_cast<std::int32_t>(value);
}

inline void PutInt32At(std::span<gamedata::Byte> bytes, std::size_t offset, std::int32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<gamedata::Byte>(static_cast<std::uint32_t>(value) >> (8 * i));
}

// Takes byte runs off the front of an input: each is announced by its length,
// two bytes little-endian, and cut short where the input ends.
class InputCutter {
 public:
  explicit InputCutter(std::span<const gamedata::Byte> input) : rest_(input) {}

  std::vector<gamedata::Byte> Next() {
    std::size_t length = 0;
    for (std::size_t i = 0; i < 2 && !rest_.empty(); ++i) {
      length |= static_cast<std::size_t>(rest_.front()) << (8 * i);
      rest_ = rest_.subspan(1);
    }
    const auto run = rest_.first(std::min(length, rest_.size()));
    rest_ = rest_.subspan(run.size());
    return {run.begin(), run.end()};
  }
  gamedata::Byte NextByte() {
    if (rest_.empty()) return 0;
    const gamedata::Byte byte = rest_.front();
    rest_ = rest_.subspan(1);
    return byte;
  }
  // Whatever is left, unannounced.
  std::vector<gamedata::Byte> Rest() const { return {rest_.begin(), rest_.end()}; }

 private:
  std::span<const gamedata::Byte> rest_;
};

}  // namespace fuzz
