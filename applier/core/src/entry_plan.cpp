/*
 * Works out one patch entry's outcome from club records already read, without touching any file.
 * The staff index is taken out of the old squad first. Then the new squad is checked for an
 * existing listing, then for a free slot, then for a matching staff id. The first failing check
 * sets the fate; otherwise the entry is Moved, with the changed records in the plan.
 */
#include "applier/entry_plan.h"

#include <algorithm>

namespace applier {
namespace {

// The first of slots 0 to 50 that holds `value`, or -1. Slots 51 to 60 are
// never looked at.
int FindSlot(const gamedata::ClubRecord& club, std::int32_t value) {
  const auto used = club.SquadSlots.begin() + gamedata::kSquadSlotsUsed;
  const auto found = std::find(club.SquadSlots.begin(), used, value);
  return found == used ? -1 : static_cast<int>(found - club.SquadSlots.begin());
}

}  // namespace

EntryPlan PlanEntry(const gamedata::PatchEntry& entry, const EntryRecords& records) {
  const gamedata::PatchHeader& header = entry.Header;
  EntryPlan plan;
  plan.newClub = records.newClub;
  // Without an old club record nothing is removed, and the checks run on the new club as it was
  // read.
  if (records.oldClub) {
    gamedata::ClubRecord old = *records.oldClub;
    plan.oldSlot = FindSlot(old, header.StaffIndex);
    if (plan.oldSlot < 0) {
      plan.fate = EntryFate::NotInOldSquad;
      return plan;
    }
    old.SquadSlots[static_cast<std::size_t>(plan.oldSlot)] = gamedata::kEmptySlot;
    // The new club is judged as it will stand after the removal.
    if (header.OldClub == header.NewClub) {
      // For a move within one club, the emptied slot lands in plan.newClub and plan.oldClub stays
      // unset. Example: an index in slot 3 is cleared, so it is not AlreadyListed, and it is
      // placed in the first empty slot at or before 3.
      plan.newClub = old;
    } else {
      plan.oldClub = old;
    }
  }
  if (FindSlot(plan.newClub, header.StaffIndex) >= 0) {
    plan.fate = EntryFate::AlreadyListed;
    return plan;
  }
  plan.newSlot = FindSlot(plan.newClub, gamedata::kEmptySlot);
  if (plan.newSlot < 0) {
    plan.fate = EntryFate::SquadFull;
    return plan;
  }
  // The staff id is checked last, so a listed player or a full squad is reported before a
  // mismatch.
  if (records.foundStaffId != entry.Record.StaffId) {
    plan.fate = EntryFate::StaffIdMismatch;
    return plan;
  }
  plan.newClub.SquadSlots[static_cast<std::size_t>(plan.newSlot)] = header.StaffIndex;
  plan.fate = EntryFate::Moved;
  return plan;
}

}  // namespace applier
