#include <algorithm>

#include "busy_scope.h"
#include "maker/club_search.h"
#include "maker/maker.h"

namespace maker {
namespace {

constexpr std::string_view kNotFoundText = "No more teams that\nmatch the query could\nbe found.";
constexpr std::string_view kNotFoundTitle = "Not Found";

}  // namespace

std::optional<std::int32_t> Maker::FindNextClub(std::string_view searchText, std::optional<std::int32_t> selectedRow) {
  // While the load is still filling the club list there is nothing to search yet.
  if (!CanStart()) return std::nullopt;
  // The selected row itself is never tested again; the search never wraps round.
  const auto first = static_cast<std::int32_t>(
      std::min<std::int64_t>(selectedRow && *selectedRow >= 0 ? *selectedRow + 1LL : 0, db_.ClubRowCount()));
  if (const auto row = NextMatchingClubRow(db_, searchText, first)) return row;
  window_.ShowMessage({std::string(kNotFoundText), std::string(kNotFoundTitle), gamedata::MessageIcon::Information});
  return std::nullopt;
}

ListModeChange Maker::SetListMode(bool displaySquadOn, std::string_view caption0, std::string_view caption1) {
  listMode_ = displaySquadOn ? 0 : 1;
  const std::string_view caption = listMode_ == 0 ? caption0 : caption1;
  // The caption up to and including its first blank: "Display " or "Transfer ".
  const std::size_t blank = caption.find(' ');
  return {listMode_, std::string(blank == std::string_view::npos ? caption : caption.substr(0, blank + 1))};
}

CommandResult Maker::ShowSquad(std::optional<std::int32_t> clubRow) {
  if (!CanStart()) return CommandResult::Refused;
  if (!clubRow || *clubRow < 0 || *clubRow >= db_.ClubRowCount()) {
    window_.ShowMessage({"Select a club in the club list first.", "Display Squad", gamedata::MessageIcon::Exclamation});
    return CommandResult::Failed;
  }
  BusyScope busy(busy_);
  ResetFoundList(gamedata::kSquadSlotsUsed);
  window_.ProcessEvents();
  const auto& slots = db_.Clubs[static_cast<std::size_t>(*clubRow)].SquadSlots;
  for (std::size_t s = 0; s < gamedata::kSquadSlotsUsed; ++s) {
    const std::int32_t staffIndex = slots[s];
    // An empty slot, or a staff index beyond the players held, gives no row:
    // every row must stand for a player that can be shown and transferred.
    if (staffIndex < 0 || staffIndex > db_.PlayerMax) continue;
    const auto& player = db_.Players[static_cast<std::size_t>(staffIndex)];
    std::string row(db_.FirstNames[player.FirstNameIndex]);
    row += ' ';
    row += db_.SecondNames[player.SecondNameIndex];
    AddFoundRow(staffIndex, std::move(row));
  }
  return CommandResult::Done;
}

}  // namespace maker
