/*
 * Parses the arguments with CLI11 into a ParsedCommandLine, declaring one subcommand for each
 * entry of Commands() with that command's own options. CLI11's help flags are turned off, so -h
 * and --help only set flags. Whichever subcommand was parsed supplies the command and its
 * invocation, and a fixed order of checks then decides what is asked.
 */
#include "rosterpatch/command_line.h"

#include <CLI/CLI.hpp>

#include "consolekit/command_line.h"

namespace rosterpatch {

using Ask = ParsedCommandLine::Ask;

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  bool overview = false, commandHelp = false, version = false;
  CLI::App app;
  app.set_help_flag();  // the help texts are our own
  app.allow_extras();
  // At most one command, and none is also allowed, so that --help and --version work alone.
  app.require_subcommand(0, 1);
  app.add_flag("-h,--help", overview);
  app.add_flag("--version", version);
  struct Declared {
    const Command* command;
    const CLI::App* app;
    std::unique_ptr<Invocation> invocation;
  };
  std::vector<Declared> commands;
  for (const Command* command : Commands()) {
    CLI::App* sub = app.add_subcommand(std::string(command->Name()));
    sub->set_help_flag();
    sub->allow_extras();
    sub->add_flag("-h,--help", commandHelp);
    commands.push_back({command, sub, command->DeclareOn(*sub)});
  }
  const auto read = consolekit::ParseCommandLine(app, args);
  for (auto& [command, sub, invocation] : commands) {
    if (sub->parsed()) {
      parsed.command = command;
      parsed.invocation = std::move(invocation);
    }
  }

  // Help wins over a parse error, so a command's help shows even beside bad options. --version
  // counts only when the arguments parsed.
  if ((overview || commandHelp) && parsed.command) {
    parsed.ask = Ask::CommandHelp;
  } else if (overview) {
    parsed.ask = Ask::Overview;
  } else if (!read) {
    parsed.problem = read.error();
  } else if (version) {
    parsed.ask = Ask::Version;
  } else if (!parsed.command) {
    parsed.problem = {"no command given", consolekit::UsageErrorKind::MissingArgument};
  } else if (const auto checked = parsed.invocation->Check(); !checked) {
    parsed.problem = checked.error();
  } else {
    parsed.ask = Ask::Run;
  }
  return parsed;
}

}  // namespace rosterpatch
