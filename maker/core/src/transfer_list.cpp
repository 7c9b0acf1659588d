#include "makercore/transfer_list.h"

namespace maker {

void TransferList::Add(Database& db, std::int32_t staffIndex, std::int32_t clubIndex) {
  const auto& player = db.Players[static_cast<std::size_t>(staffIndex)];
  gamedata::PatchHeader entry;
  entry.Version = gamedata::kPatchVersion;
  entry.StaffIndex = staffIndex;
  // Read before the move: the old club is the one he has just before it.
  entry.OldClub = player.ClubIndex < db.NoTeamIndex ? player.ClubIndex : gamedata::kNoOldClub;
  entry.NewClub = clubIndex;
  db.SetPlayerClub(staffIndex, clubIndex);
  entries_.push_back(entry);
}

}  // namespace maker
