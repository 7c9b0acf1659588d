#pragma once
// Runs a built program (rosterpatch or make_demo_game) and collects what it printed.

#include <string>

namespace rosterpatchtest {

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;  // lines end in a line feed, on Windows too
};

// `arguments` is passed as written: plain words, and double quotes around a
// word with spaces, which sh and a Windows program's command line both take.
// `folder` (UTF-8) is the working folder.
ProgramRun RunBuiltProgram(const std::string& program, const std::string& arguments, const std::string& folder);

// The built rosterpatch.
inline ProgramRun RunProgram(const std::string& arguments, const std::string& folder = ".") {
  return RunBuiltProgram(ROSTERPATCH_PROGRAM, arguments, folder);
}

}  // namespace rosterpatchtest
