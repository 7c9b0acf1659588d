/*
 * Holds the list of commands and the program's entry point. RunRosterpatch prints the overview, a
 * command's help, the version or a wrong-usage text, and otherwise runs the parsed invocation and
 * returns its status. The overview is built from the same list, so a command added to Commands()
 * also shows in its usage lines and its command table.
 */
#include "rosterpatch/commands.h"

#include <string_view>

#include "consolekit/command_line.h"
#include "consolekit/help_text.h"
#include "consolekit/version.h"
#include "rosterpatch/command.h"
#include "rosterpatch/command_line.h"

namespace rosterpatch {
namespace {

constexpr std::string_view kProgram = "rosterpatch";

std::string Overview() {
  std::string text;
  // The flag is true only for the first command, while text is still empty.
  for (const Command* command : Commands()) text += consolekit::UsagePrefixed(command->Usage(), text.empty());
  text += consolekit::UsagePrefixed("rosterpatch COMMAND --help\nrosterpatch --version", false);
  text +=
      "\n"
      "Shows, checks and applies patch files (*.rsp) with Rosterstamp's rules, and\n"
      "lists a game's clubs and players and makes patches with Rosterwright's.\n"
      "\n"
      "Commands:\n";
  for (const Command* command : Commands()) {
    std::string name(command->Name());
    // Pads each name to 9 characters so the summaries start in one column; a longer name would be
    // cut to 9.
    name.resize(9, ' ');
    text += "  " + name + std::string(command->Summary()) + "\n";
  }
  text +=
      "\n"
      "Names are UTF-8 on the command line and in files of transfers, Windows-1252\n"
      "in the game: a name that Windows-1252 cannot hold is refused, never guessed.\n"
      "\n" +
      consolekit::ExitStatusParagraph(kExitStatuses, "A command's --help tells what each means for it.") +
      "\n"
      "'rosterpatch COMMAND --help' shows a command's options and examples.\n";
  return text;
}

}  // namespace

std::span<const Command* const> Commands() {
  // Built on the first call and kept; this order is the order of the overview and of subcommand
  // declaration.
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
    case Ask::CommandHelp: out << parsed.command->Help(); return 0;
    case Ask::Version: out << kProgram << " " << consolekit::kVersion << "\n"; return 0;
    case Ask::WrongUsage: {
      // Sends the user to the recognized command's help, or to the program's when no command was
      // recognized.
      const std::string helpFor =
          parsed.command ? std::string(kProgram) + " " + std::string(parsed.command->Name()) : std::string(kProgram);
      err << consolekit::WrongUsageText(kProgram, parsed.problem.problem, helpFor);
      return kWrongUsage;
    }
    case Ask::Run: break;
  }
  // Reached only for Ask::Run, which ParseCommandLine sets only after a command was parsed and its
  // invocation passed Check.
  return parsed.invocation->Run(out, err);
}

}  // namespace rosterpatch
