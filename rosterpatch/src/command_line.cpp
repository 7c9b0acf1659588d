#include "rosterpatch/command_line.h"

#include <charconv>
#include <map>
#include <set>
#include <string_view>

namespace rosterpatch {
namespace {

// The options that take a value, and what a missing value is called.
const std::map<std::string_view, std::string_view> kValueOptions = {
    {"--game", "a folder"}, {"--first", "a name"},   {"--second", "a name"},   {"--common", "a name"},
    {"--club", "a name"},   {"--limit", "a number"}, {"--move", "STAFF:CLUB"}, {"--from", "a file"},
};

// Which options each command takes besides --game and --help.
const std::map<std::string_view, std::set<std::string_view>> kCommandOptions = {
    {"show", {}},
    {"check", {}},
    {"apply", {}},
    {"clubs", {"--tsv"}},
    {"players", {"--first", "--second", "--common", "--club", "--limit", "--tsv"}},
    {"make", {"--move", "--from"}},
};

ParsedCommandLine Wrong(std::string problem) {
  ParsedCommandLine parsed;
  parsed.problem = std::move(problem);
  return parsed;
}

std::optional<std::int32_t> PositiveNumber(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  std::vector<std::string> optionsUsed;
  Arguments a;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || !arg.starts_with('-')) {
      positional.push_back(arg);
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      ParsedCommandLine help;
      help.help = true;
      return help;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    optionsUsed.push_back(arg);
    if (arg == "--tsv") {
      a.tsv = true;
      continue;
    }
    const auto option = kValueOptions.find(arg);
    if (option == kValueOptions.end()) return Wrong("unknown option " + arg);
    if (i + 1 >= args.size()) return Wrong(arg + " needs " + std::string(option->second));
    const std::string& value = args[++i];
    if (arg == "--game") a.game = value;
    else if (arg == "--first") a.first = value;
    else if (arg == "--second") a.second = value;
    else if (arg == "--common") a.common = value;
    else if (arg == "--club") a.club = value;
    else if (arg == "--move") a.moves.push_back(value);
    else if (arg == "--from") {
      if (a.from) return Wrong("--from is given twice");
      a.from = value;
    } else if (arg == "--limit") {
      a.limit = PositiveNumber(value);
      if (!a.limit) return Wrong("--limit needs a whole number of at least 1, not \"" + value + "\"");
    }
  }
  if (positional.empty()) return Wrong("no command given");
  a.command = positional[0];
  const auto command = kCommandOptions.find(a.command);
  if (command == kCommandOptions.end()) return Wrong("unknown command " + a.command);
  for (const auto& option : optionsUsed) {
    if (option != "--game" && !command->second.contains(option)) {
      return Wrong(option + " does not go with " + a.command);
    }
  }
  const bool takesFile = a.command != "clubs" && a.command != "players";
  const std::size_t most = a.command == "players" ? 1 : 2;
  if (positional.size() > most) return Wrong("too many arguments");
  if (takesFile) {
    if (positional.size() < 2 || positional[1].empty()) {
      return Wrong(a.command + (a.command == "make" ? " needs the name of the patch to write" : " needs a patch file"));
    }
    a.file = positional[1];
  } else if (positional.size() == 2) {
    a.clubText = positional[1];
  }
  if (a.command == "make" && a.moves.empty() == !a.from) {
    return Wrong(a.from ? "make takes its transfers from --move or from --from, not from both"
                        : "make needs transfers: --move STAFF:CLUB or --from FILE");
  }
  ParsedCommandLine parsed;
  parsed.arguments = std::move(a);
  return parsed;
}

}  // namespace rosterpatch
