#pragma once
// The club that a transfer names as the one the player leaves. The applier
// takes him out of that club's squad, so it must be the squad he stands in
// when the patch reaches this transfer, or none.

#include <cstdint>
#include <span>

#include "gamedata/patch_format.h"
#include "makercore/database.h"

namespace maker {

// For a transfer of `staffIndex` made after the transfers `earlier`: his club
// when it lies below NoTeamIndex. At NoTeamIndex or above, NoTeamIndex when he
// stands in that club's squad (an earlier transfer moved him there, or, with
// none, its loaded slots 0 to 50 list him); otherwise kNoOldClub.
std::int32_t OldClubFor(const Database& db, std::span<const gamedata::PatchHeader> earlier, std::int32_t staffIndex);

}  // namespace maker
