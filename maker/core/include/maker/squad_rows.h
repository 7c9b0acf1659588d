#pragma once
// The squad display's rule, beside the club and player search rules.

#include <cstdint>
#include <string>
#include <vector>

#include "maker/database.h"

namespace maker {

// One row of the found list: the player it stands for and its text
// (Windows-1252).
struct FoundRow {
  std::int32_t staffIndex = 0;
  std::string text;

  bool operator==(const FoundRow&) const = default;
};

// The rows of the squad of club `club` (a valid club index), in slot order
// 0 to 50, each "First Second": an empty slot, or a staff index beyond the
// players held, gives no row, so every row stands for a player that can be
// shown and transferred.
std::vector<FoundRow> SquadRows(const Database& db, std::int32_t club);

}  // namespace maker
