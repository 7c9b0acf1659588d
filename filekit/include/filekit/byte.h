#pragma once
// Files hold bytes: one type for them, shared with everything that reads them.

#include <cstdint>

namespace filekit {

using Byte = std::uint8_t;

}  // namespace filekit
