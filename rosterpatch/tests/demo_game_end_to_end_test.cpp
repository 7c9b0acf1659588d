/*
 * End-to-end tests that build a demo game on disk, write a patch into its folder, and run show,
 * check and apply through RunProgram. They check the output text and exit codes, that check leaves
 * the folder's snapshot unchanged, and, after apply, the clubs' squads and the players' staff
 * records. DemoGame keeps read handles on the game's club and staff files; the tests call Reopen
 * after an apply before reading squads again.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "demogame/demo_game.h"
#include "filekit/disk_file_system.h"
#include "gamedata/patch_format.h"
#include "program_runner.h"
#include "testsupport/test_support.h"

namespace rosterpatchtest {
namespace {

using testsupport::TempFolder;

// A demo game of 8 clubs and 300 players in `folder`, read back through the file layer.
struct DemoGame {
  std::string folder;
  // Read-only handles on the club and staff data files, replaced by Reopen.
  std::unique_ptr<filekit::RandomAccessFile> clubs, staff;

  explicit DemoGame(std::string gameFolder) : folder(std::move(gameFolder)) { Reopen(); }
  void Reopen() {
    clubs = std::move(
        *filekit::DiskFileSystem().Open(gamedata::DataFilePath(folder, gamedata::kClubFile), filekit::OpenMode::Read));
    staff = std::move(
        *filekit::DiskFileSystem().Open(gamedata::DataFilePath(folder, gamedata::kStaffFile), filekit::OpenMode::Read));
  }
  // Returns only the first kSquadSlotsUsed squad slots of the club's record.
  std::vector<std::int32_t> Squad(std::int32_t club) {
    const auto record = *gamedata::ReadClubRecord(*clubs, club);
    return {record.SquadSlots.begin(), record.SquadSlots.begin() + gamedata::kSquadSlotsUsed};
  }
  // True when the player's staff index is among those slots.
  bool Lists(std::int32_t club, std::int32_t player) {
    const auto squad = Squad(club);
    return std::find(squad.begin(), squad.end(), player) != squad.end();
  }
  // Patch.rsp in the game's folder as the maker writes it: each entry carries
  // the player's record with his new club. Gives the records written.
  std::vector<gamedata::StaffRecord> WritePatch(const std::vector<gamedata::PatchHeader>& transfers) {
    std::vector<gamedata::StaffRecord> records;
    // Patch.rsp is created or emptied first; each entry is then written at the running position,
    // so entries follow each other in the order given.
    auto patch = std::move(
        *filekit::DiskFileSystem().Open(gamedata::JoinPath(folder, "Patch.rsp"), filekit::OpenMode::CreateTruncate));
    std::int64_t position = 0;
    for (const auto& header : transfers) {
      // Each written record is the player's current staff record with only ClubIndex set to the
      // new club. The records are returned so the test can compare them with the staff file after
      // apply.
      auto record = *gamedata::ReadStaffRecord(*staff, header.StaffIndex);
      record.ClubIndex = header.NewClub;
      records.push_back(record);
      EXPECT_TRUE(gamedata::WritePatchEntry(*patch, position, header, record).ok());
    }
    return records;
  }
};

DemoGame MakeDemoGame(const std::string& folder) {
  demogame::DemoGameOptions options;
  options.clubs = 8;
  options.players = 300;
  // The demo game's writing is checked without stopping the test; DemoGame then opens the files it
  // wrote.
  EXPECT_TRUE(demogame::WriteDemoGame(filekit::DiskFileSystem(), folder, options).ok());
  return DemoGame(folder);
}

// The tests that start the built programs themselves; the others call
// rosterpatch in this process.
TEST(RosterpatchOnTheDemoGame, ShowCheckAndApplyAPatch) {
  TempFolder folder;
  DemoGame game = MakeDemoGame(folder.Path());
  // The first squad member of club 0 and of club 1 each leave their club.
  const std::int32_t leaving0 = game.Squad(0)[0];
  const std::int32_t leaving1 = game.Squad(1)[0];
  std::set<std::int32_t> listed;
  for (std::int32_t c = 0; c < 8; ++c) {
    for (const auto member : game.Squad(c)) listed.insert(member);
  }
  // The free agent is the smallest staff index found in no club's squad. The assertion checks that
  // it lies within the 300 players.
  std::int32_t freeAgent = 0;
  while (listed.contains(freeAgent)) ++freeAgent;
  ASSERT_LT(freeAgent, 300);

  const std::vector<gamedata::PatchHeader> transfers = {
      {1, leaving0, 0, 1}, {1, leaving1, 1, 2}, {1, freeAgent, gamedata::kNoOldClub, 0}};
  const auto records = game.WritePatch(transfers);
  const auto before = testsupport::SnapshotFolder(folder.Path());

  const ProgramRun show = RunProgram("show Patch.rsp --game .", folder.Path());
  EXPECT_EQ(show.exitCode, 0);
  // Three entries give exactly three lines.
  EXPECT_EQ(std::count(show.out.begin(), show.out.end(), '\n'), 3);
  EXPECT_NE(show.out.find("entry 3: version 1, staff index " + std::to_string(freeAgent)), std::string::npos);
  EXPECT_NE(show.out.find("from no club to \""), std::string::npos);

  const ProgramRun check = RunProgram("check Patch.rsp", folder.Path());
  EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
  EXPECT_NE(check.out.find("entry 1: moves player " + std::to_string(leaving0) + " from club 0 slot 0 to club 1"),
            std::string::npos);
  EXPECT_NE(check.out.find("check: 3 carried out, 0 passed over; no file was changed."), std::string::npos);
  // An unchanged folder snapshot shows that check wrote nothing.
  EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), before);

  const ProgramRun apply = RunProgram("apply Patch.rsp", folder.Path());
  EXPECT_EQ(apply.exitCode, 0);
  EXPECT_EQ(apply.err, "");
  // Reopened so that the reads that follow see what apply wrote.
  game.Reopen();
  EXPECT_FALSE(game.Lists(0, leaving0));
  EXPECT_TRUE(game.Lists(1, leaving0));
  EXPECT_FALSE(game.Lists(1, leaving1));
  EXPECT_TRUE(game.Lists(2, leaving1));
  EXPECT_TRUE(game.Lists(0, freeAgent));
  for (std::size_t i = 0; i < transfers.size(); ++i) {
    // Each staff record must equal the one written into the patch.
    EXPECT_EQ(*gamedata::ReadStaffRecord(*game.staff, transfers[i].StaffIndex), records[i]);
  }

  // Once more: the players who left a club are no longer in it; the free agent
  // is already in his new squad.
  const ProgramRun again = RunProgram("apply Patch.rsp", folder.Path());
  // The second apply must exit 1 rather than 0, and its first error names leaving0 as below.
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_TRUE(again.err.starts_with("Can not execute\nPlayer " + std::to_string(leaving0) + "does\n")) << again.err;
}

// A game in a folder whose name no single-byte code page holds, named to both
// programs on their command lines: on Windows only wide calls reach it.
TEST(RosterpatchOnTheDemoGame, AFolderNamedInAnyScript) {
  TempFolder base;
  // Holds characters from more than one script, and a space, so it is quoted wherever it goes on a
  // command line.
  const std::string name = "東京 Łódź";
  const std::string quoted = "\"" + name + "\"";
  // The demo game here is made by a separate built program, so the name also travels through that
  // program's command line.
  const ProgramRun made = RunBuiltProgram(MAKE_DEMO_GAME_PROGRAM, "--clubs 8 --players 300 " + quoted, base.Path());
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_TRUE(made.out.starts_with("Demo game written to " + name + "/data: 8 clubs, 300 players")) << made.out;

  DemoGame game(base.File(name));
  const std::int32_t leaving = game.Squad(0)[0];
  const auto records = game.WritePatch({{1, leaving, 0, 1}});
  const auto before = testsupport::SnapshotFolder(base.Path());
  // Both the patch path and the --game folder are quoted because the name holds a space.
  const std::string patch = "\"" + name + "/Patch.rsp\" --game " + quoted;

  const ProgramRun show = RunProgram("show " + patch, base.Path());
  EXPECT_EQ(show.exitCode, 0) << show.err;
  EXPECT_NE(show.out.find("entry 1: version 1, staff index " + std::to_string(leaving)), std::string::npos);
  const ProgramRun check = RunProgram("check " + patch, base.Path());
  EXPECT_EQ(check.exitCode, 0) << check.err;
  EXPECT_EQ(testsupport::SnapshotFolder(base.Path()), before);
  const ProgramRun apply = RunProgram("apply " + patch, base.Path());
  EXPECT_EQ(apply.exitCode, 0) << apply.err;
  game.Reopen();
  EXPECT_TRUE(game.Lists(1, leaving));
  EXPECT_FALSE(game.Lists(0, leaving));
  EXPECT_EQ(*gamedata::ReadStaffRecord(*game.staff, leaving), records[0]);

  // The folder's name comes back in a message as it was given.
  const ProgramRun missing = RunProgram("show \"" + name + "/Other.rsp\"", base.Path());
  // 3 is the exit show gives for a missing patch file. The name must appear in the message exactly
  // as it was given.
  EXPECT_EQ(missing.exitCode, 3);
  EXPECT_NE(missing.err.find(name + "/Other.rsp: does not exist"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace rosterpatchtest
