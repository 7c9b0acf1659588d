#pragma once
// What one patch entry does to the records it names, decided before anything
// is written: an entry is carried out whole or not at all.

#include <cstdint>
#include <optional>

#include "gamedata/club_record.h"
#include "gamedata/patch_format.h"

namespace applier {

enum class EntryFate {
  Moved,            // out of the old squad (if any), into the new one, staff record written
  NotInOldSquad,    // the old club does not list him (message)
  AlreadyListed,    // the new club lists him already (no message)
  SquadFull,        // the new club has no free slot (message)
  StaffIdMismatch,  // the record at his staff index is someone else's (message)
  IndexOutside,     // a club or staff index names no record of its file (message)
  VersionRejected,  // another format version: the run ends here (message)
};

// The records an entry is judged on, as read from the game files. When the old
// and the new club are one club, `newClub` is that club as read.
struct EntryRecords {
  std::optional<gamedata::ClubRecord> oldClub;  // none for a negative OldClub
  gamedata::ClubRecord newClub;
  std::int32_t foundStaffId = 0;  // StaffId of the record at his staff index
};

struct EntryPlan {
  EntryFate fate = EntryFate::Moved;
  int oldSlot = -1;  // the slot cleared in the old club
  int newSlot = -1;  // the slot filled in the new club
  // The clubs as they are to be written. The old club is absent when it is the
  // new club too: then `newClub` carries both changes in one record.
  std::optional<gamedata::ClubRecord> oldClub;
  gamedata::ClubRecord newClub;
};

EntryPlan PlanEntry(const gamedata::PatchEntry& entry, const EntryRecords& records);

}  // namespace applier
