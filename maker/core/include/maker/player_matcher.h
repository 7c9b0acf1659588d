#pragma once
// The player search's rules, shared by the maker's window and the command
// line: four criteria (first, second and common name, club), each exact and
// case-sensitive, each met by every player when it is empty.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "maker/database.h"
#include "maker/search_criteria.h"

namespace maker {

// One criterion against one table of texts (a name table or the club names).
// Whether the criterion's text occurs in an entry is worked out once per entry
// and remembered, so each player costs a lookup, not a substring search.
class Criterion {
 public:
  void Use(std::string_view wanted, std::int32_t tableSize);

  template <class TextOf>
  bool MetBy(std::int32_t index, const TextOf& textOf) {
    if (wanted_.empty()) return true;  // an empty criterion is met by every player
    // An index outside the table reads as the empty text, which holds no non-empty text.
    if (index < 0 || static_cast<std::size_t>(index) >= memo_.size()) return false;
    auto& known = memo_[static_cast<std::size_t>(index)];
    if (known == kUnknown) known = textOf(index).find(wanted_) != std::string_view::npos ? kYes : kNo;
    return known == kYes;
  }

 private:
  enum : std::uint8_t { kUnknown, kYes, kNo };
  std::string wanted_;
  std::vector<std::uint8_t> memo_;
};

// Whether a player meets all four criteria: a name criterion looks in the name
// as loaded, the club criterion in all 52 characters of the name of the club
// that the database holds him at ("No Team" for the no-team club).
class PlayerMatcher {
 public:
  explicit PlayerMatcher(const Database& db) : db_(db) {}

  // Takes the criteria (Windows-1252); the remembered answers are dropped only
  // for a criterion that changed.
  void Use(const SearchCriteria& criteria);
  bool Matches(const SearchKeys& player);

 private:
  const Database& db_;
  bool used_ = false;
  SearchCriteria criteria_;
  Criterion first_, second_, common_, club_;
};

// The player search's scan: onHit(staffIndex) for each player whom `matcher`
// finds, in staff index order, until onHit answers false or no player is
// left. onHit may give the matcher new criteria; the next players meet those.
template <class OnHit>
void ScanPlayers(const Database& db, PlayerMatcher& matcher, OnHit onHit) {
  for (std::int32_t i = 0; i <= db.PlayerMax; ++i) {
    if (matcher.Matches(db.Keys[static_cast<std::size_t>(i)]) && !onHit(i)) return;
  }
}

// A found player's row: "First 'Common' Second", or "First Second" without a common name.
std::string FoundRowText(const Database& db, const gamedata::StaffRecord& player);

}  // namespace maker
