#pragma once
// The benchmark's one table: a row per figure, with its comparison and, where
// there is a target, PASS or FAIL.

#include <string>
#include <string_view>

namespace bench {

// printf-style formatting into a string.
std::string Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Report {
 public:
  void Heading(std::string_view text);
  // A figure without a target. `compared` puts it beside something (a ratio, a count).
  void Figure(std::string_view what, std::string_view value, std::string_view compared = "");
  // A figure held against `target`.
  void Checked(std::string_view what, std::string_view value, std::string_view compared, std::string_view target,
               bool met);
  bool AllMet() const { return failures_ == 0; }

 private:
  int failures_ = 0;
};

}  // namespace bench
