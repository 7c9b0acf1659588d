#include <gtest/gtest.h>

#include "maker/window_rules.h"
#include "makertest/maker_fixture.h"

namespace {

using maker::CommandResult;
using makertest::FoundStaff;
using makertest::LeagueGame;
using makertest::LoadedGame;
using testsupport::MakeClub;
using testsupport::MakeStaff;

struct ClubSearchCase {
  std::optional<std::int32_t> selected;
  std::string text;
  std::optional<std::int32_t> found;
};

TEST(ClubSearch, FindsTheNextMatchBelowTheSelectionIgnoringCase) {
  // Rows: Northam Rovers, Eastwick Town, Westby United, Southgate Town, Norbury
  // Athletic (the last is "No Team" in memory, but its row keeps the stored name).
  LoadedGame game(LeagueGame());
  const ClubSearchCase cases[] = {
      {std::nullopt, "town", 1},
      {1, "town", 3},
      {3, "town", std::nullopt},
      {0, "NOR", 4},  // row 0 matches too but is never tested again
      {4, "a", std::nullopt},
      {2, "", 3},
      {3, "", 4},
      {4, "", std::nullopt},
      {std::nullopt, "no team", std::nullopt},  // the in-memory name is not a row's text
      {std::nullopt, "n r", std::nullopt},      // blanks count like any other character
      {std::nullopt, "M R", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\" below row " + (c.selected ? std::to_string(*c.selected) : "none"));
    game.window.messages.clear();
    EXPECT_EQ(game.maker.FindNextClub(c.text, c.selected), c.found);
    if (c.found) {
      EXPECT_TRUE(game.window.messages.empty());
    } else {
      ASSERT_EQ(game.window.messages.size(), 1u);
      EXPECT_EQ(game.window.messages[0].text, "No more teams that\nmatch the query could\nbe found.");
      EXPECT_EQ(game.window.messages[0].title, "Not Found");
      EXPECT_EQ(game.window.messages[0].icon, gamedata::MessageIcon::Information);
    }
  }
}

TEST(ClubSearch, ARowThatShowsNoTextIsNeverFound) {
  // Rows 2 and 4 store a name that begins with a NUL: they show no text, and
  // what follows the NUL is no part of it.
  auto league = LeagueGame();
  league.clubs[2] = MakeClub(std::string("\0Westby United", 14));
  league.clubs[4] = MakeClub(std::string("\0Norbury Athletic", 17));
  LoadedGame game(league);
  const ClubSearchCase cases[] = {
      {std::nullopt, "", 0},
      {1, "", 3},
      {2, "", 3},
      {3, "", std::nullopt},
      {4, "", std::nullopt},
      {std::nullopt, "westby", std::nullopt},
      {0, "athletic", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\" below row " + (c.selected ? std::to_string(*c.selected) : "none"));
    game.window.messages.clear();
    EXPECT_EQ(game.maker.FindNextClub(c.text, c.selected), c.found);
    EXPECT_EQ(game.window.messages.size(), c.found ? 0u : 1u);
  }
}

TEST(ClubSearch, UpperCaseFollowsTheGamesCodePage) {
  auto league = LeagueGame();
  league.clubs[2] = MakeClub("Sm\xE5stad \xC9toile");  // Småstad Étoile
  LoadedGame game(league);
  EXPECT_EQ(game.maker.FindNextClub("\xE9TOILE", std::nullopt), 2);
  EXPECT_EQ(game.maker.FindNextClub("SM\xC5", std::nullopt), 2);
}

TEST(ListMode, CaptionIsTheOptionCaptionUpToItsFirstBlank) {
  LoadedGame game(LeagueGame());
  auto& maker = game.maker;
  EXPECT_EQ(maker.Mode(), maker::ListMode::DisplaySquad);
  maker.SetListMode(maker::ListMode::TransferToClub);
  EXPECT_EQ(maker::TeamsCaption("Transfer To Club"), "Transfer ");
  EXPECT_EQ(maker.Mode(), maker::ListMode::TransferToClub);
  maker.SetListMode(maker::ListMode::DisplaySquad);
  EXPECT_EQ(maker.Mode(), maker::ListMode::DisplaySquad);
  EXPECT_EQ(maker::TeamsCaption("Display Squad"), "Display ");
}

// A league of 110 players; club 0's squad is set by each test.
testsupport::GameFiles SquadGame(std::vector<std::int32_t> squadSlots) {
  auto game = LeagueGame();
  game.players.clear();
  for (std::int32_t k = 0; k < 110; ++k) game.players.push_back(MakeStaff(k, 2 + k % 4, k % 5, k % 2, 0));
  game.clubs[0] = MakeClub("Northam Rovers", squadSlots);
  return game;
}

TEST(Squad, RowsFollowTheSlotsLeavingOutEmptyOnes) {
  auto league = SquadGame({105, -1, 7});
  league.clubs[0].SquadSlots[55] = 3;  // slots 51 to 60 are never a squad
  LoadedGame game(league);
  ASSERT_EQ(game.maker.ShowSquad(0), CommandResult::Done);
  // 105: first 2 + 1 = Carlos, second 0 = Hale; 7: Jo Ellison. No common name in either.
  EXPECT_EQ(game.window.foundRows, (std::vector<std::string>{"Carlos Hale", "Jo Ellison"}));
  EXPECT_EQ(game.maker.FoundRows(), game.window.foundRows);
  EXPECT_EQ(FoundStaff(game.maker), (std::vector<std::int32_t>{105, 7}));
  EXPECT_EQ(game.maker.FoundIndex().size(), 51u);
  // The emptied list shows before it is filled.
  EXPECT_EQ(game.window.log, std::vector<std::string>{"events"});

  EXPECT_EQ(game.maker.ShowSquad(2), CommandResult::Done);  // every slot empty
  EXPECT_EQ(game.maker.FoundCount(), 0);
  EXPECT_TRUE(game.window.foundRows.empty());
}

TEST(Squad, AFullSquadFillsAllFiftyOneEntries) {
  std::vector<std::int32_t> squad;
  for (std::int32_t s = 0; s < 51; ++s) squad.push_back(50 - s);
  LoadedGame game(SquadGame(squad));
  ASSERT_EQ(game.maker.ShowSquad(0), CommandResult::Done);
  EXPECT_EQ(FoundStaff(game.maker), squad);
  EXPECT_EQ(game.window.foundRows.size(), 51u);
}

TEST(Squad, ValuesOutsideTheTablesNeverReadOutsideThem) {
  auto league = SquadGame({110, 0, 999999, 1, -7});  // 110 and 999999 lie beyond PlayerMax (110)
  league.players[0].FirstNameIndex = 9999;           // outside FirstNames
  league.players[1].SecondNameIndex = -2;
  LoadedGame game(league);
  ASSERT_EQ(game.maker.PlayerMax(), 110);  // Players[110] is the blank entry behind the marker
  ASSERT_EQ(game.maker.ShowSquad(0), CommandResult::Done);
  // Staff index 110 is the blank entry, which the table holds; 999999 is no player and gives no row.
  EXPECT_EQ(FoundStaff(game.maker), (std::vector<std::int32_t>{110, 0, 1}));
  EXPECT_EQ(game.window.foundRows, (std::vector<std::string>{" Hale", " Hale", "Carlos "}));
}

TEST(Squad, ATransferredPlayerStaysInHisOldSquad) {
  LoadedGame game(LeagueGame());
  auto& maker = game.maker;
  ASSERT_EQ(maker.ShowSquad(0), CommandResult::Done);  // Tom Hale (0) and Jo Dawson (6)
  ASSERT_EQ(maker.AddTransfer(0, 1), CommandResult::Done);
  ASSERT_EQ(maker.ShowSquad(0), CommandResult::Done);
  EXPECT_EQ(FoundStaff(maker), (std::vector<std::int32_t>{0, 6}));
  ASSERT_EQ(maker.ShowSquad(1), CommandResult::Done);
  EXPECT_EQ(FoundStaff(maker), (std::vector<std::int32_t>{1, 7}));
}

TEST(Squad, WithoutAClubRowNothingIsListed) {
  LoadedGame game(LeagueGame());
  ASSERT_EQ(game.maker.ShowSquad(0), CommandResult::Done);
  for (const auto row :
       {std::optional<std::int32_t>{}, std::optional<std::int32_t>{5}, std::optional<std::int32_t>{-1}}) {
    EXPECT_EQ(game.maker.ShowSquad(row), CommandResult::Failed);
  }
  EXPECT_EQ(game.window.messages.size(), 3u);
  EXPECT_EQ(FoundStaff(game.maker), (std::vector<std::int32_t>{0, 6}));
}

}  // namespace
