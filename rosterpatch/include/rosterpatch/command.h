#pragma once
// One command of rosterpatch, declared once: its name and texts, its operands
// and options (from which its usage lines and the options of its --help are
// made), what its exit statuses mean for it, and what it does with its own
// options. A new command is one CommandOf and its line in Commands().

#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "consolekit/declared_option.h"
#include "consolekit/help_text.h"
#include "consolekit/usage_result.h"

namespace CLI {
class App;
}

namespace rosterpatch {

struct CommandText {
  std::string_view name;
  std::string_view summary;  // a line of the overview's list of commands
  // Its usage lines, each "rosterpatch NAME ..."; empty: made from its
  // operands and options, in the order declared.
  std::string_view usage;
  std::string_view notes;  // a paragraph after the options, or nothing
  // What each exit status but wrong usage (which every command has) means.
  std::vector<consolekit::ExitStatus> exits;
  std::vector<std::string_view> examples;
  std::string_view description;  // the help's first paragraphs, each line ended
};

// A command line given to a command: its options, bound and then filled.
class Invocation {
 public:
  virtual ~Invocation() = default;
  // What is wrong with the options given; it may complete them (a number
  // from the text given).
  virtual consolekit::UsageStatus Check() = 0;
  // Runs the command; answers the program's exit status.
  virtual int Run(std::ostream& out, std::ostream& err) const = 0;
};

class Command {
 public:
  explicit Command(CommandText text) : text_(std::move(text)) {}
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  std::string_view Name() const { return text_.name; }
  std::string_view Summary() const { return text_.summary; }
  // Its usage lines, without "usage: " before them.
  std::string Usage() const;
  // `rosterpatch NAME --help`: the usage, what it does, its options, exit
  // status and examples.
  std::string Help() const;

  // Declares its operands and options on `command`, bound to options of its
  // own that the answer holds.
  virtual std::unique_ptr<Invocation> DeclareOn(CLI::App& command) const = 0;

 protected:
  virtual std::vector<std::string> UsageWords() const = 0;
  virtual std::vector<consolekit::OptionHelp> OptionHelps() const = 0;

 private:
  CommandText text_;
};

template <class Options>
class CommandOf final : public Command {
 public:
  using Declared = consolekit::DeclaredOption<Options>;
  using CheckFunction = consolekit::UsageStatus (*)(Options&);
  using RunFunction = int (*)(const Options&, std::ostream& out, std::ostream& err);

  CommandOf(CommandText text, std::vector<Declared> options, CheckFunction check, RunFunction run)
      : Command(std::move(text)), options_(std::move(options)), check_(check), run_(run) {}

  std::unique_ptr<Invocation> DeclareOn(CLI::App& command) const override {
    auto invocation = std::make_unique<Bound>(*this);
    consolekit::DeclareOn(command, std::span<const Declared>(options_), invocation->options);
    return invocation;
  }

 protected:
  std::vector<std::string> UsageWords() const override {
    return consolekit::UsageWords(std::span<const Declared>(options_));
  }
  std::vector<consolekit::OptionHelp> OptionHelps() const override {
    return consolekit::OptionHelps(std::span<const Declared>(options_));
  }

 private:
  struct Bound final : Invocation {
    explicit Bound(const CommandOf& of) : command(of) {}
    consolekit::UsageStatus Check() override { return command.check_(options); }
    int Run(std::ostream& out, std::ostream& err) const override { return command.run_(options, out, err); }
    const CommandOf& command;
    Options options{};
  };

  std::vector<Declared> options_;
  CheckFunction check_;
  RunFunction run_;
};

// A check for a command that takes what it is given.
template <class Options>
consolekit::UsageStatus NothingToCheck(Options&) {
  return consolekit::UsageOk();
}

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

}  // namespace rosterpatch
