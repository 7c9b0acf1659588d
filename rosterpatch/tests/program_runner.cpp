/*
 * Runs rosterpatch and collects its exit status, standard output and standard error. RunInProcess
 * splits a shell-like argument string, makes the given folder the working folder for the call, and
 * calls RunRosterpatch with string streams. RunBuiltProgram starts a built executable in a folder
 * with both outputs redirected to files in a temporary folder, then reads them back. It uses
 * CreateProcessW on Windows and folds CR LF to LF; elsewhere it runs a sh command line through
 * std::system.
 */
#include "program_runner.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "filekit/native_path.h"
#include "rosterpatch/commands.h"
#include "testsupport/test_support.h"

namespace rosterpatchtest {
namespace {

namespace fs = std::filesystem;

// Reads the file's bytes unchanged; a file that cannot be opened inserts nothing, so the result is
// empty text.
std::string ReadText(const std::string& path) {
  std::ifstream in(filekit::NativePath(path), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Blanks split words only outside single quotes; each quote toggles quoting and is dropped. any
// lets a quoted empty word count, so "show '' --game g" gives show, an empty word, --game and g,
// while runs of blanks give no empty words.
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
  // The previous folder is saved before the switch so the destructor can restore it; the working
  // folder belongs to the whole process.
  explicit WorkingFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(filekit::NativePath(folder));
  }
  ~WorkingFolder() { std::filesystem::current_path(previous_); }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Where and what to run, and where its two outputs go (absolute paths).
struct Command {
  // out and err are the paths of the files that receive the program's two outputs.
  std::string program, arguments, folder, out, err;
};

#ifdef _WIN32

std::wstring Wide(const std::string& text) {
  // The first call only measures the wide length; the second fills a string of that size.
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

HANDLE CreateOutput(const std::string& path) {
  // The handle is inheritable and CREATE_ALWAYS truncates, so the child writes into fresh files
  // through the inherited handles.
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Started directly, with no cmd in between: the program parses its command line
// itself, double quotes included.
int Run(const Command& command) {
  const HANDLE out = CreateOutput(command.out);
  const HANDLE err = CreateOutput(command.err);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = err;
  std::wstring commandLine = Wide(Quoted(command.program) + " " + command.arguments);
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      Wide(command.folder).c_str(), &startup, &process);
  // The parent's copies are closed whether or not the start succeeded; the child holds its own
  // inherited copies.
  CloseHandle(out);
  CloseHandle(err);
  // -1 on a failed start matches ProgramRun's default exit code.
  if (!started) return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exitCode = 0;
  GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exitCode);
}

// The C runtime's text mode writes every line feed as CR LF.
std::string PlainLines(std::string text) {
  // Only the CR is erased and the search resumes at the same place, now the LF; a lone CR is kept.
  for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  return text;
}

#else

int Run(const Command& command) {
  // The arguments go into the sh line as written, so their double quotes are read by sh; outputs
  // are redirected to the two files.
  const std::string line = "cd " + Quoted(command.folder) + " && " + Quoted(command.program) + " " + command.arguments +
                           " >" + Quoted(command.out) + " 2>" + Quoted(command.err);
  const int status = std::system(line.c_str());
  // A program ended by a signal, not a normal exit, reports -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string PlainLines(std::string text) { return text; }

#endif

// Paths are made absolute against the test's working folder because the child runs after changing
// to command.folder.
std::string Absolute(const std::string& path) { return filekit::PathText(fs::absolute(filekit::NativePath(path))); }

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

ProgramRun RunBuiltProgram(const std::string& program, const std::string& arguments, const std::string& folder) {
  testsupport::TempFolder output;
  ProgramRun run;
  run.exitCode = Run({Absolute(program), arguments, Absolute(folder), output.File("out"), output.File("err")});
  run.out = PlainLines(ReadText(output.File("out")));
  run.err = PlainLines(ReadText(output.File("err")));
  return run;
}

}  // namespace rosterpatchtest
