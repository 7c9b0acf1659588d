#pragma once
// rosterpatch's command line: which command, with its options filled.

#include <memory>
#include <string>
#include <vector>

#include "rosterpatch/command.h"

namespace rosterpatch {

struct ParsedCommandLine {
  enum class Ask { Run, Overview, CommandHelp, Version, WrongUsage };
  Ask ask = Ask::WrongUsage;
  const Command* command = nullptr;        // the command given, if any
  std::unique_ptr<Invocation> invocation;  // its options (Run)
  consolekit::UsageError problem;          // what is wrong (WrongUsage)
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace rosterpatch
