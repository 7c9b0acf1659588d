#pragma once
// rosterpatch's command line: which command, on what, with which options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rosterpatch {

struct Command;

struct Arguments {
  std::string command;  // its name
  std::string file;     // the patch (show, check, apply, make), the patch to write (diff)
  std::optional<std::string> game;
  std::string clubText;  // clubs: the text a club's name holds (UTF-8)
  // players: the criteria (UTF-8), empty when not given, and the limit.
  std::string first, second, common, club;
  std::optional<std::string> limitText;  // players: --limit as given
  std::optional<std::int32_t> limit;     // players: --limit, once checked
  bool tsv = false;
  std::vector<std::string> moves;  // make: each STAFF:CLUB, in order
  std::vector<std::string> from;   // make: the transfer list file, once
  std::string before, after;       // diff: the two game folders
  bool exact = false;              // diff: slot order counts
};

struct ParsedCommandLine {
  enum class Ask { Run, Overview, CommandHelp, Version, WrongUsage };
  Ask ask = Ask::WrongUsage;
  const Command* command = nullptr;  // the command given, if any
  Arguments arguments;
  std::string problem;  // what is wrong, in words (WrongUsage)
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace rosterpatch
