#pragma once
// Runs rosterpatch, in this process or as the built program, and collects what
// it printed.

#include <string>

namespace rosterpatchtest {

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

// Calls rosterpatch in this process with `folder` as the working folder.
// `arguments` is split at blanks; '…' keeps its blanks, as in a shell.
ProgramRun RunInProcess(const std::string& arguments, const std::string& folder = ".");

// Starts the built program through the shell, `arguments` passed as written.
ProgramRun RunProgram(const std::string& arguments, const std::string& folder = ".");

}  // namespace rosterpatchtest
