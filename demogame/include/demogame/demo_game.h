#pragma once
// A made-up game database: invented clubs, players and names only. The same
// seed and sizes always give the same bytes.

#include <cstdint>
#include <string>

#include "filekit/file_system.h"

namespace demogame {

struct DemoGameOptions {
  std::uint64_t seed = 1;
  int clubs = 48;              // club records, the last one standing for "no club"
  int players = 1200;          // staff records before the end marker
  int staffAfterMarker = 150;  // staff records from the marker on (the marker's own included)
  int namesPerFile = 400;      // entries in each name file
  int squadMin = 20;
  int squadMax = 30;
};

struct DemoGameSummary {
  int clubs = 0;
  int players = 0;
  int squadPlayers = 0;  // players listed in a squad; the others are free agents
  int staffRecords = 0;
  int namesPerFile = 0;
};

// Writes folder/data/ with the five game files. Refuses sizes that cannot make
// a sound game (fewer than 2 clubs, fewer than 4 names, and so on).
filekit::Result<DemoGameSummary> WriteDemoGame(filekit::FileSystem& files, const std::string& folder,
                                               const DemoGameOptions& options);

}  // namespace demogame
