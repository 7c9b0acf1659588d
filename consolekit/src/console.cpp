/*
 * Gives the program its arguments as UTF-8 and, on Windows, switches console output to UTF-8 for
 * the life of a Utf8Console, restoring the earlier code page when it is destroyed; elsewhere both
 * do nothing special.
 */
#include "consolekit/console.h"

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

namespace consolekit {

#ifdef _WIN32

namespace {

std::string Utf8(const wchar_t* text) {
  // The first call, with no buffer, asks for the size in bytes including the NUL, so a result of 1
  // is the empty string and 0 a failure; both give an empty string.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  utf8.pop_back();  // the terminating NUL
  return utf8;
}

}  // namespace

std::vector<std::string> Arguments(int, char**) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

Utf8Console::Utf8Console() : previousCodePage_(GetConsoleOutputCP()) {
  if (previousCodePage_ != 0) SetConsoleOutputCP(CP_UTF8);
}

Utf8Console::~Utf8Console() {
  if (previousCodePage_ != 0) SetConsoleOutputCP(previousCodePage_);
}

#else

// Linux hands the arguments over as the bytes typed, UTF-8 in any usual locale.
std::vector<std::string> Arguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

#endif

}  // namespace consolekit
