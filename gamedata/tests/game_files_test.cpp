/*
 * Checks that data-file paths land in the game folder's data folder, trailing slash or not.
 */
#include "gamedata/game_files.h"

#include <gtest/gtest.h>

namespace {

using namespace gamedata;

TEST(GamePaths, DataFilesLieBelowTheGameFolder) {
  EXPECT_EQ(DataFilePath("/games/league", kClubFile), "/games/league/data/club.dat");
  EXPECT_EQ(DataFilePath("/games/league/", kStaffFile), "/games/league/data/staff.dat");
  EXPECT_EQ(JoinPath("", "Patch.rsp"), "Patch.rsp");
}

}  // namespace
