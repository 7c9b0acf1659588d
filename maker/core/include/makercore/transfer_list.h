#pragma once
// The transfers made since the game was loaded, in the order they were made,
// and the rule that turns a move into a patch entry. Shared by the maker's
// window (which holds at most 51) and the command line (no cap: the patch
// format has none).

#include <cstdint>
#include <span>
#include <vector>

#include "gamedata/patch_format.h"
#include "makercore/database.h"

namespace maker {

class TransferList {
 public:
  // Moves player `staffIndex` (0 to PlayerMax) to club `clubIndex` (a club
  // row) in `db` and appends the entry, its old club taken before the move
  // (OldClubFor).
  void Add(Database& db, std::int32_t staffIndex, std::int32_t clubIndex);

  std::span<const gamedata::PatchHeader> Entries() const { return entries_; }
  std::size_t Count() const { return entries_.size(); }

 private:
  std::vector<gamedata::PatchHeader> entries_;
};

}  // namespace maker
