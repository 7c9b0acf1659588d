#pragma once
// rosterpatch's command line: which command, on what, with which options.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rosterpatch {

struct Arguments {
  std::string command;  // show, check, apply, clubs, players or make
  std::string file;     // the patch (show, check, apply, make)
  std::optional<std::string> game;
  std::string clubText;  // clubs: the text a club's name holds (UTF-8)
  // players: the criteria (UTF-8), empty when not given, and the limit.
  std::string first, second, common, club;
  std::optional<std::int32_t> limit;
  bool tsv = false;
  std::vector<std::string> moves;   // make: each STAFF:CLUB, in order
  std::optional<std::string> from;  // make: the transfer list file
};

struct ParsedCommandLine {
  std::optional<Arguments> arguments;
  bool help = false;
  std::string problem;  // wrong usage, when not empty
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace rosterpatch
