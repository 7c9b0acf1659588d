// Writes a made-up game folder: make_demo_game [options] FOLDER

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "consolekit/command_line.h"
#include "consolekit/console.h"
#include "consolekit/version.h"
#include "demogame/demo_game.h"

namespace {

constexpr std::string_view kProgram = "make_demo_game";

constexpr std::string_view kHelp =
    "usage: make_demo_game [--seed N] [--clubs N] [--players N] [--staff-after-marker N]\n"
    "                      [--names N] [--squad-min N] [--squad-max N] FOLDER\n"
    "       make_demo_game --version\n"
    "\n"
    "Writes FOLDER/data/ with the five files of an invented game database: clubs,\n"
    "players and names made up by the program, the same bytes for the same seed\n"
    "and sizes.\n"
    "\n"
    "  --seed N                the seed of the names and squads (default 1)\n"
    "  --clubs N               club records, 2 to 32767; the last stands for no club\n"
    "                          (default 48)\n"
    "  --players N             staff records before the end marker (default 1200)\n"
    "  --staff-after-marker N  staff records from the end marker on, the marker's\n"
    "                          own included (default 150)\n"
    "  --names N               entries in each name file, at least 4 (default 400)\n"
    "  --squad-min N           the fewest players in a squad (default 20)\n"
    "  --squad-max N           the most players in a squad, at most 51 (default 30)\n"
    "  -h, --help              shows this help\n"
    "  --version               shows the program's version\n"
    "\n"
    "Exit status: 0 written; 1 not written (the message says why); 64 wrong usage.\n"
    "\n"
    "Example:\n"
    "  make_demo_game ~/demo\n";

constexpr std::uint64_t kLargest = 100'000'000;

// The number of a size option, or what is wrong with its text.
std::string Number(const std::string& option, const std::string& text, std::uint64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && value <= kLargest) return {};
  return option + " needs a whole number from 0 to 100000000, not \"" + text + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  const consolekit::Utf8Console console;
  demogame::DemoGameOptions options;
  std::string folder;
  bool help = false, version = false;
  std::string problem;  // a size that is no number

  CLI::App app;
  app.set_help_flag();  // the help text is our own
  app.allow_extras();
  app.add_flag("-h,--help", help);
  app.add_flag("--version", version);
  app.add_option("FOLDER", folder);
  const auto addSize = [&](const std::string& name, auto& target) {
    app.add_option_function<std::string>(name,
                                         [&, name](const std::string& text) {
                                           std::uint64_t value = 0;
                                           const std::string wrong = Number(name, text, value);
                                           if (!wrong.empty()) {
                                             if (problem.empty()) problem = wrong;
                                           } else {
                                             target = static_cast<std::remove_reference_t<decltype(target)>>(value);
                                           }
                                         })
        ->type_name("a whole number")
        ->take_last();
  };
  addSize("--seed", options.seed);
  addSize("--clubs", options.clubs);
  addSize("--players", options.players);
  addSize("--staff-after-marker", options.staffAfterMarker);
  addSize("--names", options.namesPerFile);
  addSize("--squad-min", options.squadMin);
  addSize("--squad-max", options.squadMax);

  const auto wrong = consolekit::ParseCommandLine(app, consolekit::Arguments(argc, argv));
  if (help) {
    std::cout << kHelp;
    return 0;
  }
  if (wrong) problem = *wrong;
  if (problem.empty() && version) {
    std::cout << kProgram << " " << consolekit::kVersion << "\n";
    return 0;
  }
  if (problem.empty() && folder.empty()) problem = "no folder given";
  if (!problem.empty()) {
    std::cerr << consolekit::WrongUsageText(kProgram, problem, kProgram);
    return 64;
  }

  const auto summary = demogame::WriteDemoGame(folder, options);
  if (!summary) {
    std::cerr << "make_demo_game: " << summary.error().Describe() << "\n";
    return 1;
  }
  std::cout << "Demo game written to " << folder << "/data: " << summary->clubs << " clubs, " << summary->players
            << " players (" << summary->squadPlayers << " in squads), " << summary->staffRecords << " staff records, "
            << summary->namesPerFile << " names per name file.\n";
  return 0;
}
