/*
 * Matches players' search keys against four criteria: first, second and common name, and club.
 * Each criterion has a memo with one slot per table index. PlayerMatcher::Use resets only the
 * criteria whose text changed since the last call, so memos survive repeated calls with the same
 * text.
 */
#include "maker/player_matcher.h"

#include "gamedata/name_entry.h"

namespace maker {

void Criterion::Use(std::string_view wanted, std::int32_t tableSize) {
  wanted_.assign(wanted);
  // An empty wanted text gets an empty memo; otherwise every index of the table starts unknown.
  memo_.assign(wanted_.empty() ? 0 : static_cast<std::size_t>(tableSize), kUnknown);
}

void PlayerMatcher::Use(const SearchCriteria& criteria) {
  if (used_ && criteria == criteria_) return;
  const auto use = [&](Criterion& c, const std::string& text, const std::string& old, std::int32_t size) {
    if (!used_ || text != old) c.Use(text, size);
  };
  use(first_, criteria.FirstName, criteria_.FirstName, db_.FirstNames.Size());
  use(second_, criteria.SecondName, criteria_.SecondName, db_.SecondNames.Size());
  use(common_, criteria.CommonName, criteria_.CommonName, db_.CommonNames.Size());
  use(club_, criteria.Club, criteria_.Club, static_cast<std::int32_t>(db_.Clubs.size()));
  criteria_ = criteria;
  used_ = true;
}

bool PlayerMatcher::Matches(const SearchKeys& p) {
  const auto in = [](const NameTable& table) { return [&table](std::int32_t i) { return table[i]; }; };
  // Each name criterion looks its index up in its own table, while the club criterion goes through
  // ClubName.
  return first_.MetBy(p.FirstNameIndex, in(db_.FirstNames)) && second_.MetBy(p.SecondNameIndex, in(db_.SecondNames)) &&
         common_.MetBy(p.CommonNameIndex, in(db_.CommonNames)) &&
         club_.MetBy(p.ClubIndex, [this](std::int32_t c) { return db_.ClubName(c); });
}

std::string FoundRowText(const Database& db, const gamedata::StaffRecord& p) {
  return gamedata::PlayerName(db.FirstNames[p.FirstNameIndex], db.CommonNames[p.CommonNameIndex],
                              db.SecondNames[p.SecondNameIndex]);
}

}  // namespace maker
