#pragma once
// One command of rosterpatch: its name, usage and help, the operands and
// options that it takes and what it does. A new command is one Command and
// its line in Commands().

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "rosterpatch/command_line.h"

namespace CLI {
class App;
}

namespace rosterpatch {

struct Command {
  std::string_view name;
  // Its usage lines, each "rosterpatch NAME ..."; a continued line is indented.
  std::string_view usage;
  std::string_view summary;  // a line of the overview's list of commands
  // The rest of `rosterpatch NAME --help`: what it does, its options, exit
  // status and examples.
  std::string_view help;
  // Declares its operands and options on `command`, bound to `arguments`.
  void (*declare)(CLI::App& command, Arguments& arguments);
  // What is wrong with its parsed arguments, in words; empty when nothing is.
  // It may complete them (a number from the text given).
  std::string (*check)(Arguments& arguments);
  // Runs it; answers the program's exit status.
  int (*run)(const Arguments& arguments, std::ostream& out, std::ostream& err);
};

// Every command, in the order in which the overview lists them.
std::span<const Command* const> Commands();

const Command& ShowCommand();
const Command& CheckCommand();
const Command& ApplyCommand();
const Command& ClubsCommand();
const Command& PlayersCommand();
const Command& MakeCommand();
const Command& DiffCommand();
const Command& UndoCommand();
const Command& HistoryCommand();
const Command& RecoverCommand();

// Operands and options that several commands take.
void DeclarePatchOperand(CLI::App& command, Arguments& arguments);  // PATCH
void DeclareGameOption(CLI::App& command, Arguments& arguments);    // --game DIR
void DeclareTsvOption(CLI::App& command, Arguments& arguments);     // --tsv

// The check of a command whose only operand is PATCH.
std::string NeedsPatch(Arguments& arguments);

}  // namespace rosterpatch
