#include <vector>

#include "busy_scope.h"
#include "gamedata/name_entry.h"
#include "maker/maker.h"

namespace maker {
namespace {

// One criterion box against one table of texts (a name table or the club
// names). Whether the box's text occurs in an entry is worked out once per
// entry and remembered, so each player costs a lookup, not a substring search.
class Criterion {
 public:
  void Use(std::string_view wanted, std::int32_t tableSize) {
    wanted_.assign(wanted);
    memo_.assign(wanted_.empty() ? 0 : static_cast<std::size_t>(tableSize), kUnknown);
  }

  template <class TextOf>
  bool MetBy(std::int32_t index, const TextOf& textOf) {
    if (wanted_.empty()) return true;  // an empty box is met by every player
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

class PlayerMatcher {
 public:
  explicit PlayerMatcher(const Database& db) : db_(db) {}

  // Takes the boxes' texts; the remembered answers are dropped only for a box that changed.
  void Use(const SearchCriteria& criteria) {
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

  bool Matches(const SearchKeys& p) {
    const auto in = [](const NameTable& table) { return [&table](std::int32_t i) { return table[i]; }; };
    return first_.MetBy(p.FirstNameIndex, in(db_.FirstNames)) &&
           second_.MetBy(p.SecondNameIndex, in(db_.SecondNames)) &&
           common_.MetBy(p.CommonNameIndex, in(db_.CommonNames)) &&
           club_.MetBy(p.ClubIndex, [this](std::int32_t c) { return db_.ClubName(c); });
  }

 private:
  const Database& db_;
  bool used_ = false;
  SearchCriteria criteria_;
  Criterion first_, second_, common_, club_;
};

std::string FoundRowText(const Database& db, const gamedata::StaffRecord& p) {
  return gamedata::PlayerName(db.FirstNames[p.FirstNameIndex], db.CommonNames[p.CommonNameIndex],
                              db.SecondNames[p.SecondNameIndex]);
}

}  // namespace

CommandResult Maker::SearchPlayers(std::string_view hitLimitText) {
  if (!CanStart()) return CommandResult::Refused;
  const auto limit = ParseHitLimit(hitLimitText);
  if (!limit) {
    window_.ShowMessage("The number of hits must be a whole number from 1 to " + std::to_string(kMaxHitLimit) +
                            ".\n\"" + std::string(hitLimitText) + "\" is not.",
                        "Max # of hits", MessageIcon::Exclamation);
    return CommandResult::Failed;
  }
  BusyScope busy(busy_);
  window_.SetBusyPointer(true);
  ResetFoundList(static_cast<std::size_t>(*limit) + 1);
  window_.SetStatusColour(StatusColour::Red);
  window_.SetStatusText("SEARCHING");
  PlayerMatcher matcher(db_);
  window_.ProcessEvents();
  matcher.Use(window_.ReadSearchCriteria());

  const std::int32_t playerMax = db_.PlayerMax;
  for (std::int32_t i = 0; i <= playerMax; ++i) {
    if (matcher.Matches(db_.Keys[static_cast<std::size_t>(i)])) {
      AddFoundRow(i, FoundRowText(db_, db_.Players[static_cast<std::size_t>(i)]));
      window_.ProcessEvents();
      matcher.Use(window_.ReadSearchCriteria());
    }
    if (foundCount_ == *limit) break;
  }
  window_.SetStatusColour(StatusColour::Blue);
  window_.SetStatusText("READY");
  window_.SetBusyPointer(false);
  return CommandResult::Done;
}

std::optional<FoundPlayer> Maker::ShowFoundPlayer(std::optional<std::int32_t> foundRow) const {
  if (!foundRow || *foundRow < 0 || *foundRow >= foundCount_) return std::nullopt;
  const auto row = static_cast<std::size_t>(*foundRow);
  const auto& player = db_.Players[static_cast<std::size_t>(foundIndex_[row])];
  return FoundPlayer{foundRows_[row], std::string(db_.ClubName(player.ClubIndex))};
}

}  // namespace maker
