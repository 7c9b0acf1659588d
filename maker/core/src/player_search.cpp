#include "busy_scope.h"
#include "maker/maker.h"
#include "maker/player_matcher.h"

namespace maker {

CommandResult Maker::SearchPlayers(std::string_view hitLimitText) {
  if (!CanStart()) return CommandResult::Refused;
  const auto limit = ParseHitLimit(hitLimitText);
  if (!limit) {
    window_.ShowMessage({"The number of hits must be a whole number from 1 to " + std::to_string(kMaxHitLimit) +
                             ".\n\"" + std::string(hitLimitText) + "\" is not.",
                         "Max # of hits", gamedata::MessageIcon::Exclamation});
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

  ScanPlayers(db_, matcher, [&](std::int32_t staffIndex) {
    AddFoundRow(staffIndex, FoundRowText(db_, db_.Players[static_cast<std::size_t>(staffIndex)]));
    window_.ProcessEvents();
    matcher.Use(window_.ReadSearchCriteria());
    return foundCount_ < *limit;
  });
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
