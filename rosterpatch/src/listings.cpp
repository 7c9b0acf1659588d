// clubs and players: the club search and the player search of Rosterwright,
// every match at once.

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "gamedata/text1252.h"
#include "maker/club_search.h"
#include "maker/player_matcher.h"
#include "rosterpatch/commands.h"
#include "rosterpatch/game_commands.h"
#include "rosterpatch/game_text.h"
#include "rosterpatch/loaded_game.h"
#include "rosterpatch/table.h"

namespace rosterpatch {
namespace {

std::string SquadCount(const gamedata::ClubRecord& club) {
  const auto slots = std::span(club.SquadSlots).first(gamedata::kSquadSlotsUsed);
  return std::to_string(std::count_if(slots.begin(), slots.end(), [](std::int32_t slot) { return slot >= 0; }));
}

}  // namespace

int ListClubs(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const auto text = GameText(arguments.clubText, "the text", err);
  if (!text) return kWrongUsage;
  const auto db = LoadGameOf(arguments, err);
  if (!db) return kNothingDone;
  std::vector<std::vector<std::string>> rows;
  for (auto row = maker::NextMatchingClubRow(*db, *text, 0); row;
       row = maker::NextMatchingClubRow(*db, *text, *row + 1)) {
    rows.push_back({std::to_string(*row), gamedata::Cp1252ToUtf8(ShownClubName(db->ClubRowText(*row))),
                    SquadCount(db->Clubs[static_cast<std::size_t>(*row)])});
  }
  PrintTable(out, {{"club", true}, {"name", false}, {"squad", true}}, rows, arguments.tsv);
  return kAllCarriedOut;
}

int ListPlayers(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  maker::SearchCriteria criteria;
  const std::tuple<std::string_view, const std::string&, std::string&> texts[] = {
      {"the text of --first", arguments.first, criteria.FirstName},
      {"the text of --second", arguments.second, criteria.SecondName},
      {"the text of --common", arguments.common, criteria.CommonName},
      {"the text of --club", arguments.club, criteria.Club}};
  for (const auto& [what, utf8, bytes] : texts) {
    auto text = GameText(utf8, what, err);
    if (!text) return kWrongUsage;
    bytes = std::move(*text);
  }
  const auto db = LoadGameOf(arguments, err);
  if (!db) return kNothingDone;
  maker::PlayerMatcher matcher(*db);
  matcher.Use(criteria);
  std::vector<std::vector<std::string>> rows;
  for (std::int32_t i = 0; i <= db->PlayerMax; ++i) {
    if (arguments.limit && std::cmp_greater_equal(rows.size(), *arguments.limit)) break;
    if (!matcher.Matches(db->Keys[static_cast<std::size_t>(i)])) continue;
    const auto& player = db->Players[static_cast<std::size_t>(i)];
    rows.push_back({std::to_string(i), gamedata::Cp1252ToUtf8(maker::FoundRowText(*db, player)),
                    gamedata::Cp1252ToUtf8(ShownClubName(db->ClubName(player.ClubIndex)))});
  }
  PrintTable(out, {{"staff", true}, {"name", false}, {"club", false}}, rows, arguments.tsv);
  return kAllCarriedOut;
}

}  // namespace rosterpatch
