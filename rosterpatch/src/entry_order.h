#pragma once
// The order of the diff's entries: one in which the applier's rules let every
// entry find a free slot.

#include <vector>

#include "gamedata/club_record.h"
#include "gamedata/patch_format.h"
#include "maker/database.h"
#include "rosterpatch/game_diff.h"

namespace rosterpatch {

// A move and the slot of his new club that AFTER shows him in.
struct Move {
  gamedata::PatchHeader header;
  int slot = 0;
};

// Adds the moves to diff.entries in an order they can be carried out in, and
// to diff.leftOut those that cannot; answers BEFORE's clubs as the entries
// leave them.
std::vector<gamedata::ClubRecord> OrderEntries(const maker::Database& before, const maker::Database& after,
                                               const std::vector<Move>& moves, GameDiff& diff);

}  // namespace rosterpatch
