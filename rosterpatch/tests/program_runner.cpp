#include "program_runner.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "rosterpatch/commands.h"
#include "testsupport/test_support.h"

namespace rosterpatchtest {
namespace {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> SplitArguments(const std::string& arguments) {
  std::vector<std::string> args;
  std::string current;
  bool inQuotes = false, any = false;
  for (const char c : arguments) {
    if (c == '\'') {
      inQuotes = !inQuotes;
      any = true;
    } else if (c == ' ' && !inQuotes) {
      if (any) args.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) args.push_back(current);
  return args;
}

// Makes `folder` the working folder until it ends.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(previous_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace

ProgramRun RunInProcess(const std::string& arguments, const std::string& folder) {
  const WorkingFolder inFolder(folder);
  std::ostringstream out, err;
  ProgramRun run;
  run.exitCode = rosterpatch::RunRosterpatch(SplitArguments(arguments), out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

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
