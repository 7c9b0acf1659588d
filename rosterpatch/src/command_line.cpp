#include "rosterpatch/command_line.h"

#include <CLI/CLI.hpp>

#include "consolekit/command_line.h"
#include "rosterpatch/command.h"

namespace rosterpatch {

using Ask = ParsedCommandLine::Ask;

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  bool overview = false, commandHelp = false, version = false;
  CLI::App app;
  app.set_help_flag();  // the help texts are our own
  app.allow_extras();
  app.require_subcommand(0, 1);
  app.add_flag("-h,--help", overview);
  app.add_flag("--version", version);
  std::vector<std::pair<const Command*, const CLI::App*>> commands;
  for (const Command* command : Commands()) {
    CLI::App* sub = app.add_subcommand(std::string(command->name));
    sub->set_help_flag();
    sub->allow_extras();
    sub->add_flag("-h,--help", commandHelp);
    command->declare(*sub, parsed.arguments);
    commands.emplace_back(command, sub);
  }
  const auto problem = consolekit::ParseCommandLine(app, args);
  for (const auto& [command, sub] : commands) {
    if (sub->parsed()) parsed.command = command;
  }
  if (parsed.command) parsed.arguments.command = parsed.command->name;

  if ((overview || commandHelp) && parsed.command) {
    parsed.ask = Ask::CommandHelp;
  } else if (overview) {
    parsed.ask = Ask::Overview;
  } else if (problem) {
    parsed.problem = *problem;
  } else if (version) {
    parsed.ask = Ask::Version;
  } else if (!parsed.command) {
    parsed.problem = "no command given";
  } else {
    parsed.problem = parsed.command->check(parsed.arguments);
    if (parsed.problem.empty()) parsed.ask = Ask::Run;
  }
  return parsed;
}

void DeclarePatchOperand(CLI::App& command, Arguments& arguments) { command.add_option("PATCH", arguments.file); }

void DeclareGameOption(CLI::App& command, Arguments& arguments) {
  command
      .add_option_function<std::string>("--game", [&arguments](const std::string& folder) { arguments.game = folder; })
      ->type_name("a folder")
      ->take_last();
}

void DeclareTsvOption(CLI::App& command, Arguments& arguments) { command.add_flag("--tsv", arguments.tsv); }

std::string NeedsPatch(Arguments& arguments) {
  return arguments.file.empty() ? arguments.command + " needs a patch file" : "";
}

}  // namespace rosterpatch
