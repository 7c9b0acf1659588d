#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "demogame/demo_game.h"
#include "program_runner.h"
#include "testsupport/test_support.h"

namespace rosterpatchtest {
namespace {

using testsupport::TempFolder;

struct DemoGame {
  TempFolder folder;
  std::unique_ptr<gamedata::RandomAccessFile> clubs, staff;

  DemoGame() {
    demogame::DemoGameOptions options;
    options.clubs = 8;
    options.players = 300;
    EXPECT_TRUE(demogame::WriteDemoGame(folder.Path(), options).ok());
    Reopen();
  }
  void Reopen() {
    clubs = std::move(*gamedata::DiskFileSystem().Open(folder.DataFile("club.dat"), gamedata::OpenMode::Read));
    staff = std::move(*gamedata::DiskFileSystem().Open(folder.DataFile("staff.dat"), gamedata::OpenMode::Read));
  }
  std::vector<std::int32_t> Squad(std::int32_t club) {
    const auto record = *gamedata::ReadClubRecord(*clubs, club);
    return {record.SquadSlots.begin(), record.SquadSlots.begin() + gamedata::kSquadSlotsUsed};
  }
  bool Lists(std::int32_t club, std::int32_t player) {
    const auto squad = Squad(club);
    return std::find(squad.begin(), squad.end(), player) != squad.end();
  }
};

// The one test that starts the built program itself; the others call it in this process.
TEST(RosterpatchOnTheDemoGame, ShowCheckAndApplyAPatch) {
  DemoGame game;
  const std::int32_t leaving0 = game.Squad(0)[0];
  const std::int32_t leaving1 = game.Squad(1)[0];
  std::set<std::int32_t> listed;
  for (std::int32_t c = 0; c < 8; ++c) {
    for (const auto member : game.Squad(c)) listed.insert(member);
  }
  std::int32_t freeAgent = 0;
  while (listed.contains(freeAgent)) ++freeAgent;
  ASSERT_LT(freeAgent, 300);

  // The patch as the maker writes it: each entry carries the player's record
  // with his new club.
  const std::vector<gamedata::PatchHeader> transfers = {
      {1, leaving0, 0, 1}, {1, leaving1, 1, 2}, {1, freeAgent, gamedata::kNoOldClub, 0}};
  std::vector<gamedata::StaffRecord> records;
  {
    auto patch = std::move(*gamedata::DiskFileSystem().Open(game.folder.File("Patch.rsp"), gamedata::OpenMode::CreateTruncate));
    std::int64_t position = 0;
    for (const auto& header : transfers) {
      auto record = *gamedata::ReadStaffRecord(*game.staff, header.StaffIndex);
      record.ClubIndex = header.NewClub;
      records.push_back(record);
      ASSERT_TRUE(gamedata::WritePatchEntry(*patch, position, header, record).ok());
    }
  }
  const auto before = testsupport::SnapshotFolder(game.folder.Path());

  const ProgramRun show = RunProgram("show Patch.rsp --game .", game.folder.Path());
  EXPECT_EQ(show.exitCode, 0);
  EXPECT_EQ(std::count(show.out.begin(), show.out.end(), '\n'), 3);
  EXPECT_NE(show.out.find("entry 3: version 1, staff index " + std::to_string(freeAgent)), std::string::npos);
  EXPECT_NE(show.out.find("from no club to \""), std::string::npos);

  const ProgramRun check = RunProgram("check Patch.rsp", game.folder.Path());
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_NE(check.out.find("entry 1: moves player " + std::to_string(leaving0) + " from club 0 slot 0 to club 1"),
            std::string::npos);
  EXPECT_NE(check.out.find("check: 3 carried out, 0 passed over; no file was changed."), std::string::npos);
  EXPECT_EQ(testsupport::SnapshotFolder(game.folder.Path()), before);

  const ProgramRun apply = RunProgram("apply Patch.rsp", game.folder.Path());
  EXPECT_EQ(apply.exitCode, 0);
  EXPECT_EQ(apply.err, "");
  game.Reopen();
  EXPECT_FALSE(game.Lists(0, leaving0));
  EXPECT_TRUE(game.Lists(1, leaving0));
  EXPECT_FALSE(game.Lists(1, leaving1));
  EXPECT_TRUE(game.Lists(2, leaving1));
  EXPECT_TRUE(game.Lists(0, freeAgent));
  for (std::size_t i = 0; i < transfers.size(); ++i) {
    EXPECT_EQ(*gamedata::ReadStaffRecord(*game.staff, transfers[i].StaffIndex), records[i]);
  }

  // Once more: the players who left a club are no longer in it; the free agent
  // is already in his new squad.
  const ProgramRun again = RunProgram("apply Patch.rsp", game.folder.Path());
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_TRUE(again.err.starts_with("Can not execute\nPlayer " + std::to_string(leaving0) + "does\n")) << again.err;
}

}  // namespace
}  // namespace rosterpatchtest
