#pragma once
// The parts of a program's --help that are made from its declarations: the
// usage lines, the list of options and the exit-status paragraph.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace consolekit {

// One line of the list of options: "--game DIR" and what it does.
struct OptionHelp {
  std::string label;
  std::string_view help;
};

inline constexpr std::string_view kHelpLabel = "-h, --help";
inline constexpr std::string_view kHelpHelp = "shows this help";

// The list of options, each label indented by two blanks and each text in one
// column (two blanks after the widest label, but no nearer than column 15),
// its words filled into lines of at most kOptionsWidth.
inline constexpr std::size_t kOptionsWidth = 79;
std::string OptionsList(std::span<const OptionHelp> options);

// The usage of `program` (as "make_demo_game" or "rosterpatch show") with the
// words given, without the "usage: " before it: a line that would be longer
// than kUsageWidth with that before it goes on in the next, indented below the
// first word after the program.
inline constexpr std::size_t kUsageWidth = 83;
std::string UsageLines(std::string_view program, std::span<const std::string> words);

// "usage: " before the first of `lines`, its width of blanks before the others.
std::string UsagePrefixed(std::string_view lines, bool first);

// What an exit status tells. A line feed in `meaning` breaks the line there
// (at its end: after its ";"); elsewhere the paragraph breaks where a word
// would pass kParagraphWidth.
struct ExitStatus {
  int code;
  std::string_view meaning;
};

inline constexpr ExitStatus kWrongUsage{64, "wrong usage"};

inline constexpr std::size_t kParagraphWidth = 78;

// "Exit status: 0 written; 3 nothing written; 64 wrong usage.", `after` added
// behind it, as a paragraph that ends in a line feed.
std::string ExitStatusParagraph(std::span<const ExitStatus> statuses, std::string_view after = "");

}  // namespace consolekit
