#include "makercore/club_search.h"

#include <algorithm>
#include <string>

#include "gamedata/text1252.h"

namespace maker {

std::optional<std::int32_t> NextMatchingClubRow(const Database& db, std::string_view searchText,
                                                std::int32_t firstRow) {
  const std::string wanted = gamedata::UpperCp1252(searchText);
  for (std::int32_t row = std::max(firstRow, 0); row < db.ClubRowCount(); ++row) {
    // A row that shows no text holds no text to match, not even an empty one.
    const std::string_view text = db.ClubRowText(row);
    if (!text.empty() && gamedata::UpperCp1252(text).find(wanted) != std::string::npos) return row;
  }
  return std::nullopt;
}

}  // namespace maker
