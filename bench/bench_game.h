#pragma once
// The large made-up game that every benchmark runs on, and what the benchmarks
// need to know about its files.

#include <cstdint>
#include <string>
#include <vector>

#include "demogame/demo_game.h"
#include "gamedata/patch_format.h"

namespace bench {

// 200,000 staff records with the end marker after 180,000 players, 3,000 clubs
// and 40,000 entries per name file. Squads of up to 51 players, so that some
// clubs are full.
demogame::DemoGameOptions BenchGameOptions();

// The game's five files, name files first, as the maker opens them.
std::vector<std::string> GameFilePaths(const std::string& gameFolder);

// Their total size in bytes; -1 if one of them cannot be measured.
std::int64_t TotalFileBytes(const std::vector<std::string>& paths);

// Writes to `patchPath` a patch of `entries` transfers that all move their
// player when carried out in order on the game in `gameFolder`: a player of
// each real club in turn, each to the next club along with a free slot, so
// that the records touched lie all over both files. Answers the entries.
filekit::Result<std::vector<gamedata::PatchHeader>> WriteSpreadPatch(const std::string& gameFolder,
                                                                     const std::string& patchPath, int entries);

}  // namespace bench
