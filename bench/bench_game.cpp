#include "bench_game.h"

#include <filesystem>

#include "gamedata/game_files.h"

namespace bench {

demogame::DemoGameOptions BenchGameOptions() {
  demogame::DemoGameOptions options;
  options.clubs = 3000;
  options.players = 180000;
  options.staffAfterMarker = 20000;  // the marker's own record is the first of these
  options.namesPerFile = 40000;
  options.squadMin = 20;
  options.squadMax = 51;
  return options;
}

std::vector<std::string> GameFilePaths(const std::string& gameFolder) {
  std::vector<std::string> paths;
  for (const auto name : {gamedata::kFirstNamesFile, gamedata::kSecondNamesFile, gamedata::kCommonNamesFile,
                          gamedata::kClubFile, gamedata::kStaffFile}) {
    paths.push_back(gamedata::DataFilePath(gameFolder, name));
  }
  return paths;
}

std::int64_t TotalFileBytes(const std::vector<std::string>& paths) {
  std::int64_t total = 0;
  for (const auto& path : paths) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return -1;
    total += static_cast<std::int64_t>(size);
  }
  return total;
}

}  // namespace bench
