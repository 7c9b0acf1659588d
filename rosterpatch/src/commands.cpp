#include "rosterpatch/commands.h"

#include <string_view>

#include "consolekit/command_line.h"
#include "consolekit/version.h"
#include "rosterpatch/command.h"
#include "rosterpatch/command_line.h"

namespace rosterpatch {
namespace {

constexpr std::string_view kProgram = "rosterpatch";

// "usage: " before the first line, its width of blanks before the others.
std::string UsageLines(std::string_view lines, bool first) {
  std::string text;
  while (!lines.empty()) {
    const auto end = lines.find('\n');
    text += std::string(first ? "usage: " : "       ") + std::string(lines.substr(0, end)) + "\n";
    first = false;
    lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
  }
  return text;
}

std::string Overview() {
  std::string text;
  for (const Command* command : Commands()) text += UsageLines(command->usage, text.empty());
  text += UsageLines("rosterpatch COMMAND --help\nrosterpatch --version", false);
  text +=
      "\n"
      "Shows, checks and applies patch files (*.rsp) with Rosterstamp's rules, and\n"
      "lists a game's clubs and players and makes patches with Rosterwright's.\n"
      "\n"
      "Commands:\n";
  for (const Command* command : Commands()) {
    std::string name(command->name);
    name.resize(9, ' ');
    text += "  " + name + std::string(command->summary) + "\n";
  }
  text +=
      "\n"
      "Names are UTF-8 on the command line and in files of transfers, Windows-1252\n"
      "in the game: a name that Windows-1252 cannot hold is refused, never guessed.\n"
      "\n"
      "Exit status: 0 done; 1 some entry passed over; 2 stopped at an entry of\n"
      "another version; 3 nothing done; 4 a file error stopped the run part-way;\n"
      "64 wrong usage. A command's --help tells what each means for it.\n"
      "\n"
      "'rosterpatch COMMAND --help' shows a command's options and examples.\n";
  return text;
}

}  // namespace

std::span<const Command* const> Commands() {
  static const Command* const commands[] = {&ShowCommand(),    &CheckCommand(),   &ApplyCommand(), &UndoCommand(),
                                            &HistoryCommand(), &RecoverCommand(), &ClubsCommand(), &PlayersCommand(),
                                            &MakeCommand(),    &DiffCommand()};
  return commands;
}

int RunRosterpatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  using Ask = ParsedCommandLine::Ask;
  const ParsedCommandLine parsed = ParseCommandLine(args);
  switch (parsed.ask) {
    case Ask::Overview: out << Overview(); return 0;
    case Ask::CommandHelp: out << UsageLines(parsed.command->usage, true) << "\n" << parsed.command->help; return 0;
    case Ask::Version: out << kProgram << " " << consolekit::kVersion << "\n"; return 0;
    case Ask::WrongUsage: {
      const std::string helpFor =
          parsed.command ? std::string(kProgram) + " " + std::string(parsed.command->name) : std::string(kProgram);
      err << consolekit::WrongUsageText(kProgram, parsed.problem, helpFor);
      return kWrongUsage;
    }
    case Ask::Run: break;
  }
  return parsed.command->run(parsed.arguments, out, err);
}

}  // namespace rosterpatch
