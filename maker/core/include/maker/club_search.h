#pragma once
// The club search's rule, shared by the maker's window and the command line.

#include <cstdint>
#include <optional>
#include <string_view>

#include "maker/database.h"

namespace maker {

// The first club row from `firstRow` on whose text holds `searchText`, both
// upper-cased by the code page's rules (Windows-1252); nothing is trimmed,
// and a row that shows no text is never found.
std::optional<std::int32_t> NextMatchingClubRow(const Database& db, std::string_view searchText, std::int32_t firstRow);

}  // namespace maker
