/*
 * Names a player or a club as its index followed by its name, turned from the game's Windows-1252
 * into UTF-8, and cuts a club's slot array to its used slots.
 */
#include "diff_texts.h"

#include "gamedata/text1252.h"
#include "maker/player_matcher.h"
#include "rosterpatch/game_text.h"

namespace rosterpatch {
namespace {

// The index must be non-negative for this to address a vector element.
std::size_t At(std::int32_t index) { return static_cast<std::size_t>(index); }

}  // namespace

std::string PlayerText(const maker::Database& db, std::int32_t staff) {
  return "staff " + std::to_string(staff) + " (" +
         gamedata::Cp1252ToUtf8(maker::FoundRowText(db, db.Players[At(staff)])) + ")";
}

std::string ClubText(const maker::Database& db, std::int32_t club) {
  return "club " + std::to_string(club) + " (" + gamedata::Cp1252ToUtf8(ShownClubName(db.ClubName(club))) + ")";
}

std::span<const std::int32_t> UsedSlots(const gamedata::ClubRecord& club) {
  return std::span(club.SquadSlots).first(gamedata::kSquadSlotsUsed);
}

}  // namespace rosterpatch
