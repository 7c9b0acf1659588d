// Writes a made-up game folder: make_demo_game [options] FOLDER

#include <charconv>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "consolekit/console.h"
#include "demogame/demo_game.h"

namespace {

constexpr std::string_view kUsage =
    "usage: make_demo_game [--seed N] [--clubs N] [--players N] [--staff-after-marker N]\n"
    "                      [--names N] [--squad-min N] [--squad-max N] FOLDER\n"
    "Writes FOLDER/data/ with the five files of an invented game database.\n";

bool ParseNumber(std::string_view text, std::uint64_t& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  const consolekit::Utf8Console console;
  const std::vector<std::string> args = consolekit::Arguments(argc, argv);
  demogame::DemoGameOptions options;
  std::string folder;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (arg.starts_with("--")) {
      std::uint64_t value = 0;
      if (i + 1 >= args.size() || !ParseNumber(args[i + 1], value) || value > 100'000'000) {
        std::cerr << "make_demo_game: " << arg << " needs a whole number\n" << kUsage;
        return 64;
      }
      ++i;
      const int number = static_cast<int>(value);
      if (arg == "--seed") options.seed = value;
      else if (arg == "--clubs") options.clubs = number;
      else if (arg == "--players") options.players = number;
      else if (arg == "--staff-after-marker") options.staffAfterMarker = number;
      else if (arg == "--names") options.namesPerFile = number;
      else if (arg == "--squad-min") options.squadMin = number;
      else if (arg == "--squad-max") options.squadMax = number;
      else {
        std::cerr << "make_demo_game: unknown option " << arg << "\n" << kUsage;
        return 64;
      }
    } else if (folder.empty()) {
      folder = arg;
    } else {
      std::cerr << kUsage;
      return 64;
    }
  }
  if (folder.empty()) {
    std::cerr << kUsage;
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
