#pragma once
// Little-endian access to fixed places of a byte buffer. Every record codec goes
// through these, so no record is ever read by casting a pointer.

#include <cstddef>
#include <cstdint>
#include <span>

#include "filekit/byte.h"

namespace gamedata {

using filekit::Byte;

inline std::int32_t GetInt32Le(std::span<const Byte> bytes, std::size_t offset) {
  const auto value = static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
                     static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
                     static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
  return static_cast<std::int32_t>(value);
}

inline void PutInt32Le(std::span<Byte> bytes, std::size_t offset, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  bytes[offset] = static_cast<Byte>(bits);
  bytes[offset + 1] = static_cast<Byte>(bits >> 8);
  bytes[offset + 2] = static_cast<Byte>(bits >> 16);
  bytes[offset + 3] = static_cast<Byte>(bits >> 24);
}

}  // namespace gamedata
