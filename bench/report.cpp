/*
 * Prints the benchmark table and flushes after each line, so rows show while later measurements
 * run. Checked counts each unmet target in failures_, which AllMet reads.
 */
#include "report.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace bench {
namespace {

void Row(std::string_view what, std::string_view value, std::string_view compared, std::string_view verdict) {
  // A string_view need not end in a null, so each field is printed with its size as precision. The
  // first column is padded and cut at 46 characters.
  std::printf("%-46.*s %12.*s  %-24.*s %.*s\n", static_cast<int>(what.size()), what.data(),
              static_cast<int>(value.size()), value.data(), static_cast<int>(compared.size()), compared.data(),
              static_cast<int>(verdict.size()), verdict.data());
  std::fflush(stdout);
}

}  // namespace

std::string Text(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  // vsnprintf uses up a va_list, so the second pass needs a copy. The first pass measures the
  // length with a null buffer, and the second fills length plus one bytes.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, again);
  va_end(again);
  return std::string(buffer.data());
}

void Report::Heading(std::string_view text) {
  std::printf("\n%.*s\n", static_cast<int>(text.size()), text.data());
  std::fflush(stdout);
}

void Report::Figure(std::string_view what, std::string_view value, std::string_view compared) {
  Row(what, value, compared, "");
}

void Report::Checked(std::string_view what, std::string_view value, std::string_view compared, std::string_view target,
                     bool met) {
  if (!met) ++failures_;
  Row(what, value, compared,
      Text("%s  target %.*s", met ? "PASS" : "FAIL", static_cast<int>(target.size()), target.data()));
}

}  // namespace bench
