// Closing Rosterwright asks first only while transfers are in no patch file:
// what the last patch written whole holds is safe, a failed write holds none.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "maker/window_rules.h"
#include "makertest/maker_fixture.h"

namespace {

using maker::CommandResult;
using makertest::LeagueGame;
using makertest::LoadedGame;

// A step the user takes: add a transfer, or make the patch (whole or failing).
enum class Step { Transfer, Write, FailedWrite };

// One scenario: the steps replayed on a freshly loaded game, and how many transfers should then be
// in no whole patch.
struct CloseCase {
  const char* name;
  std::vector<Step> steps;
  int unwritten;
};

TEST(UnwrittenTransfers, CountWhatNoWholePatchHolds) {
  const CloseCase cases[] = {
      {"nothing done", {}, 0},
      {"one transfer", {Step::Transfer}, 1},
      {"three transfers", {Step::Transfer, Step::Transfer, Step::Transfer}, 3},
      {"all written", {Step::Transfer, Step::Transfer, Step::Write}, 0},
      {"one more after the patch", {Step::Transfer, Step::Write, Step::Transfer}, 1},
      {"a failed patch writes none", {Step::Transfer, Step::Transfer, Step::FailedWrite}, 2},
      {"a failed patch after a whole one", {Step::Transfer, Step::Write, Step::Transfer, Step::FailedWrite}, 1},
      {"a patch with no transfers", {Step::Write}, 0},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case loads its own game, so transfers and patches from an earlier case never count
    // here.
    LoadedGame game(LeagueGame());
    game.window.criteria = {};
    // The search fills the found list that AddTransfer(0, 1) picks its player from; "20" is the
    // hit limit.
    ASSERT_EQ(game.maker.SearchPlayers("20"), CommandResult::Done);
    for (const Step step : c.steps) {
      switch (step) {
        case Step::Transfer: ASSERT_EQ(game.maker.AddTransfer(0, 1), CommandResult::Done); break;
        case Step::Write:
          ASSERT_EQ(game.maker.WritePatchFile(game.folder.Path(), "Patch.rsp"), CommandResult::Done);
          break;
        case Step::FailedWrite:  // a file with no name
          // An empty name fails the write, which must leave the count as it was: after Transfer,
          // Write, Transfer, FailedWrite one transfer is still unwritten.
          ASSERT_EQ(game.maker.WritePatchFile(game.folder.Path(), ""), CommandResult::Failed);
          break;
      }
    }
    // A whole write resets the count to zero and later transfers add from there, even when they
    // repeat the same transfer.
    EXPECT_EQ(game.maker.UnwrittenTransferCount(), c.unwritten);
  }
}

TEST(UnwrittenTransfers, TheCloseQuestionSaysHowManyAndOnlyWhenThereAreAny) {
  // No unwritten transfers means no question, so closing needs no answer.
  EXPECT_EQ(maker::DropTransfersQuestion(0), std::nullopt);
  EXPECT_EQ(maker::DropTransfersQuestion(1),
            (gamedata::Message{"1 transfer is not in a patch file yet. Close Rosterwright and drop them?",
                               "Transfers Not Written", gamedata::MessageIcon::Exclamation}));
  // The count goes into the text, with the plural for more than one.
  EXPECT_EQ(maker::DropTransfersQuestion(3),
            (gamedata::Message{"3 transfers are not in a patch file yet. Close Rosterwright and drop them?",
                               "Transfers Not Written", gamedata::MessageIcon::Exclamation}));
}

}  // namespace
