#include "program_runner.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/test_support.h"

namespace rosterpatchtest {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& arguments, const std::string& folder) {
  testsupport::TempFolder output;
  const std::string command = "cd '" + folder + "' && '" + std::string(ROSTERPATCH_PROGRAM) + "' " + arguments +
                              " >'" + output.File("out") + "' 2>'" + output.File("err") + "'";
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadText(output.File("out"));
  run.err = ReadText(output.File("err"));
  return run;
}

}  // namespace rosterpatchtest
