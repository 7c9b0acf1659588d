#include "maker/hit_limit.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace maker {

std::optional<std::int32_t> ParseHitLimit(std::string_view text) {
  // Read the number at the start, as a lenient reader of typed numbers does:
  // blanks and a sign before it, anything after it ignored ("12abc" is 12).
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[at] == '+' || text[at] == '-') {
    negative = text[at] == '-';
    ++at;
  }
  // Only digits or a decimal point may start the number itself (no "inf", no second sign).
  if (at == text.size() || !(std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.')) {
    return std::nullopt;
  }
  double value = 0;
  const char* begin = text.data() + at;
  // from_chars ignores the locale, which the window's toolkit may have set.
  const auto parsed = std::from_chars(begin, text.data() + text.size(), value, std::chars_format::general);
  if (parsed.ec != std::errc() || parsed.ptr == begin) return std::nullopt;
  if (negative) value = -value;
  if (!(value >= 1 && value <= kMaxHitLimit) || std::floor(value) != value) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace maker
