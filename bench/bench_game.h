#pragma once
// The large made-up game that every benchmark runs on, and what the benchmarks
// need to know about its files.

#include <cstdint>
#include <string>
#include <vector>

#include "demogame/demo_game.h"

namespace bench {

// 200,000 staff records with the end marker after 180,000 players, 3,000 clubs
// and 40,000 entries per name file. Squads of up to 51 players, so that some
// clubs are full.
demogame::DemoGameOptions BenchGameOptions();

// The game's five files, name files first, as the maker opens them.
std::vector<std::string> GameFilePaths(const std::string& gameFolder);

// Their total size in bytes; -1 if one of them cannot be measured.
std::int64_t TotalFileBytes(const std::vector<std::string>& paths);

}  // namespace bench
