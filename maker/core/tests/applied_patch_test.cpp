#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include "appliertest/patch_fixture.h"
#include "makertest/maker_fixture.h"

namespace {

using maker::CommandResult;

struct Move {
  std::int32_t staff, club;
};

// Transfers made in the maker, written to a patch and carried out by the
// applier leave every moved player in exactly one squad: that of his last club.
TEST(AppliedPatch, EveryMovedPlayerEndsInTheSquadOfHisLastClubAlone) {
  struct Case {
    const char* what;
    std::vector<Move> moves;
  };
  // The no-team club is 4; it lists players 2 and 8. Players 0 and 7 stand in
  // the squads of clubs 0 and 1; player 5 has no club and stands in no squad.
  const std::vector<Case> cases = {
      {"to the no-team club and on", {{0, 4}, {0, 2}}},
      {"out of the no-team squad, stored at that club", {{8, 1}}},
      {"out of the no-team squad, stored without a club", {{2, 3}}},
      {"without a club or squad, through the no-team club", {{5, 4}, {5, 0}}},
      {"to the no-team club twice, then on", {{7, 4}, {7, 4}, {7, 0}}},
      {"all of these in one patch", {{0, 4}, {8, 1}, {2, 3}, {5, 4}, {0, 2}, {7, 4}, {5, 0}, {7, 4}, {7, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    makertest::LoadedGame game(makertest::LeagueWithNoTeamSquad());
    auto& maker = game.maker;
    game.window.criteria = {};
    ASSERT_EQ(maker.SearchPlayers("20"), CommandResult::Done);  // found row r is staff index r
    std::map<std::int32_t, std::int32_t> lastClub;
    for (const auto& move : c.moves) {
      ASSERT_EQ(maker.AddTransfer(move.staff, move.club), CommandResult::Done);
      lastClub[move.staff] = move.club;
    }
    ASSERT_EQ(maker.WritePatchFile(game.folder.Path(), "Patch.rsp"), CommandResult::Done);

    const auto run = appliertest::Apply(game.folder.Path(), "Patch.rsp", filekit::DiskFileSystem());
    EXPECT_EQ(run.outcome, applier::PatchOutcome::Completed);
    EXPECT_TRUE(run.messages.empty());
    const auto squads = appliertest::UsedSlots(testsupport::ReadBytes(game.folder.DataFile(gamedata::kClubFile)));
    for (const auto& [staff, club] : lastClub) {
      std::vector<std::size_t> listedBy;
      for (std::size_t k = 0; k < squads.size(); ++k) {
        listedBy.insert(listedBy.end(), std::ranges::count(squads[k], staff), k);
      }
      EXPECT_EQ(listedBy, std::vector<std::size_t>{static_cast<std::size_t>(club)}) << "player " << staff;
    }
  }
}

}  // namespace
