#pragma once
// How the diff names a player, a club and a club's squad slots in its words.

#include <cstdint>
#include <span>
#include <string>

#include "gamedata/club_record.h"
#include "maker/database.h"

namespace rosterpatch {

// "staff 12 (First Last)"
std::string PlayerText(const maker::Database& db, std::int32_t staff);
// "club 3 (Club Name)"
std::string ClubText(const maker::Database& db, std::int32_t club);
// Slots 0 to 50, the only ones a patch changes.
std::span<const std::int32_t> UsedSlots(const gamedata::ClubRecord& club);

}  // namespace rosterpatch
