/*
 * Tests PlanEntry, which takes a patch entry and the club records read for it and decides the
 * entry's fate, the slot it leaves, the slot it takes, and the club records to write. Each Case
 * builds a header for staff 7 and an EntryRecords from its squads, calls PlanEntry once, and
 * checks the fate and both slots. It compares the rewritten clubs only when the fate is Moved. The
 * cases show slots 0 to 50 being searched, slot 50 still counting and slot 55 ignored.
 */
#include "applier/entry_plan.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using applier::EntryFate;
using Squad = std::vector<std::int32_t>;

// A club whose slots from 0 on hold `squad`; every other slot, 51 to 60 too, is free.
gamedata::ClubRecord Club(const Squad& squad) {
  // Every slot is emptied before the squad is copied in, so slots past the squad's size are free.
  gamedata::ClubRecord club;
  club.SquadSlots.fill(gamedata::kEmptySlot);
  for (std::size_t s = 0; s < squad.size(); ++s) club.SquadSlots[s] = squad[s];
  return club;
}

// The ids from 500 up never clash with staff id 7 or the small ids in the cases. Taken(51) fills
// slots 0 to 50, which is the squad the "squad_full" case needs.
Squad Taken(std::size_t count) {
  Squad squad(count);
  for (std::size_t s = 0; s < count; ++s) squad[s] = 500 + static_cast<std::int32_t>(s);
  return squad;
}

// One row of the table. Where a case expects no slot to be found or chosen, oldSlot and newSlot
// stay -1.
struct Case {
  const char* name;
  std::optional<Squad> oldSquad = std::nullopt;  // none: he leaves no club
  Squad newSquad = {};
  bool sameClub = false;  // old and new club are one club (holding `newSquad`)
  // This matches the entry's StaffId of 7, so only a case that overrides it reaches
  // StaffIdMismatch.
  std::int32_t foundStaffId = 7;
  EntryFate fate;
  int oldSlot = -1;
  int newSlot = -1;
  // The case compares whether this has a value with plan.oldClub, so nullopt on a Moved case means
  // no old club may be written.
  std::optional<Squad> oldAfter = std::nullopt;  // the old club to be written, when one is
  std::optional<Squad> newAfter = std::nullopt;  // checked when given
};

// Gives the case name in parameter dumps and failure output instead of the struct's bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PlanEntryCases : public ::testing::TestWithParam<Case> {};

// Staff index 7 (staff id 7) moves from club 0 to club 1, or within club 1.
TEST_P(PlanEntryCases, DecidesTheFateAndTheSlots) {
  const Case& c = GetParam();
  gamedata::PatchEntry entry;
  // The old club is 1 for a move within club 1, 0 when the case gives an old squad, and kNoOldClub
  // otherwise. The new club is always 1.
  entry.Header = {gamedata::kPatchVersion, 7, c.sameClub ? 1 : (c.oldSquad ? 0 : gamedata::kNoOldClub), 1};
  entry.Record.StaffId = 7;
  applier::EntryRecords records;
  // For a move within one club, both records come from newSquad, so the plan sees the same squad
  // as old and new.
  if (c.sameClub) {
    records.oldClub = Club(c.newSquad);
  } else if (c.oldSquad) {
    records.oldClub = Club(*c.oldSquad);
  }
  records.newClub = Club(c.newSquad);
  records.foundStaffId = c.foundStaffId;

  const applier::EntryPlan plan = applier::PlanEntry(entry, records);

  EXPECT_EQ(plan.fate, c.fate);
  EXPECT_EQ(plan.oldSlot, c.oldSlot);
  EXPECT_EQ(plan.newSlot, c.newSlot);
  // Only a move rewrites clubs. For the other fates the fate and the slots are the whole result.
  if (c.fate != EntryFate::Moved) return;
  EXPECT_EQ(plan.oldClub.has_value(), c.oldAfter.has_value());
  if (plan.oldClub && c.oldAfter) {
    EXPECT_EQ(plan.oldClub->SquadSlots, Club(*c.oldAfter).SquadSlots);
  }
  // Cases that leave newAfter unset check only the slots for the new club.
  if (c.newAfter) {
    EXPECT_EQ(plan.newClub.SquadSlots, Club(*c.newAfter).SquadSlots);
  }
}

// Pads with kEmptySlot up to `slot` and then sets it. For example, With(Taken(51), 55, 7) leaves
// slots 0 to 50 taken, 51 to 54 free and 55 holding 7.
Squad With(Squad squad, std::size_t slot, std::int32_t value) {
  squad.resize(std::max(squad.size(), slot + 1), gamedata::kEmptySlot);
  squad[slot] = value;
  return squad;
}

// In "moves", 7 is found in slot 1 of {0, 7, 2}, and that slot is emptied. The new squad {3, -1,
// 4} has its first free slot at 1, which takes 7. In "same_club_lower_free_slot", 7 moves down
// from slot 2 to free slot 1, leaving {0, 7}. Each case name is used unchanged as the test name.
INSTANTIATE_TEST_SUITE_P(Entries, PlanEntryCases,
                         ::testing::Values(Case{.name = "moves",
                                                .oldSquad = Squad{0, 7, 2},
                                                .newSquad = {3, -1, 4},
                                                .fate = EntryFate::Moved,
                                                .oldSlot = 1,
                                                .newSlot = 1,
                                                .oldAfter = Squad{0, -1, 2},
                                                .newAfter = Squad{3, 7, 4}},
                                           Case{.name = "from_no_club",
                                                .oldSquad = std::nullopt,
                                                .newSquad = {3},
                                                .fate = EntryFate::Moved,
                                                .newSlot = 1,
                                                .newAfter = Squad{3, 7}},
                                           Case{.name = "not_in_old_squad",
                                                .oldSquad = Squad{0, 2},
                                                .newSquad = {3},
                                                .fate = EntryFate::NotInOldSquad},
                                           Case{.name = "old_slot_beyond_50_is_not_looked_at",
                                                .oldSquad = With(Taken(51), 55, 7),
                                                .newSquad = {3},
                                                .fate = EntryFate::NotInOldSquad},
                                           Case{.name = "found_in_slot_50",
                                                .oldSquad = With(Taken(50), 50, 7),
                                                .newSquad = {3},
                                                .fate = EntryFate::Moved,
                                                .oldSlot = 50,
                                                .newSlot = 1,
                                                .oldAfter = Taken(50)},
                                           Case{.name = "already_listed",
                                                .oldSquad = Squad{7},
                                                .newSquad = {3, 7},
                                                .fate = EntryFate::AlreadyListed,
                                                .oldSlot = 0},
                                           Case{.name = "squad_full",
                                                .oldSquad = Squad{7},
                                                .newSquad = Taken(51),
                                                .fate = EntryFate::SquadFull,
                                                .oldSlot = 0},
                                           Case{.name = "staff_id_differs",
                                                .oldSquad = Squad{7},
                                                .newSquad = {3},
                                                .foundStaffId = 8,
                                                .fate = EntryFate::StaffIdMismatch,
                                                .oldSlot = 0,
                                                .newSlot = 1},
                                           Case{.name = "same_club_own_slot",
                                                .newSquad = {0, 7, 2},
                                                .sameClub = true,
                                                .fate = EntryFate::Moved,
                                                .oldSlot = 1,
                                                .newSlot = 1,
                                                .newAfter = Squad{0, 7, 2}},
                                           Case{.name = "same_club_lower_free_slot",
                                                .newSquad = {0, -1, 7},
                                                .sameClub = true,
                                                .fate = EntryFate::Moved,
                                                .oldSlot = 2,
                                                .newSlot = 1,
                                                .newAfter = Squad{0, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
