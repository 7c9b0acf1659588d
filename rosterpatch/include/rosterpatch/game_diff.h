#pragma once
// The patch that turns one state of a game (BEFORE) into another (AFTER): each
// player whose squad or club changed becomes an entry, in an order in which
// Rosterstamp's rules let every entry find a free slot, and what no patch can
// carry is told in words.

#include <cstdint>
#include <string>
#include <vector>

#include "filekit/result.h"
#include "gamedata/bytes.h"
#include "gamedata/patch_format.h"
#include "maker/database.h"

namespace rosterpatch {

// Where applying the patch to BEFORE leaves a club's squad in another order
// than AFTER's: the same players, other slots (the applier fills the first
// free slot).
struct SlotDifference {
  std::int32_t club = 0;
  std::vector<int> slots;  // slots 0 to 50 that hold another value than in AFTER
};

struct GameDiff {
  std::vector<gamedata::PatchHeader> entries;  // in the order in which they are to be carried out
  std::vector<std::string> leftOut;            // what the patch does not carry, in words (UTF-8)
  std::vector<SlotDifference> slotsDiffer;
};

// A game as diff compares it: the database as loaded, and the bytes of
// staff.dat that the load does not keep as the file holds them, from the
// record of the end marker (which it holds blank) to the end of the file.
struct DiffedGame {
  maker::Database db;
  std::vector<gamedata::Byte> unkeptStaff;  // staff.dat from byte UnkeptStaffOffset(db) on
};

// Where in staff.dat the bytes of DiffedGame::unkeptStaff begin: at record
// PlayerMax (record 0 when the game holds no player).
std::int64_t UnkeptStaffOffset(const maker::Database& db);

// Whether the two games can be compared at all: the same clubs, a staff.dat
// of the same length and the same StaffId in each of its records, those after
// the end marker included. The error is the first mismatch: the data file's
// name and the problem in words.
filekit::Status Comparable(const DiffedGame& before, const DiffedGame& after);

// The entries that carry every change of squad from `before` to `after`, which
// Comparable found comparable. A player's squad is the club whose slots 0
// to 50 list him; one who joins a squad leaves the one he was in (OldClub -3
// when none). A player goes first when he lands in the slot that AFTER shows
// him in; otherwise after the players who leave his new club; when full
// squads wait on one another, one player goes to the no-team club first and
// on from there once his club has room. A record of staff.dat after the end
// marker that changed is left out: no entry carries it.
GameDiff DiffGames(const DiffedGame& before, const DiffedGame& after);

}  // namespace rosterpatch
