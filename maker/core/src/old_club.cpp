#include "maker/old_club.h"

#include <algorithm>

namespace maker {

std::int32_t OldClubFor(const Database& db, std::span<const gamedata::PatchHeader> earlier, std::int32_t staffIndex) {
  const std::int32_t club = db.Players[static_cast<std::size_t>(staffIndex)].ClubIndex;
  if (club < db.NoTeamIndex) return club;
  // Every transfer goes to a club at NoTeamIndex or below, so one that moved
  // him before left him in the squad of NoTeamIndex.
  const bool movedThere =
      std::ranges::any_of(earlier, [&](const gamedata::PatchHeader& t) { return t.StaffIndex == staffIndex; });
  const auto squad =
      std::span(db.Clubs[static_cast<std::size_t>(db.NoTeamIndex)].SquadSlots).first(gamedata::kSquadSlotsUsed);
  const bool listedThere = std::ranges::find(squad, staffIndex) != squad.end();
  // Without a leaving club the applier would add him to the new squad and
  // leave him in that one too.
  return movedThere || listedThere ? db.NoTeamIndex : gamedata::kNoOldClub;
}

}  // namespace maker
