/*
 * Reads club text and names out of the database's fixed-size fields and moves a player to another
 * club.
 */
#include "maker/database.h"

namespace maker {

// Cuts a field at its first NUL, so "AB\0CD" gives "AB". A field with no NUL stays whole, because
// substr clamps npos to the size.
std::string_view TextBeforeNul(std::string_view field) { return field.substr(0, field.find('\0')); }

std::string_view Database::ClubRowText(std::int32_t row) const {
  if (row < 0 || row >= ClubRowCount()) return {};
  // The no-team row shows the name the club file held, not the "No Team" that the loader writes
  // into the record in memory.
  if (row == NoTeamIndex) return TextBeforeNul(NoTeamStoredName);
  return TextBeforeNul(ClubName(row));
}

std::string_view Database::ClubName(std::int32_t clubIndex) const {
  if (clubIndex < 0 || static_cast<std::size_t>(clubIndex) >= Clubs.size()) return {};
  const auto& name = Clubs[static_cast<std::size_t>(clubIndex)].ClubName;
  return std::string_view(name.data(), name.size());
}

// Writes the same club into Players and Keys so the two stay in step; staffIndex must lie within
// both.
void Database::SetPlayerClub(std::int32_t staffIndex, std::int32_t clubIndex) {
  const auto k = static_cast<std::size_t>(staffIndex);
  Players[k].ClubIndex = clubIndex;
  Keys[k].ClubIndex = clubIndex;
}

}  // namespace maker
