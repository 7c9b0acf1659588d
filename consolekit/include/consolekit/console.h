#pragma once
// The command line and the console of rosterpatch and make_demo_game. Their
// logic takes paths and prints names as UTF-8 text. On Windows the narrow
// command line holds only what the ANSI code page can say (a folder named
// "東京" cannot even be given), so the arguments come from the wide one, and the
// console shows UTF-8 only when told to.

#include <string>
#include <vector>

namespace consolekit {

// The program's arguments, without the program's name, as UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// While it lives, a Windows console shows the program's UTF-8 output as text;
// the console's own setting comes back afterwards. Elsewhere it does nothing.
class Utf8Console {
 public:
  Utf8Console();
  ~Utf8Console();
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;

 private:
  [[maybe_unused]] unsigned previousCodePage_ = 0;  // Windows only
};

}  // namespace consolekit
