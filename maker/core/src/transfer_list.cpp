#include "makercore/transfer_list.h"

#include "makercore/old_club.h"

namespace maker {

void TransferList::Add(Database& db, std::int32_t staffIndex, std::int32_t clubIndex) {
  gamedata::PatchHeader entry;
  entry.Version = gamedata::kPatchVersion;
  entry.StaffIndex = staffIndex;
  // Read before the move: the old club is the one he has just before it.
  entry.OldClub = OldClubFor(db, entries_, staffIndex);
  entry.NewClub = clubIndex;
  db.SetPlayerClub(staffIndex, clubIndex);
  entries_.push_back(entry);
}

}  // namespace maker
