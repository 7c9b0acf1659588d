#pragma once
// Runs the built rosterpatch program and collects what it printed.

#include <string>

namespace rosterpatchtest {

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

// `arguments` is passed to the shell as written; `folder` is the working folder.
ProgramRun RunProgram(const std::string& arguments, const std::string& folder = ".");

}  // namespace rosterpatchtest
