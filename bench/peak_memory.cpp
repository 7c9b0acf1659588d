/*
 * OwnPeakResidentBytes reads this process's VmHWM line from /proc/self/status. PeakResidentBytesOf
 * runs a program with its standard output on a pipe, waits for it and takes the first number it
 * printed. Every failure answers nullopt.
 */
#include "peak_memory.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

// Takes the first run of digits, so "VmHWM:    5120 kB" gives 5120. No digit, or a number too
// large for int64, gives nullopt.
std::optional<std::int64_t> NumberIn(std::string_view text) {
  const auto begin = text.find_first_of("0123456789");
  if (begin == std::string_view::npos) return std::nullopt;
  std::int64_t value = 0;
  const auto parsed = std::from_chars(text.data() + begin, text.data() + text.size(), value);
  if (parsed.ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> OwnPeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) {
      const auto kilobytes = NumberIn(line);
      // The line counts kilobytes, so 5120 becomes 5242880 bytes.
      if (kilobytes) return *kilobytes * 1024;
    }
  }
  return std::nullopt;
}

std::optional<std::int64_t> PeakResidentBytesOf(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);

  std::string output;
  char chunk[256];
  for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    output.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(pipeEnds[0]);
  // This is checked only after the read. On a failed spawn nothing holds the write end, so the
  // loop ends at once.
  if (spawned != 0) return std::nullopt;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return NumberIn(output);
}

}  // namespace bench
