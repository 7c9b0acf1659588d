/*
 * Runs the player search command and shows a found player's name and club. SearchPlayers checks
 * the hit limit, then marks the window busy and clears the found list. Each match that ScanPlayers
 * reports is added as a found row until the limit is reached, and the status is then set back to
 * ready.
 */
#include "busy_scope.h"
#include "maker/maker.h"
#include "maker/player_matcher.h"

namespace maker {

CommandAnswer Maker::SearchPlayers(std::string_view hitLimitText) {
  if (!CanStart()) return {CommandResult::Refused, std::nullopt};
  const auto limit = ParseHitLimit(hitLimitText);
  if (!limit) {
    return {CommandResult::Failed,
            gamedata::Message{"The number of hits must be a whole number from 1 to " + std::to_string(kMaxHitLimit) +
                                  ".\n\"" + std::string(hitLimitText) + "\" is not.",
                              "Max # of hits", gamedata::MessageIcon::Exclamation}};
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
    AddFoundRow({staffIndex, FoundRowText(db_, db_.Players[static_cast<std::size_t>(staffIndex)])});
    window_.ProcessEvents();
    // Events are processed after each hit and the criteria are read again, so edits made during
    // the search apply to the players still to come; Use keeps the memos when nothing changed.
    matcher.Use(window_.ReadSearchCriteria());
    // Returning false stops the scan: with a limit of 20, it stops once the twentieth row is in.
    return FoundCount() < *limit;
  });
  window_.SetStatusColour(StatusColour::Blue);
  window_.SetStatusText("READY");
  window_.SetBusyPointer(false);
  return {CommandResult::Done, std::nullopt};
}

std::optional<FoundPlayer> Maker::ShowFoundPlayer(std::optional<std::int32_t> foundRow) const {
  const FoundRow* row = found_.At(foundRow);
  if (!row) return std::nullopt;
  const auto& player = db_.Players[static_cast<std::size_t>(row->staffIndex)];
  return FoundPlayer{row->text, std::string(db_.ClubName(player.ClubIndex))};
}

}  // namespace maker
