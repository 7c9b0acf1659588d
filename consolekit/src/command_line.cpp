#include "consolekit/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace consolekit {
namespace {

bool IsOption(const std::string& word) { return word.size() > 1 && word.starts_with('-') && word != "--"; }

// "--first" of "--first=Tom".
std::string OptionName(const std::string& word) { return word.substr(0, word.find('=')); }

bool Knows(const CLI::App& command, const std::string& option) {
  return command.get_option_no_throw(option) != nullptr;
}

// The command of `app`, other than `besides`, that takes `option`, if any.
const CLI::App* CommandTaking(const CLI::App& app, const std::string& option, const CLI::App* besides) {
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    if (command != besides && Knows(*command, option)) return command;
  }
  return nullptr;
}

// CLI11 tells of a value left out as "--game: 1 required a folder missing".
UsageError MissingValue(const CLI::App& app, const std::string& what) {
  std::vector<const CLI::App*> apps{&app};
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) apps.push_back(command);
  for (const CLI::App* each : apps) {
    for (const CLI::Option* option : each->get_options()) {
      const std::string name = option->get_name();
      if (!name.empty() && what.starts_with(name + ":")) {
        return {name + " needs " + option->get_type_name(), UsageErrorKind::MissingValue};
      }
    }
  }
  return {what, UsageErrorKind::Other};
}

}  // namespace

UsageStatus ParseCommandLine(CLI::App& app, std::vector<std::string> args) {
  // CLI11 takes "/x" for an option on Windows; here it is a path, as "/Users/me/P 1.rsp".
  app.allow_windows_style_options(false);
  for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
    command->allow_windows_style_options(false);
  }
  std::reverse(args.begin(), args.end());  // CLI11 takes them last first
  try {
    app.parse(args);
  } catch (const CLI::ArgumentMismatch& mismatch) {
    return MissingValue(app, mismatch.what());
  } catch (const CLI::ParseError& error) {
    return UsageError{error.what(), UsageErrorKind::Other};
  }

  // What no command took: the program's own leftovers, then each command's.
  // Behind "--" every word is an operand, whatever it looks like.
  struct Leftover {
    const CLI::App* where;
    std::string word;
    bool option;
  };
  std::vector<Leftover> leftovers;
  const auto collect = [&](const CLI::App* where) {
    bool operands = false;
    for (const auto& word : where->remaining()) {
      if (word == "--" && !operands) {
        operands = true;
      } else {
        leftovers.push_back({where, word, !operands && IsOption(word)});
      }
    }
  };
  collect(&app);
  for (const CLI::App* command : app.get_subcommands()) collect(command);
  for (const auto& [where, word, option] : leftovers) {
    if (!option) continue;
    const std::string name = OptionName(word);
    const CLI::App* other = CommandTaking(app, name, where);
    if (other == nullptr) return UsageError{"unknown option " + name, UsageErrorKind::UnknownOption};
    if (where == &app) return UsageError{name + " goes after the command", UsageErrorKind::OptionOfOther};
    return UsageError{name + " does not go with " + where->get_name(), UsageErrorKind::OptionOfOther};
  }
  if (leftovers.empty()) return UsageOk();
  const auto& [where, word, option] = leftovers.front();
  const bool commandExpected = where == &app && app.get_subcommands().empty() &&
                               !app.get_subcommands([](const CLI::App*) { return true; }).empty();
  if (commandExpected) return UsageError{"unknown command " + word, UsageErrorKind::UnknownCommand};
  return UsageError{"too many arguments: " + word, UsageErrorKind::TooManyArguments};
}

std::string WrongUsageText(std::string_view program, std::string_view problem, std::string_view helpFor) {
  return std::string(program) + ": " + std::string(problem) + "\nTry '" + std::string(helpFor) + " --help'.\n";
}

}  // namespace consolekit
