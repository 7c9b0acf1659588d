// clubs and players: the club search and the player search of Rosterwright,
// every match at once.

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

struct ClubsOptions {
  // Empty when TEXT is not given, which the description says lists every club that has a name.
  std::string text;  // the text a club's name holds (UTF-8)
  // Set by TsvOption and passed to PrintTable.
  bool tsv = false;
  // The game folder; GameFolder makes it "." when absent.
  std::optional<std::string> game;
};

struct PlayersOptions {
  std::string first, second, common, club;  // the criteria (UTF-8), empty when not given
  std::optional<std::string> limitText;     // --limit as given
  // CheckLimit fills this from limitText before ListPlayers runs, so it is set whenever limitText
  // is.
  std::optional<std::int32_t> limit;        // --limit, once checked
  bool tsv = false;
  std::optional<std::string> game;
};

// Counts slots 0 to 50 that hold a value of 0 or more: 18 such values among the 51 give "18".
std::string SquadCount(const gamedata::ClubRecord& club) {
  const auto slots = std::span(club.SquadSlots).first(gamedata::kSquadSlotsUsed);
  return std::to_string(std::count_if(slots.begin(), slots.end(), [](std::int32_t slot) { return slot >= 0; }));
}

// The whole text must be digits making a number from 1 up that fits in 32 bits. "12" gives 12,
// while "0", "-3", "12x", " 5" and "+5" give nothing.
std::optional<std::int32_t> PositiveNumber(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) {
    return std::nullopt;
  }
  return value;
}

// Converts TEXT to the game's code page before loading, so a text it cannot hold costs no load and
// exits as wrong usage.
int ListClubs(const ClubsOptions& options, std::ostream& out, std::ostream& err) {
  const auto text = GameText(options.text, "the text", err);
  if (!text) return kWrongUsage;
  const auto db = LoadGame(GameFolder(options.game), err);
  if (!db) return kNothingDone;
  std::vector<std::vector<std::string>> rows;
  // Each search starts one row past the last match, and the loop ends when none is left.
  for (auto row = maker::NextMatchingClubRow(*db, *text, 0); row;
       row = maker::NextMatchingClubRow(*db, *text, *row + 1)) {
    rows.push_back({std::to_string(*row), gamedata::Cp1252ToUtf8(ShownClubName(db->ClubRowText(*row))),
                    SquadCount(db->Clubs[static_cast<std::size_t>(*row)])});
  }
  PrintTable(out, {{"club", true}, {"name", false}, {"squad", true}}, rows, options.tsv);
  return kAllCarriedOut;
}

int ListPlayers(const PlayersOptions& options, std::ostream& out, std::ostream& err) {
  maker::SearchCriteria criteria;
  // Each entry binds an option's text to the criteria field it fills, so the loop below fills
  // criteria through the references.
  const std::tuple<std::string_view, const std::string&, std::string&> texts[] = {
      {"the text of --first", options.first, criteria.FirstName},
      {"the text of --second", options.second, criteria.SecondName},
      {"the text of --common", options.common, criteria.CommonName},
      {"the text of --club", options.club, criteria.Club}};
  for (const auto& [what, utf8, bytes] : texts) {
    auto text = GameText(utf8, what, err);
    // The first text the code page cannot hold stops the command before the game is loaded.
    if (!text) return kWrongUsage;
    bytes = std::move(*text);
  }
  const auto db = LoadGame(GameFolder(options.game), err);
  if (!db) return kNothingDone;
  maker::PlayerMatcher matcher(*db);
  matcher.Use(criteria);
  std::vector<std::vector<std::string>> rows;
  // --limit is at least 1: the first hit always fits.
  maker::ScanPlayers(*db, matcher, [&](std::int32_t staffIndex) {
    const auto& player = db->Players[static_cast<std::size_t>(staffIndex)];
    rows.push_back({std::to_string(staffIndex), gamedata::Cp1252ToUtf8(maker::FoundRowText(*db, player)),
                    gamedata::Cp1252ToUtf8(ShownClubName(db->ClubName(player.ClubIndex)))});
    // Returning false stops the scan, so with --limit 3 it stops after the third row. cmp_less
    // compares the unsigned count with the signed limit by value.
    return !options.limit || std::cmp_less(rows.size(), *options.limit);
  });
  PrintTable(out, {{"staff", true}, {"name", false}, {"club", false}}, rows, options.tsv);
  return kAllCarriedOut;
}

consolekit::UsageStatus CheckLimit(PlayersOptions& options) {
  // With no --limit, limit stays empty and every match is listed.
  if (!options.limitText) return consolekit::UsageOk();
  options.limit = PositiveNumber(*options.limitText);
  if (options.limit) return consolekit::UsageOk();
  return consolekit::UsageError{"--limit needs a whole number of at least 1, not \"" + *options.limitText + "\"",
                                consolekit::UsageErrorKind::BadValue};
}

// Shared by both commands' help, as is kListingExits.
constexpr std::string_view kNamesNote =
    "Names are UTF-8 here, Windows-1252 in the game: a text that Windows-1252\n"
    "cannot hold is refused, never guessed.\n";

const std::vector<consolekit::ExitStatus> kListingExits = {
    {kAllCarriedOut, "done"}, {kNothingDone, "nothing done (the game could not be loaded)"}};

using consolekit::Valued;

}  // namespace

const Command& ClubsCommand() {
  // Built on the first call, and the same object is returned afterwards.
  static const CommandOf<ClubsOptions> command(
      {
          .name = "clubs",
          .summary = "lists the clubs whose name holds a text, with their squads' sizes",
          .usage = {},
          .notes = kNamesNote,
          .exits = kListingExits,
          .examples = {"rosterpatch clubs town --game ~/game"},
          .description = "Lists the clubs whose name holds TEXT, case ignored, as Rosterwright's club\n"
                         "search finds them (without TEXT, every club that has a name): club index,\n"
                         "name, and how many of squad slots 0-50 hold a player.\n",
      },
      {consolekit::OptionalOperand("TEXT", &ClubsOptions::text), TsvOption<ClubsOptions>(), GameOption<ClubsOptions>()},
      NothingToCheck<ClubsOptions>, ListClubs);
  return command;
}

const Command& PlayersCommand() {
  // Built once like ClubsCommand; CheckLimit runs before ListPlayers.
  static const CommandOf<PlayersOptions> command(
      {
          .name = "players",
          .summary = "lists the players by parts of their names or their club's",
          .usage = {},
          .notes = kNamesNote,
          .exits = kListingExits,
          .examples = {"rosterpatch players --second Hale --game ~/game"},
          .description = "Lists the players who meet every criterion, in staff index order, as\n"
                         "Rosterwright's player search finds them: staff index, name (as its Hits list\n"
                         "shows it) and club. A criterion is met when the player's first, second or\n"
                         "common name, or his club's name, holds T exactly (case counts, nothing is\n"
                         "trimmed); a criterion not given is met by everyone.\n",
      },
      {Valued("--first", "T", "a name", "the first name holds T", &PlayersOptions::first),
       Valued("--second", "T", "a name", "the second name holds T", &PlayersOptions::second),
       Valued("--common", "T", "a name", "the common name holds T", &PlayersOptions::common),
       Valued("--club", "T", "a name", "the club's name holds T", &PlayersOptions::club),
       Valued("--limit", "N", "a number", "lists the first N players only", &PlayersOptions::limitText),
       TsvOption<PlayersOptions>(), GameOption<PlayersOptions>()},
      CheckLimit, ListPlayers);
  return command;
}

}  // namespace rosterpatch
