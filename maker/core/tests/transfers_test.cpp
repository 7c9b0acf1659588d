#include <filesystem>
#include <gtest/gtest.h>

#include "makertest/maker_fixture.h"
#include "testsupport/case_folding_file_system.h"
#include "testsupport/faulty_file_system.h"

namespace {

using namespace filekit;
using namespace gamedata;
using maker::CommandResult;
using makertest::Int32At;
using makertest::LeagueGame;
using makertest::LeagueWithNoTeamSquad;
using makertest::LoadedGame;
using testsupport::Bytes;

// Lists every player (all boxes empty) so found row r is staff index r.
void ListEveryone(makertest::RecordingWindow& window, makertest::ShowingMaker& maker) {
  window.criteria = {};
  ASSERT_EQ(maker.SearchPlayers("20"), CommandResult::Done);
}
void ListEveryone(LoadedGame& game) { ListEveryone(game.window, game.maker); }

TEST(Transfers, EachTransferRecordsTheClubHeLeavesAndMovesHimInMemory) {
  LoadedGame game(LeagueGame());  // NoTeamIndex 4
  auto& maker = game.maker;
  ListEveryone(game);
  ASSERT_EQ(maker.AddTransfer(0, 3), CommandResult::Done);  // club 0 to 3
  ASSERT_EQ(maker.AddTransfer(2, 1), CommandResult::Done);  // had no club: -3
  ASSERT_EQ(maker.AddTransfer(3, 4), CommandResult::Done);  // to the no-team club...
  ASSERT_EQ(maker.AddTransfer(3, 0), CommandResult::Done);  // ...whose squad he then leaves
  ASSERT_EQ(maker.AddTransfer(6, 0), CommandResult::Done);  // to the club he is in
  const std::vector<PatchHeader> expected = {
      {1, 0, 0, 3}, {1, 2, kNoOldClub, 1}, {1, 3, 2, 4}, {1, 3, 4, 0}, {1, 6, 0, 0}};
  ASSERT_EQ(maker.TransferCount(), 5);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(maker.Transfers()[i], expected[i]) << i;
  EXPECT_EQ(maker.Players()[0].ClubIndex, 3);
  EXPECT_EQ(maker.Players()[2].ClubIndex, 1);
  EXPECT_EQ(maker.Players()[3].ClubIndex, 0);
  // Nothing else changes: no squad, no row, no message.
  EXPECT_EQ(maker.Clubs()[0].SquadSlots[0], 0);
  EXPECT_EQ(maker.FoundCount(), 11);
  EXPECT_TRUE(game.window.messages.empty());
}

// The club a transfer leaves is the squad the player stands in at that point
// of the list; the no-team club counts as one when he stands in its squad.
TEST(Transfers, TheOldClubIsTheSquadHeStandsInThen) {
  struct Case {
    std::int32_t staff, newClub, oldClub;
    const char* why;
  };
  const Case cases[] = {
      {8, 1, 4, "listed in the no-team squad, stored at that club"},
      {2, 0, 4, "listed in the no-team squad, stored without a club"},
      {5, 2, kNoOldClub, "stored without a club, in no squad"},
      {9, 3, kNoOldClub, "stored beyond the clubs, in no squad"},
      {3, 4, 2, "from a club below the no-team club"},
      {3, 1, 4, "moved to the no-team club before"},
      {0, 4, 0, "to the no-team club..."},
      {0, 4, 4, "...and to it again"},
      {8, 4, 1, "back to the no-team club"},
      {8, 2, 4, "and away once more"},
      {5, 4, 2, "moved before, now into the no-team club"},
      {6, 0, 0, "to the club he is in"},
  };
  LoadedGame game(LeagueWithNoTeamSquad());
  ASSERT_EQ(game.maker.NoTeamIndex(), 4);
  ListEveryone(game);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(game.maker.AddTransfer(c.staff, c.newClub), CommandResult::Done);
    const auto& slot = game.maker.Transfers()[static_cast<std::size_t>(game.maker.TransferCount() - 1)];
    EXPECT_EQ(slot, (PatchHeader{1, c.staff, c.oldClub, c.newClub}));
    EXPECT_EQ(game.maker.Players()[static_cast<std::size_t>(c.staff)].ClubIndex, c.newClub);
  }
}

TEST(Transfers, FiftyOneFitAndTheFiftySecondIsRefused) {
  LoadedGame game(LeagueGame());
  auto& maker = game.maker;
  ListEveryone(game);
  for (int i = 0; i < 51; ++i) ASSERT_EQ(maker.AddTransfer(i % 10, i % 4), CommandResult::Done) << i;
  EXPECT_EQ(maker.TransferCount(), 51);
  EXPECT_EQ(maker.Transfers()[50], (PatchHeader{1, 0, 0, 2}));  // player 0 was last moved to club 0 (i = 40)
  const auto clubBefore = maker.Players()[5].ClubIndex;
  EXPECT_EQ(maker.AddTransfer(5, 0), CommandResult::Failed);
  EXPECT_EQ(maker.TransferCount(), 51);
  EXPECT_EQ(maker.Players()[5].ClubIndex, clubBefore);
  ASSERT_EQ(game.window.messages.size(), 1u);
  EXPECT_NE(game.window.messages[0].text.find("full"), std::string::npos);
}

TEST(Transfers, WithoutASelectedPlayerOrClubNothingChanges) {
  LoadedGame game(LeagueGame());
  auto& maker = game.maker;
  EXPECT_EQ(maker.AddTransfer(0, 1), CommandResult::Failed);  // the found list is empty
  ListEveryone(game);
  const std::pair<std::optional<std::int32_t>, std::optional<std::int32_t>> cases[] = {
      {std::nullopt, 1}, {11, 1}, {-1, 1}, {0, std::nullopt}, {0, 5}, {0, -1}};
  for (const auto& [foundRow, clubRow] : cases) EXPECT_EQ(maker.AddTransfer(foundRow, clubRow), CommandResult::Failed);
  EXPECT_EQ(maker.TransferCount(), 0);
  EXPECT_EQ(maker.Players()[0].ClubIndex, 0);
  EXPECT_EQ(game.window.messages.size(), 7u);
}

// The bytes of staff record k as staff.dat holds them.
Bytes StaffBytesAt(const Bytes& staff, std::int32_t k) {
  const auto at = staff.begin() + k * kStaffRecordSize;
  return Bytes(at, at + kStaffRecordSize);
}

TEST(PatchFile, HoldsEveryTransferWithThePlayersRecordAsItIsNow) {
  LoadedGame game(LeagueGame());
  auto& maker = game.maker;
  const Bytes staff = testsupport::ReadBytes(game.folder.DataFile(kStaffFile));
  const std::string path = game.folder.File("Patch.rsp");
  testsupport::WriteBytes(path, Bytes(1000, 0x55));  // a longer file of the same name
  ListEveryone(game);
  ASSERT_EQ(maker.AddTransfer(1, 0), CommandResult::Done);  // A (1) to B (0)
  ASSERT_EQ(maker.AddTransfer(1, 2), CommandResult::Done);  // B to C (2)
  ASSERT_EQ(maker.AddTransfer(5, 3), CommandResult::Done);  // no club to 3
  ASSERT_EQ(maker.WritePatchFile(game.folder.Path(), "Patch.rsp"), CommandResult::Done);
  EXPECT_TRUE(game.window.messages.empty());

  const Bytes patch = testsupport::ReadBytes(path);
  ASSERT_EQ(patch.size(), 3u * 170);
  struct Entry {
    std::int32_t staff, oldClub, newClub, clubNow;
  };
  const Entry entries[] = {{1, 1, 0, 2}, {1, 0, 2, 2}, {5, -3, 3, 3}};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t at = 170 * i;
    EXPECT_EQ(patch[at + patch_layout::kVersion.offset], 1);
    EXPECT_EQ(Int32At(patch, at + patch_layout::kStaffIndex.offset), entries[i].staff);
    EXPECT_EQ(Int32At(patch, at + patch_layout::kOldClub.offset), entries[i].oldClub);
    EXPECT_EQ(Int32At(patch, at + patch_layout::kNewClub.offset), entries[i].newClub);
    // The record as read from staff.dat, only its club changed to the latest one.
    Bytes expected = StaffBytesAt(staff, entries[i].staff);
    PutInt32Le(expected, staff_layout::kClubIndex.offset, entries[i].clubNow);
    const auto record = patch.begin() + static_cast<std::ptrdiff_t>(at + patch_layout::kRecordOffset);
    EXPECT_EQ(Bytes(record, record + kStaffRecordSize), expected) << "entry " << i;
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".partial"));

  // A second patch holds every transfer since start again.
  ASSERT_EQ(maker.AddTransfer(0, 1), CommandResult::Done);
  ASSERT_EQ(maker.WritePatchFile(game.folder.Path(), "Second.rsp"), CommandResult::Done);
  const Bytes second = testsupport::ReadBytes(game.folder.File("Second.rsp"));
  ASSERT_EQ(second.size(), 4u * 170);
  EXPECT_TRUE(std::equal(patch.begin() + 170, patch.end(), second.begin() + 170));  // same records now
}

TEST(PatchFile, WithNoTransfersNothingIsWritten) {
  LoadedGame game(LeagueGame());
  const std::string path = game.folder.File("Patch.rsp");
  testsupport::WriteBytes(path, Bytes(340, 0x42));
  const auto before = testsupport::SnapshotFolder(game.folder.Path());
  EXPECT_EQ(game.maker.WritePatchFile(game.folder.Path(), "Patch.rsp"), CommandResult::Done);
  EXPECT_EQ(game.maker.WritePatchFile(game.folder.Path(), "New.rsp"), CommandResult::Done);
  EXPECT_EQ(testsupport::SnapshotFolder(game.folder.Path()), before);
  EXPECT_TRUE(game.window.messages.empty());
}

struct WriteFault {
  const char* what;
  std::string folderBelowGame;  // the folder File1 shows, below the game folder
  std::string name;
  int diskFullFrom;  // the write from which the disk is full; 0: never
  bool failRename;
  std::string reason;  // part of the message
  // The disk ignores case, as a FAT or NTFS disk does: a name spelled unlike
  // a game file may still find one.
  bool caseFolding = false;
};

TEST(PatchFile, AFailedWriteKeepsTheOldPatchAndSaysWhy) {
  const WriteFault faults[] = {
      {"empty name", "", "", 0, false, "no name"},
      {"name of a folder", "", "data", 0, false, "is a folder"},
      {"missing folder", "gone", "Patch.rsp", 0, false, "folder does not exist"},
      {"a game file", "data", "club.dat", 0, false, "game's own files"},
      {"a game file by a roundabout path", "", "data/../data/./staff.dat", 0, false, "game's own files"},
      {"disk full after the first entry", "", "Patch.rsp", 2, false, "No space left on device"},
      {"rename refused", "", "Patch.rsp", 0, true, "the disk refused"},
      {"a game file in capitals", "data", "CLUB.DAT", 0, false, "game's own files", true},
      {"a game file in mixed case", "data", "Staff.Dat", 0, false, "game's own files", true},
      {"a game file in a folder of another case", "DATA", "first_names.DAT", 0, false, "game's own files", true},
      {"a game file by a path in another case", "", "Data/Second_Names.dat", 0, false, "game's own files", true},
      {"a game file by a roundabout path in capitals", "", "data/../DATA/./COMMON_NAMES.DAT", 0, false,
       "game's own files", true},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.what);
    testsupport::TempFolder folder;
    testsupport::WriteGame(folder.Path(), LeagueGame());
    const std::string patchFolder = fault.folderBelowGame.empty() ? folder.Path() : folder.File(fault.folderBelowGame);
    testsupport::WriteBytes(folder.File("Patch.rsp"), Bytes(170, 0x42));  // the previous patch
    makertest::RecordingWindow window;
    testsupport::FaultyFileSystem files(DiskFileSystem());
    testsupport::CaseFoldingFileSystem folding(files);
    makertest::ShowingMaker maker(window, fault.caseFolding ? static_cast<filekit::FileSystem&>(folding) : files);
    ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
    ListEveryone(window, maker);
    ASSERT_EQ(maker.AddTransfer(0, 1), CommandResult::Done);
    ASSERT_EQ(maker.AddTransfer(1, 2), CommandResult::Done);
    const auto before = testsupport::SnapshotFolder(folder.Path());
    if (fault.diskFullFrom > 0) files.FillDisk(fault.diskFullFrom);
    if (fault.failRename) files.FailRename();

    EXPECT_EQ(maker.WritePatchFile(patchFolder, fault.name), CommandResult::Failed);
    ASSERT_EQ(window.messages.size(), 1u);
    const auto& message = window.messages[0];
    EXPECT_EQ(message.icon, gamedata::MessageIcon::Exclamation);
    EXPECT_NE(message.text.find(gamedata::JoinPath(patchFolder, fault.name)), std::string::npos) << message.text;
    EXPECT_NE(message.text.find(fault.reason), std::string::npos) << message.text;
    // The old patch is whole and no half-written file is left behind.
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), before);
    EXPECT_EQ(maker.TransferCount(), 2);
  }
}

enum class PatchFault { Fail, Tear, DiskFull, Vanish, Flush };

// Every write of the new patch failed in turn, each way it can fail, and its
// final flush: the previous patch stays whole, nothing half-written is left,
// and the message names the patch and the cause.
TEST(PatchFile, EachWriteOrFlushThatFailsKeepsTheOldPatchWhole) {
  constexpr int kTransfers = 3;  // one write each
  struct Case {
    PatchFault fault;
    int write;
  };
  std::vector<Case> cases{{PatchFault::Flush, 0}};
  for (const auto fault : {PatchFault::Fail, PatchFault::Tear, PatchFault::DiskFull, PatchFault::Vanish}) {
    for (int n = 1; n <= kTransfers; ++n) cases.push_back({fault, n});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE("fault " + std::to_string(static_cast<int>(c.fault)) + " at write " + std::to_string(c.write));
    testsupport::TempFolder folder;
    testsupport::WriteGame(folder.Path(), LeagueGame());
    const std::string path = folder.File("Patch.rsp");
    testsupport::WriteBytes(path, Bytes(170, 0x42));  // the previous patch
    makertest::RecordingWindow window;
    testsupport::FaultyFileSystem files(DiskFileSystem());
    makertest::ShowingMaker maker(window, files);
    ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
    ListEveryone(window, maker);
    for (int t = 0; t < kTransfers; ++t) ASSERT_EQ(maker.AddTransfer(t, 1), CommandResult::Done);
    const auto before = testsupport::SnapshotFolder(folder.Path());
    switch (c.fault) {
      case PatchFault::Fail: files.FailWrite(c.write); break;
      case PatchFault::Tear: files.TearWrite(c.write); break;
      case PatchFault::DiskFull: files.FillDisk(c.write); break;
      case PatchFault::Vanish: files.VanishBeforeWrite(c.write); break;
      case PatchFault::Flush: files.FailFlush(); break;
    }

    EXPECT_EQ(maker.WritePatchFile(folder.Path(), "Patch.rsp"), CommandResult::Failed);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_NE(window.messages[0].text.find(path), std::string::npos) << window.messages[0].text;
    EXPECT_NE(window.messages[0].text.find("(injected)"), std::string::npos) << window.messages[0].text;
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), before);
    EXPECT_EQ(maker.TransferCount(), kTransfers);

    // A fault of one write is gone on the next try, which writes every transfer.
    if (c.fault == PatchFault::Fail || c.fault == PatchFault::Tear || c.fault == PatchFault::Vanish) {
      EXPECT_EQ(maker.WritePatchFile(folder.Path(), "Patch.rsp"), CommandResult::Done);
      EXPECT_EQ(testsupport::ReadBytes(path).size(), kTransfers * 170u);
    }
  }
}

}  // namespace
