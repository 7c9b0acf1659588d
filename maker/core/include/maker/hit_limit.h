#pragma once
// The player search's hit limit, as typed into its box.

#include <cstdint>
#include <optional>
#include <string_view>

namespace maker {

inline constexpr std::int32_t kMaxHitLimit = 32767;

// The hit limit that `text` holds: the number at its start (blanks and a sign
// before it, a decimal part or an exponent allowed), when that is a whole
// number from 1 to 32767.
std::optional<std::int32_t> ParseHitLimit(std::string_view text);

}  // namespace maker
