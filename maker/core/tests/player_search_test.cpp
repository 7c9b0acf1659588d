/*
 * Checks the player search of a loaded league: which staff indexes each set of name and club
 * criteria finds, how the hit-limit text is read or refused, and what the found rows,
 * ShowFoundPlayer and the window log show. Each case loads a fresh game through LoadedGame, sets
 * window.criteria and calls SearchPlayers. The window's duringEvents callback runs at each pause
 * for events, so tests can change the criteria or issue commands in the middle of a search.
 */
#include <gtest/gtest.h>

#include "maker/hit_limit.h"
#include "makertest/maker_fixture.h"

namespace {

using maker::CommandResult;
using maker::SearchCriteria;
using makertest::FoundStaff;
using makertest::LeagueGame;
using makertest::LoadedGame;

// One table row: a trace label, the four boxes (first, second, common name, club), the hit-limit
// text and the expected staff indexes in order.
struct SearchCase {
  const char* what;
  SearchCriteria criteria;
  std::string limit;
  std::vector<std::int32_t> hits;
};

TEST(PlayerSearch, ListsThePlayersWhoMeetAllFourCriteria) {
  // Player 10 is the blank entry behind the marker: names "" / "Hale", club 0.
  const SearchCase cases[] = {
      {"all boxes empty", {}, "20", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"limit 3: the first three by staff index", {}, "3", {0, 1, 2}},
      {"exact and case-sensitive", {"", "son", "", ""}, "20", {2, 3, 6, 7}},  // Dawson, Ellison; not Sondberg
      {"limit below the hits", {"", "son", "", ""}, "2", {2, 3}},
      {"nothing is trimmed", {"", "Hale ", "", ""}, "20", {}},
      {"both first and second name", {"Tom", "Hale", "", ""}, "20", {0}},
      {"common name only", {"", "", "Carl", ""}, "20", {1}},
      {"players without a club", {"", "", "", "No Team"}, "20", {2, 5}},
      {"all 52 characters of the club name", {"", "", "", "Team" + std::string(45, ' ')}, "20", {2, 5}},
      {"club names", {"", "", "", "Town"}, "20", {1, 4, 7, 9}},
      {"a number with text behind it", {}, "12abc", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"a whole number written with a fraction", {"Anna", "", "", ""}, " 2.0", {2, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedGame game(LeagueGame());
    game.window.criteria = c.criteria;
    ASSERT_EQ(game.maker.SearchPlayers(c.limit), CommandResult::Done);
    EXPECT_EQ(FoundStaff(game.maker), c.hits);
    EXPECT_EQ(game.window.foundRows, game.maker.FoundRows());
    // The found index holds one slot more than the parsed limit, however many players match.
    EXPECT_EQ(game.maker.FoundIndex().size(), static_cast<std::size_t>(*maker::ParseHitLimit(c.limit)) + 1);
    EXPECT_EQ(game.window.log.front(), "busy");
    EXPECT_EQ(game.window.log.back(), "normal");
    EXPECT_TRUE(game.window.messages.empty());
  }
}

TEST(PlayerSearch, RowsShowTheCommonNameInQuotesWhenThereIsOne) {
  LoadedGame game(LeagueGame());
  game.window.criteria.FirstName = "Carlos";
  ASSERT_EQ(game.maker.SearchPlayers("20"), CommandResult::Done);
  // A player with a common name shows it in quotes between his first and second names, while the
  // other Carlos has none and shows only both names.
  EXPECT_EQ(game.window.foundRows, (std::vector<std::string>{"Carlos 'Carlito' Ramos", "Carlos Ramos"}));
  // Status and a pause for events after "SEARCHING" and after each hit.
  const std::vector<std::string> expected = {"busy",   "red",  "status SEARCHING", "events", "events",
                                             "events", "blue", "status READY",     "normal"};
  EXPECT_EQ(game.window.log, expected);
}

TEST(PlayerSearch, AnEditDuringASearchAppliesFromTheNextPlayer) {
  LoadedGame game(LeagueGame());
  game.window.criteria.FirstName = "Tom";
  // The callback runs at every pause. Once player 0 (Tom) is found, it switches the box to Anna,
  // so each later player is matched against Anna, which gives 2, 5 and 9.
  game.window.duringEvents = [&] {
    if (game.maker.FoundCount() == 1) game.window.criteria.FirstName = "Anna";
  };
  ASSERT_EQ(game.maker.SearchPlayers("20"), CommandResult::Done);
  EXPECT_EQ(FoundStaff(game.maker), (std::vector<std::int32_t>{0, 2, 5, 9}));
}

TEST(PlayerSearch, AHitLimitThatIsNoWholeNumberFromOneTo32767IsRefused) {
  LoadedGame game(LeagueGame());
  // A first search with limit 2 makes the list {0, 1}, which every refused limit must leave
  // untouched.
  ASSERT_EQ(game.maker.SearchPlayers("2"), CommandResult::Done);
  // Covers empty and blank text, zero, a negative, non-numbers, overflow past 32767, a true
  // fraction and a lone sign.
  for (const std::string text : {"", "0", "-3", "abc", "1e9", "32768", "2.5", "inf", "--5", " ", "+"}) {
    SCOPED_TRACE("limit \"" + text + "\"");
    game.window.messages.clear();
    game.window.log.clear();
    EXPECT_EQ(game.maker.SearchPlayers(text), CommandResult::Failed);
    ASSERT_EQ(game.window.messages.size(), 1u);
    EXPECT_NE(game.window.messages[0].text.find("1 to 32767"), std::string::npos);
    EXPECT_NE(game.window.messages[0].text.find("\"" + text + "\""), std::string::npos);
    // The earlier list stays as it was.
    EXPECT_EQ(FoundStaff(game.maker), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(game.window.foundRows.size(), 2u);
    EXPECT_TRUE(game.window.log.empty());
  }
}

TEST(PlayerSearch, HitLimitIsReadLeniently) {
  const std::pair<std::string, std::int32_t> cases[] = {{"20", 20},   {"12abc", 12}, {" 7", 7},  {"+4", 4},
                                                        {"1e2", 100}, {"3.0", 3},    {"1,5", 1}, {"32767", 32767}};
  for (const auto& [text, limit] : cases) EXPECT_EQ(maker::ParseHitLimit(text), limit) << text;
}

TEST(PlayerSearch, TheLargestLimitFillsTheListToTheLastPlayer) {
  auto league = LeagueGame();
  league.players.clear();
  // With 32800 matching players there are more hits than the largest limit, so the search stops at
  // exactly 32767 hits, staff 0 to 32766.
  for (std::int32_t k = 0; k < 32800; ++k) league.players.push_back(testsupport::MakeStaff(k, 2, 0, 0, 0));
  LoadedGame game(league);
  ASSERT_EQ(game.maker.SearchPlayers("32767"), CommandResult::Done);
  EXPECT_EQ(game.maker.FoundCount(), 32767);
  EXPECT_EQ(game.maker.FoundIndex()[32766], 32766);
  EXPECT_EQ(game.maker.FoundIndex().size(), 32768u);
}

TEST(PlayerSearch, IndexesOutsideTheTablesReadAsEmptyText) {
  auto league = LeagueGame();
  // Index 40000 is past the first-name table and -9 is negative. Both read as empty text, so this
  // player's row begins with a blank before Ellison.
  league.players[3].FirstNameIndex = 40000;
  league.players[3].CommonNameIndex = -9;
  league.players[3].ClubIndex = 777;  // no such club
  LoadedGame game(league);
  game.window.criteria.SecondName = "Ellison";
  ASSERT_EQ(game.maker.SearchPlayers("20"), CommandResult::Done);
  EXPECT_EQ(game.window.foundRows, (std::vector<std::string>{" Ellison", "Tom Ellison"}));
  const auto shown = game.maker.ShowFoundPlayer(0);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Name, " Ellison");
  EXPECT_EQ(shown->Club, "");
  // The match is case-sensitive: "Eastwick Town" has no lowercase "e", and a club that does not
  // exist gives no name, so player 3 and club 1's players 1 and 7 drop out.
  game.window.criteria = {"", "", "", "e"};  // a club criterion is not met by a club that does not exist
  ASSERT_EQ(game.maker.SearchPlayers("20"), CommandResult::Done);
  EXPECT_EQ(FoundStaff(game.maker), (std::vector<std::int32_t>{0, 2, 4, 5, 6, 8, 9, 10}));  // not 3, nor club 1's
}

TEST(FoundPlayer, ShowsTheRowAndThePlayersCurrentClub) {
  LoadedGame game(LeagueGame());
  auto& maker = game.maker;
  game.window.criteria.SecondName = "Ramos";
  ASSERT_EQ(maker.SearchPlayers("20"), CommandResult::Done);
  auto shown = maker.ShowFoundPlayer(0);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Name, "Carlos 'Carlito' Ramos");
  // The club name comes back as its whole 52-character field: 13 letters followed by 39 NUL bytes.
  EXPECT_EQ(shown->Club, std::string("Eastwick Town") + std::string(52 - 13, '\0'));
  // After a transfer his club is the new one, and the club criterion finds him by it.
  ASSERT_EQ(maker.AddTransfer(0, 3), CommandResult::Done);
  EXPECT_EQ(maker.ShowFoundPlayer(0)->Club.substr(0, 14), "Southgate Town");
  game.window.criteria = {"Carlos", "", "", "Southgate"};
  ASSERT_EQ(maker.SearchPlayers("20"), CommandResult::Done);
  EXPECT_EQ(FoundStaff(maker), (std::vector<std::int32_t>{1}));
  // A transfer to the no-team club shows "No Team" with its blanks.
  ASSERT_EQ(maker.AddTransfer(0, 4), CommandResult::Done);
  // Club 4 is the no-team club, whose name field is padded with blanks rather than NULs.
  EXPECT_EQ(maker.ShowFoundPlayer(0)->Club, "No Team" + std::string(45, ' '));
  // An absent row, row 1 of a one-row list and a negative row all give no player.
  for (const auto row :
       {std::optional<std::int32_t>{}, std::optional<std::int32_t>{1}, std::optional<std::int32_t>{-1}}) {
    EXPECT_FALSE(maker.ShowFoundPlayer(row));
  }
}

TEST(PlayerSearch, CommandsDuringASearchOrSquadDisplayAreRefused) {
  LoadedGame game(LeagueGame());
  auto& maker = game.maker;
  std::vector<CommandResult> results;
  // Each command is tried at the pauses of both the search and the squad display, and each must be
  // refused without touching the list or the transfers.
  game.window.duringEvents = [&] {
    results.push_back(maker.SearchPlayers("5"));
    results.push_back(maker.ShowSquad(1));
    results.push_back(maker.AddTransfer(0, 1));
    results.push_back(maker.WritePatchFile(game.folder.Path(), "Patch.rsp"));
  };
  ASSERT_EQ(maker.SearchPlayers("20"), CommandResult::Done);
  EXPECT_EQ(maker.FoundCount(), 11);
  // ShowSquad replaces the found list with club 0's squad, staff 0 and 6, and its own pauses run
  // the callback again.
  ASSERT_EQ(maker.ShowSquad(0), CommandResult::Done);
  EXPECT_EQ(FoundStaff(maker), (std::vector<std::int32_t>{0, 6}));
  EXPECT_EQ(game.window.foundRows.size(), 2u);
  ASSERT_FALSE(results.empty());
  for (const auto result : results) EXPECT_EQ(result, CommandResult::Refused);
  EXPECT_EQ(maker.TransferCount(), 0);
  // Once they have ended, commands run again.
  game.window.duringEvents = nullptr;
  EXPECT_EQ(maker.AddTransfer(0, 1), CommandResult::Done);
}

}  // namespace
