#include <filesystem>
#include <gtest/gtest.h>
#include <map>

#include "demogame/demo_game.h"
#include "filekit/disk_file_system.h"
#include "makertest/maker_fixture.h"

namespace {

using namespace filekit;
using namespace gamedata;
using maker::CommandResult;
using makertest::Int32At;
using testsupport::Bytes;

TEST(EndToEnd, DemoGameTransfersGoIntoAPatchAndTheGameStaysUntouchedToTheByteAndTime) {
  testsupport::TempFolder folder;
  demogame::DemoGameOptions options;
  options.players = 1500;  // more than the squads hold, so some have no club
  ASSERT_TRUE(demogame::WriteDemoGame(filekit::DiskFileSystem(), folder.Path(), options).ok());
  const auto gameBefore = testsupport::SnapshotFolder(folder.Path());
  const Bytes staff = testsupport::ReadBytes(folder.DataFile(kStaffFile));
  // Equal bytes could have been written again: the modification times show that too.
  const auto modifiedTimes = [&] {
    std::map<std::string_view, std::filesystem::file_time_type> times;
    for (const auto name : {kFirstNamesFile, kSecondNamesFile, kCommonNamesFile, kClubFile, kStaffFile}) {
      times[name] = std::filesystem::last_write_time(folder.DataFile(name));
    }
    return times;
  };
  const auto timesBefore = modifiedTimes();

  makertest::RecordingWindow window;
  makertest::ShowingMaker maker(window);
  ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
  EXPECT_EQ(window.clubRows.size(), 48u);
  EXPECT_EQ(window.clubRows[47], "Free Agents");
  EXPECT_EQ(maker.NoTeamIndex(), 47);
  EXPECT_EQ(maker.PlayerMax(), 1500);  // the marker starts record 1500, which stays blank

  ASSERT_EQ(maker.FindNextClub("", std::nullopt).value_or(-1), 0);

  // A squad player moves to club 5.
  ASSERT_EQ(maker.ShowSquad(0), CommandResult::Done);
  ASSERT_GT(maker.FoundCount(), 0);
  const std::int32_t squadPlayer = maker.FoundIndex()[0];
  maker.SetListMode(maker::ListMode::TransferToClub);
  EXPECT_EQ(maker.Mode(), maker::ListMode::TransferToClub);
  ASSERT_EQ(maker.AddTransfer(0, 5), CommandResult::Done);

  // A player without a club, found by the search, moves to club 7.
  window.criteria.Club = "No Team";
  ASSERT_EQ(maker.SearchPlayers("2"), CommandResult::Done);
  ASSERT_EQ(maker.FoundCount(), 2);
  const std::int32_t freeAgent = maker.FoundIndex()[0];
  ASSERT_EQ(maker.AddTransfer(0, 7), CommandResult::Done);

  // The squad player moves on from 5 to 9; his old squad still lists him.
  ASSERT_EQ(maker.ShowSquad(0), CommandResult::Done);
  ASSERT_EQ(maker.FoundIndex()[0], squadPlayer);
  ASSERT_EQ(maker.AddTransfer(0, 9), CommandResult::Done);

  ASSERT_EQ(maker.WritePatchFile(folder.Path(), "Patch.rsp"), CommandResult::Done);
  // Into the game's data folder too, beside the game files, and again over the first patch.
  ASSERT_EQ(maker.WritePatchFile(folder.File(kDataFolder), "Patch.rsp"), CommandResult::Done);
  ASSERT_EQ(maker.WritePatchFile(folder.Path(), "Patch.rsp"), CommandResult::Done);
  EXPECT_TRUE(window.messages.empty());

  // Read the patch byte by byte, without the library's patch reader.
  const Bytes patch = testsupport::ReadBytes(folder.File("Patch.rsp"));
  ASSERT_EQ(patch.size(), 3u * 170);
  struct Expected {
    std::int32_t staff, oldClub, newClub, finalClub;
  };
  const Expected entries[] = {{squadPlayer, 0, 5, 9}, {freeAgent, -3, 7, 7}, {squadPlayer, 5, 9, 9}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    const std::size_t at = 170 * i;
    EXPECT_EQ(patch[at + patch_layout::kVersion.offset], 1);
    EXPECT_EQ(Int32At(patch, at + patch_layout::kStaffIndex.offset), entries[i].staff);
    EXPECT_EQ(Int32At(patch, at + patch_layout::kOldClub.offset), entries[i].oldClub);
    EXPECT_EQ(Int32At(patch, at + patch_layout::kNewClub.offset), entries[i].newClub);
    const std::size_t record = static_cast<std::size_t>(entries[i].staff) * 157;
    const std::size_t club = staff_layout::kClubIndex.offset;
    for (std::size_t b = 0; b < 157; ++b) {
      if (b >= club && b < staff_layout::kClubIndex.end()) continue;
      ASSERT_EQ(patch[at + patch_layout::kRecordOffset + b], staff[record + b]) << "record byte " << b;
    }
    EXPECT_EQ(Int32At(patch, at + patch_layout::kRecordOffset + club), entries[i].finalClub);
  }

  // The game's files are exactly as they were and were never written; the
  // patches are the only new files.
  auto gameAfter = testsupport::SnapshotFolder(folder.Path());
  EXPECT_EQ(std::erase_if(gameAfter, [](const auto& file) { return file.first.ends_with("Patch.rsp"); }), 2u);
  EXPECT_EQ(gameAfter, gameBefore);
  EXPECT_EQ(modifiedTimes(), timesBefore);
}

}  // namespace
