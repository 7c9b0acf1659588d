#pragma once
// Runs rosterpatch, in this process or as the built program, and collects what
// it printed.

#include <string>

namespace rosterpatchtest {

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;  // lines end in a line feed, on Windows too
};

// Calls rosterpatch in this process with `folder` as the working folder.
// `arguments` is split at blanks; '…' keeps its blanks, as in a shell.
ProgramRun RunInProcess(const std::string& arguments, const std::string& folder = ".");

// Starts a built program (rosterpatch or make_demo_game) in `folder`, passing
// `arguments` as written: plain words, and double quotes around a word with
// blanks, which sh and a Windows program's command line both take.
ProgramRun RunBuiltProgram(const std::string& program, const std::string& arguments, const std::string& folder);

// Starts the built rosterpatch.
inline ProgramRun RunProgram(const std::string& arguments, const std::string& folder = ".") {
  return RunBuiltProgram(ROSTERPATCH_PROGRAM, arguments, folder);
}

}  // namespace rosterpatchtest
