/*
 * Finds the next club row whose text holds a query, and fills the found list with one club's
 * squad; both are refused while CanStart is false. ShowSquad holds BusyScope across its event-loop
 * pause, so a command arriving in that pause is refused.
 */
#include <algorithm>

#include "busy_scope.h"
#include "maker/club_search.h"
#include "maker/maker.h"
#include "maker/squad_rows.h"

namespace maker {
namespace {

constexpr std::string_view kNotFoundText = "No more teams that\nmatch the query could\nbe found.";
constexpr std::string_view kNotFoundTitle = "Not Found";

}  // namespace

// The search starts one row below the selection, clamped to the row count. Row 4 gives 5, and no
// selection or a negative one gives 0. The last row gives the row count, so nothing is tested and
// the Not Found message comes back.
Answer<std::optional<std::int32_t>> Maker::FindNextClub(std::string_view searchText,
                                                        std::optional<std::int32_t> selectedRow) {
  // While the load is still filling the club list there is nothing to search yet.
  if (!CanStart()) return {std::nullopt, std::nullopt};
  // The selected row itself is never tested again; the search never wraps round.
  const auto first = static_cast<std::int32_t>(
      std::min<std::int64_t>(selectedRow && *selectedRow >= 0 ? *selectedRow + 1LL : 0, db_.ClubRowCount()));
  if (const auto row = NextMatchingClubRow(db_, searchText, first)) return {row, std::nullopt};
  return {std::nullopt, gamedata::Message{std::string(kNotFoundText), std::string(kNotFoundTitle),
                                          gamedata::MessageIcon::Information}};
}

// Keeps the caption up to and including its first blank. "Display Squad" has its blank at 7, so it
// gives "Display " with the blank kept. A caption with no blank is returned whole.
std::string TeamsCaption(std::string_view optionCaption) {
  const std::size_t blank = optionCaption.find(' ');
  return std::string(blank == std::string_view::npos ? optionCaption : optionCaption.substr(0, blank + 1));
}

CommandAnswer Maker::ShowSquad(std::optional<std::int32_t> clubRow) {
  if (!CanStart()) return {CommandResult::Refused, std::nullopt};
  if (!clubRow || *clubRow < 0 || *clubRow >= db_.ClubRowCount()) {
    return {CommandResult::Failed, gamedata::Message{"Select a club in the club list first.", "Display Squad",
                                                     gamedata::MessageIcon::Exclamation}};
  }
  BusyScope busy(busy_);
  ResetFoundList(gamedata::kSquadSlotsUsed);
  // Events are pumped while busy_ is set, so the cleared list is drawn before the rows are added.
  window_.ProcessEvents();
  for (auto& row : SquadRows(db_, *clubRow)) AddFoundRow(std::move(row));
  return {CommandResult::Done, std::nullopt};
}

}  // namespace maker
