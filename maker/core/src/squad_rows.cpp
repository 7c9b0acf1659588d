/*
 * Lists a club's squad as found rows of first and second name, one per used slot, in slot order.
 */
#include "maker/squad_rows.h"

namespace maker {

std::vector<FoundRow> SquadRows(const Database& db, std::int32_t club) {
  std::vector<FoundRow> rows;
  const auto& slots = db.Clubs[static_cast<std::size_t>(club)].SquadSlots;
  for (std::size_t s = 0; s < gamedata::kSquadSlotsUsed; ++s) {
    const std::int32_t staffIndex = slots[s];
    // Negative slots are empty and indexes past PlayerMax are no player; both are skipped without
    // a row.
    if (staffIndex < 0 || staffIndex > db.PlayerMax) continue;
    const auto& player = db.Players[static_cast<std::size_t>(staffIndex)];
    std::string text(db.FirstNames[player.FirstNameIndex]);
    text += ' ';
    text += db.SecondNames[player.SecondNameIndex];
    rows.push_back({staffIndex, std::move(text)});
  }
  return rows;
}

}  // namespace maker
