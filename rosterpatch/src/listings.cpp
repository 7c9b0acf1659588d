// clubs and players: the club search and the player search of Rosterwright,
// every match at once.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <span>
#include <tuple>
#include <utility>

#include "gamedata/text1252.h"
#include "maker/club_search.h"
#include "maker/player_matcher.h"
#include "rosterpatch/command.h"
#include "rosterpatch/commands.h"
#include "rosterpatch/game_text.h"
#include "rosterpatch/loaded_game.h"
#include "rosterpatch/table.h"

namespace rosterpatch {
namespace {

std::string SquadCount(const gamedata::ClubRecord& club) {
  const auto slots = std::span(club.SquadSlots).first(gamedata::kSquadSlotsUsed);
  return std::to_string(std::count_if(slots.begin(), slots.end(), [](std::int32_t slot) { return slot >= 0; }));
}

std::optional<std::int32_t> PositiveNumber(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) {
    return std::nullopt;
  }
  return value;
}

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
  // --limit is at least 1: the first hit always fits.
  maker::ScanPlayers(*db, matcher, [&](std::int32_t staffIndex) {
    const auto& player = db->Players[static_cast<std::size_t>(staffIndex)];
    rows.push_back({std::to_string(staffIndex), gamedata::Cp1252ToUtf8(maker::FoundRowText(*db, player)),
                    gamedata::Cp1252ToUtf8(ShownClubName(db->ClubName(player.ClubIndex)))});
    return !arguments.limit || std::cmp_less(rows.size(), *arguments.limit);
  });
  PrintTable(out, {{"staff", true}, {"name", false}, {"club", false}}, rows, arguments.tsv);
  return kAllCarriedOut;
}

constexpr std::string_view kCommonOptions =
    "  --tsv        prints tab-separated rows under a header line, for scripts\n"
    "  --game DIR   the game's folder, the one that holds data/ (the current folder\n"
    "               when not given)\n"
    "  -h, --help   shows this help\n"
    "\n"
    "Names are UTF-8 here, Windows-1252 in the game: a text that Windows-1252\n"
    "cannot hold is refused, never guessed.\n"
    "\n"
    "Exit status: 0 done; 3 nothing done (the game could not be loaded); 64 wrong\n"
    "usage.\n";

}  // namespace

const Command& ClubsCommand() {
  static const std::string help =
      "Lists the clubs whose name holds TEXT, case ignored, as Rosterwright's club\n"
      "search finds them (without TEXT, every club that has a name): club index,\n"
      "name, and how many of squad slots 0-50 hold a player.\n"
      "\n" +
      std::string(kCommonOptions) +
      "\n"
      "Example:\n"
      "  rosterpatch clubs town --game ~/game\n";
  static const Command command{
      .name = "clubs",
      .usage = "rosterpatch clubs [TEXT] [--tsv] [--game DIR]",
      .summary = "lists the clubs whose name holds a text, with their squads' sizes",
      .help = help,
      .declare =
          [](CLI::App& clubs, Arguments& arguments) {
            clubs.add_option("TEXT", arguments.clubText);
            DeclareTsvOption(clubs, arguments);
            DeclareGameOption(clubs, arguments);
          },
      .check = [](Arguments&) { return std::string(); },
      .run = ListClubs,
  };
  return command;
}

const Command& PlayersCommand() {
  static const std::string help =
      "Lists the players who meet every criterion, in staff index order, as\n"
      "Rosterwright's player search finds them: staff index, name (as its Hits list\n"
      "shows it) and club. A criterion is met when the player's first, second or\n"
      "common name, or his club's name, holds T exactly (case counts, nothing is\n"
      "trimmed); a criterion not given is met by everyone.\n"
      "\n"
      "  --first T    the first name holds T\n"
      "  --second T   the second name holds T\n"
      "  --common T   the common name holds T\n"
      "  --club T     the club's name holds T\n"
      "  --limit N    lists the first N players only\n" +
      std::string(kCommonOptions) +
      "\n"
      "Example:\n"
      "  rosterpatch players --second Hale --game ~/game\n";
  static const Command command{
      .name = "players",
      .usage =
          "rosterpatch players [--first T] [--second T] [--common T] [--club T]\n"
          "                    [--limit N] [--tsv] [--game DIR]",
      .summary = "lists the players by parts of their names or their club's",
      .help = help,
      .declare =
          [](CLI::App& players, Arguments& arguments) {
            for (const auto& [name, text] : {std::pair{"--first", &arguments.first},
                                             {"--second", &arguments.second},
                                             {"--common", &arguments.common},
                                             {"--club", &arguments.club}}) {
              players.add_option(name, *text)->type_name("a name")->take_last();
            }
            players
                .add_option_function<std::string>(
                    "--limit", [&arguments](const std::string& limit) { arguments.limitText = limit; })
                ->type_name("a number")
                ->take_last();
            DeclareTsvOption(players, arguments);
            DeclareGameOption(players, arguments);
          },
      .check =
          [](Arguments& arguments) {
            if (!arguments.limitText) return std::string();
            arguments.limit = PositiveNumber(*arguments.limitText);
            if (arguments.limit) return std::string();
            return "--limit needs a whole number of at least 1, not \"" + *arguments.limitText + "\"";
          },
      .run = ListPlayers,
  };
  return command;
}

}  // namespace rosterpatch
