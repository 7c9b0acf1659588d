#pragma once
// Reading a command line with CLI11 and telling what is wrong with it in one
// line. Every app and subcommand given here allows extras: what none of them
// takes is judged here, so that an unknown option is named as unknown whatever
// follows it, and a word too many is named too. Options begin with "-" on
// every system: a word that begins with "/" is a path, on Windows too.

#include <string>
#include <string_view>
#include <vector>

#include "consolekit/usage_result.h"

namespace CLI {
class App;
}

namespace consolekit {

// Parses `args` (UTF-8, without the program's name) with `app`. Answers what
// is wrong, in words and by kind: an option that no command knows ("unknown
// option --bogus"), one of another command ("--tsv does not go with make"), an
// option of a command given before it, a value left out (called by the
// option's type name: "--game needs a folder"), an unknown command, a word too
// many.
UsageStatus ParseCommandLine(CLI::App& app, std::vector<std::string> args);

// The two lines printed for a wrong command line: "PROGRAM: PROBLEM" and
// "Try 'HELP --help'.", where HELP is the program or "PROGRAM COMMAND".
std::string WrongUsageText(std::string_view program, std::string_view problem, std::string_view helpFor);

}  // namespace consolekit
