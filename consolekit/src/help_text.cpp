/*
 * Lays out help text in fixed widths. Words are filled greedily into lines, option labels share
 * one column with their help wrapped beside it, usage words are wrapped under the program name,
 * and each usage line gets its prefix. UsageLines already counts the prefix that UsagePrefixed
 * adds later, so the two are meant to run in that order.
 */
#include "consolekit/help_text.h"

#include <algorithm>

namespace consolekit {
namespace {

constexpr std::size_t kOptionIndent = 2;
constexpr std::size_t kLabelGap = 2;
constexpr std::size_t kNarrowestColumn = 15;
constexpr std::string_view kUsagePrefix = "usage: ";

// `text`, its words filled into lines of at most `width`; a line feed in it
// ends a line where it stands.
std::string Filled(std::string_view text, std::size_t width) {
  std::string filled;
  std::size_t lineStart = 0;
  const auto breakLine = [&] {
    filled += '\n';
    lineStart = filled.size();
  };
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
    const std::string_view word = text.substr(0, end);
    if (!word.empty()) {
      const bool lineEmpty = filled.size() == lineStart;
      // A word moves to the next line only if it would pass width, and it never leaves a line
      // empty, so a word longer than width stands alone; Filled("ab cd ef", 5) gives "ab
      // cd\nef\n".
      if (!lineEmpty && filled.size() - lineStart + 1 + word.size() > width) breakLine();
      if (filled.size() != lineStart) filled += ' ';
      filled += word;
    }
    if (end < text.size() && text[end] == '\n') breakLine();
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return filled + "\n";
}

}  // namespace

std::string OptionsList(std::span<const OptionHelp> options) {
  std::size_t widest = 0;
  for (const auto& option : options) widest = std::max(widest, option.label.size());
  // The column is two past the widest label and at least 15: a widest label of 10 gives 14, so 15.
  const std::size_t column = std::max(kNarrowestColumn, kOptionIndent + widest + kLabelGap);
  std::string list;
  for (const auto& [label, help] : options) {
    std::string line = std::string(kOptionIndent, ' ') + label;
    line.resize(column, ' ');
    const std::string filled = Filled(help, kOptionsWidth - column);
    // Filled always ends in a line feed, so every find here succeeds; the label goes on the first
    // line and blanks of the column's width on the rest.
    for (std::size_t start = 0; start < filled.size();) {
      const std::size_t end = filled.find('\n', start);
      list += line + filled.substr(start, end - start) + "\n";
      start = end + 1;
      line = std::string(column, ' ');
    }
  }
  return list;
}

std::string UsageLines(std::string_view program, std::span<const std::string> words) {
  std::string lines(program);
  const std::size_t indent = program.size() + 1;
  std::size_t lineStart = 0;
  for (const auto& word : words) {
    // Each line will later carry a 7-character prefix from UsagePrefixed ("usage: " or blanks), so
    // that prefix counts against kUsageWidth too.
    if (kUsagePrefix.size() + lines.size() - lineStart + 1 + word.size() > kUsageWidth) {
      lines += '\n';
      lines.append(indent, ' ');
      // lineStart is set before the indent, so the indent counts toward the new line's length and
      // later words line up under the first word after the program name.
      lineStart = lines.size() - indent;
    } else {
      lines += ' ';
    }
    lines += word;
  }
  return lines;
}

std::string UsagePrefixed(std::string_view lines, bool first) {
  std::string text;
  while (!lines.empty()) {
    const auto end = lines.find('\n');
    text += std::string(first ? kUsagePrefix : "       ") + std::string(lines.substr(0, end)) + "\n";
    first = false;
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
  }
  return text;
}

std::string ExitStatusParagraph(std::span<const ExitStatus> statuses, std::string_view after) {
  std::string text = "Exit status:";
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    std::string_view meaning = statuses[i].meaning;
    const bool breakAfter = meaning.ends_with('\n');  // after its ";"
    if (breakAfter) meaning.remove_suffix(1);
    // Appended piece by piece: g++ 12 at -O3 takes `" " + std::string(...)`
    // for an overlapping copy (-Wrestrict) and would stop a Release build.
    text += ' ';
    text += std::to_string(statuses[i].code);
    text += ' ';
    text += meaning;
    text += i + 1 < statuses.size() ? ";" : ".";
    if (breakAfter) text += '\n';
  }
  if (!after.empty()) {
    text += ' ';
    text += after;
  }
  return Filled(text, kParagraphWidth);
}

}  // namespace consolekit
