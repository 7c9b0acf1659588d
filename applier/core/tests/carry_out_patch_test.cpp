/*
 * Tests carrying out a patch on a game folder. A table of cases each builds the clubs' squads,
 * writes a patch, applies it in memory, and checks several things. It checks the outcome, the
 * messages and each entry's fate. It checks slots 0 to 50 of every squad and the exact bytes of
 * staff.dat. It also checks that no other byte of club.dat and no other file changed. Two more
 * tests on disk check the slot numbers reported for moved entries, and that a second run of the
 * same patch leaves the folder as the first run left it.
 */
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

#include "appliertest/patch_fixture.h"

namespace appliertest {
namespace {

using applier::EntryFate;
using applier::PatchOutcome;
using gamedata::Message;
using testsupport::TempFolder;

// The bytes of each club record that hold squad slots 0 to 50. Every club.dat byte outside this
// range must keep its value.
constexpr std::size_t kSquadBytesBegin = gamedata::club_layout::SquadSlotOffset(0);
constexpr std::size_t kSquadBytesEnd = gamedata::club_layout::SquadSlotOffset(gamedata::kSquadSlotsUsed);

// `count` taken slots holding staff indexes from `first` on.
std::vector<std::int32_t> Taken(int count, std::int32_t first = 500) {
  // Taken(3) gives {500, 501, 502}, so the squad holds no staff index that the entries use.
  std::vector<std::int32_t> squad(static_cast<std::size_t>(count));
  std::iota(squad.begin(), squad.end(), first);
  return squad;
}

std::vector<std::int32_t> With(std::vector<std::int32_t> squad, std::size_t slot, std::int32_t value) {
  // Slots between the old end and `slot` are filled with kEmptySlot. With(Taken(50), 50, 7) gives
  // 50 taken slots with 7 in slot 50.
  squad.resize(std::max(squad.size(), slot + 1), gamedata::kEmptySlot);
  squad[slot] = value;
  return squad;
}

// One table row. The squads are given club by club. Judging by the expectations, an entry reads as
// Entry(staff, old club, new club, and optionally a version).
struct Case {
  const char* name;
  std::vector<std::vector<std::int32_t>> squads;
  std::vector<PatchEntry> entries;
  PatchOutcome outcome;
  std::vector<gamedata::Message> messages;
  std::vector<EntryFate> fates;
  // A shorter squad means the rest of its slots are empty.
  std::vector<std::vector<std::int32_t>> squadsAfter;  // slots 0 to 50, padded with -1
  std::vector<std::size_t> recordsWritten;             // entries whose record staff.dat must now hold
  std::function<void(testsupport::GameFiles&)> tweak = nullptr;
};

// A small two-club game: staff 0 to 2 in the first club and 3 and 4 in the second.
const std::vector<std::int32_t> kA = {0, 1, 2};
const std::vector<std::int32_t> kB = {3, 4};

std::vector<Case> Cases() {
  using enum EntryFate;
  // All slots 0 to 50 are taken, so no free slot is found in the checked range.
  const auto full = Taken(51);
  // Each case shows a rule by its expected squads. For example, in "moves a player" staff 1 leaves
  // slot 1 of club 0, which then holds -1, and takes club 1's lowest free slot, slot 2. In the
  // version cases, the entries after a rejected version get no fate, and the writes already made
  // stay.
  return {
      {.name = "empty patch",
       .squads = {kA, kB},
       .entries = {},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {},
       .squadsAfter = {kA, kB},
       .recordsWritten = {}},
      {.name = "moves a player",
       .squads = {kA, kB},
       .entries = {Entry(1, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {{0, -1, 2}, {3, 4, 1}},
       .recordsWritten = {0}},
      {.name = "version 0 first",
       .squads = {kA, kB},
       .entries = {Entry(1, 0, 1, 0)},
       .outcome = PatchOutcome::VersionRejected,
       .messages = {applier::VersionMessage(0)},
       .fates = {VersionRejected},
       .squadsAfter = {kA, kB},
       .recordsWritten = {}},
      {.name = "version 2 third, after two carried out",
       .squads = {kA, kB},
       .entries = {Entry(1, 0, 1), Entry(3, 1, 0), Entry(2, 0, 1, 2), Entry(0, 0, 1)},
       .outcome = PatchOutcome::VersionRejected,
       .messages = {applier::VersionMessage(2)},
       .fates = {Moved, Moved, VersionRejected},
       .squadsAfter = {{0, 3, 2}, {-1, 4, 1}},
       .recordsWritten = {0, 1}},
      {.name = "old club -3 touches no old club",
       .squads = {kA, kB},
       .entries = {Entry(5, -3, 0)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {{0, 1, 2, 5}, kB},
       .recordsWritten = {0}},
      {.name = "old club 0 is a real club",
       .squads = {kA, kB},
       .entries = {Entry(0, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {{-1, 1, 2}, {3, 4, 0}},
       .recordsWritten = {0}},
      {.name = "found in slot 50",
       .squads = {With(Taken(50), 50, 7), kB},
       .entries = {Entry(7, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {Taken(50), {3, 4, 7}},
       .recordsWritten = {0}},
      {.name = "two slots of the old club: only the lower is cleared",
       .squads = {{1, 4, 1}, {3}},
       .entries = {Entry(1, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {{-1, 4, 1}, {3, 1}},
       .recordsWritten = {0}},
      {.name = "only -1 in slot 50",
       .squads = {kA, Taken(50)},
       .entries = {Entry(2, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {{0, 1}, With(Taken(50), 50, 2)},
       .recordsWritten = {0}},
      {.name = "-1 only in slots 51 to 60: squad full, nothing changes",
       .squads = {kA, full},
       .entries = {Entry(2, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {applier::SquadFullMessage(2)},
       .fates = {SquadFull},
       .squadsAfter = {kA, full},
       .recordsWritten = {},
       .tweak =
           [](testsupport::GameFiles& game) {
             // Slots 51 to 60 are emptied. The squad still counts as full, because a free slot is
             // looked for only up to slot 50.
             for (std::size_t s = 51; s < 61; ++s) game.clubs[1].SquadSlots[s] = -1;
           }},
      {.name = "-2 counts as taken",
       .squads = {kA, {-2, 3}},
       .entries = {Entry(2, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {{0, 1}, {-2, 3, 2}},
       .recordsWritten = {0}},
      {.name = "already listed: passed over silently, the next entry is carried out",
       .squads = {kA, {1, 3}},
       .entries = {Entry(1, 0, 1), Entry(2, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {AlreadyListed, Moved},
       .squadsAfter = {{0, 1}, {1, 3, 2}},
       .recordsWritten = {1}},
      {.name = "same old and new club: lowest free slot",
       .squads = {{0, -1, 2}},
       .entries = {Entry(2, 0, 0)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {{0, 2}},
       .recordsWritten = {0}},
      {.name = "same old and new club, his own slot is the lowest free",
       .squads = {{0, 1, 2}},
       .entries = {Entry(1, 0, 0)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved},
       .squadsAfter = {{0, 1, 2}},
       .recordsWritten = {0}},
      {.name = "not in the old squad: refused, the next entry follows",
       .squads = {kA, kB},
       .entries = {Entry(5, 0, 1), Entry(2, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {applier::NotInSquadMessage(5)},
       .fates = {NotInOldSquad, Moved},
       .squadsAfter = {{0, 1}, {3, 4, 2}},
       .recordsWritten = {1}},
      {.name = "staff ids differ: refused whole, both clubs unchanged",
       .squads = {kA, kB},
       .entries = {{{1, 3, 1, 0}, PatchRecord(99, 0)}, Entry(0, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {applier::StaffIdMismatchMessage()},
       .fates = {StaffIdMismatch, Moved},
       .squadsAfter = {{-1, 1, 2}, {3, 4, 0}},
       .recordsWritten = {1}},
      {.name = "squad full: the old club keeps him",
       .squads = {kA, full},
       .entries = {Entry(2, 0, 1)},
       .outcome = PatchOutcome::Completed,
       .messages = {applier::SquadFullMessage(2)},
       .fates = {SquadFull},
       .squadsAfter = {kA, full},
       .recordsWritten = {}},
      {.name = "a later entry sees what an earlier one wrote",
       .squads = {kA, kB},
       .entries = {Entry(1, 0, 1), Entry(1, 1, 0)},
       .outcome = PatchOutcome::Completed,
       .messages = {},
       .fates = {Moved, Moved},
       .squadsAfter = {{0, 1, 2}, kB},
       .recordsWritten = {0, 1}},
  };
}

// A case shows as its name, not as a dump of its bytes, so that each test's name stays the same on every build.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CarryOutPatchCases : public ::testing::TestWithParam<Case> {};

// The game lives in memory, so after the run every file and byte can be compared with what was
// there before it.
TEST_P(CarryOutPatchCases, ChangesExactlyWhatTheEntriesSay) {
  const Case& c = GetParam();
  const std::string game = "/games/league";
  const std::string clubPath = gamedata::DataFilePath(game, gamedata::kClubFile);
  const std::string staffPath = gamedata::DataFilePath(game, gamedata::kStaffFile);
  filekit::MemoryFileSystem files;
  auto gameFiles = MakeGame(c.squads);
  if (c.tweak) c.tweak(gameFiles);
  testsupport::WriteGame(files, game, gameFiles);
  // The patch sits inside the game folder. Its file is excluded from the change check along with
  // the other files, so it must also stay unchanged.
  files.AddFile(gamedata::JoinPath(game, "Patch.rsp"), PatchBytes(c.entries));
  const auto before = files.Snapshot();
  const Bytes clubBefore = files.BytesOf(clubPath);
  // The expected staff.dat starts as the file before the run. Only the records of the entries
  // listed in recordsWritten are overwritten in it.
  Bytes staffExpected = files.BytesOf(staffPath);

  const RunResult run = Apply(game, "Patch.rsp", files);

  EXPECT_EQ(run.outcome, c.outcome);
  EXPECT_EQ(run.messages, c.messages);
  std::vector<EntryFate> fates;
  for (const auto& report : run.reports) fates.push_back(report.fate);
  EXPECT_EQ(fates, c.fates);

  const Bytes clubAfter = files.BytesOf(clubPath);
  ASSERT_EQ(clubAfter.size(), clubBefore.size());
  std::vector<std::vector<std::int32_t>> expectedSlots;
  for (const auto& squad : c.squadsAfter) expectedSlots.push_back(Slots(squad));
  EXPECT_EQ(UsedSlots(clubAfter), expectedSlots);
  // i modulo the club record size gives the position inside the record. Only squad slot bytes may
  // differ, in any club.
  for (std::size_t i = 0; i < clubAfter.size(); ++i) {
    const std::size_t inRecord = i % gamedata::kClubStride;
    if (inRecord >= kSquadBytesBegin && inRecord < kSquadBytesEnd) continue;
    ASSERT_EQ(clubAfter[i], clubBefore[i]) << "club.dat byte " << i << " outside slots 0 to 50 changed";
  }

  for (const std::size_t e : c.recordsWritten) {
    const auto record = gamedata::EncodeStaffRecord(c.entries[e].Record);
    // An entry's record lands at its StaffIndex times the staff record size. Staff index 3 starts
    // at 3 * kStaffRecordSize.
    std::copy(record.begin(), record.end(),
              staffExpected.begin() + c.entries[e].Header.StaffIndex * gamedata::kStaffRecordSize);
  }
  EXPECT_EQ(files.BytesOf(staffPath), staffExpected);

  // club.dat and staff.dat are removed from both snapshots, so any other file that was added,
  // removed or changed fails the check.
  auto after = files.Snapshot();
  auto expectedOthers = before;
  for (const auto& path : {clubPath, staffPath}) {
    after.erase(path);
    expectedOthers.erase(path);
  }
  EXPECT_EQ(after, expectedOthers) << "only club.dat and staff.dat may change";
}

// Test names come from case names, with every character that is not a letter or digit turned into
// '_'. So "empty patch" becomes "empty_patch".
INSTANTIATE_TEST_SUITE_P(Entries, CarryOutPatchCases, ::testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

// Entry 1 moves staff 2 from club 0's slot 2 to club 1's free slot 1. Entry 2 has old club -3, so
// it reports old slot -1. It then takes club 0's slot 2, which the first entry just freed. Report
// numbers count from 1.
TEST(CarryOutPatch, MovedEntriesReportTheirSlots) {
  TempFolder folder;
  testsupport::WriteGame(folder.Path(), MakeGame({{0, 1, 2}, {3, -1, 4}}));
  testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({Entry(2, 0, 1), Entry(7, -3, 0)}));
  const RunResult run = Apply(folder.Path(), "Patch.rsp", filekit::DiskFileSystem());
  ASSERT_EQ(run.reports.size(), 2u);
  EXPECT_EQ(run.reports[0].number, 1);
  EXPECT_EQ(run.reports[0].oldSlot, 2);
  EXPECT_EQ(run.reports[0].newSlot, 1);
  EXPECT_EQ(run.reports[1].number, 2);
  EXPECT_EQ(run.reports[1].oldSlot, -1);
  EXPECT_EQ(run.reports[1].newSlot, 2);
}

// The second run meets the squads the first one left: a player who left a club
// is no longer in it; one who had none is already in his new squad.
TEST(CarryOutPatch, ApplyingTheSamePatchTwice) {
  TempFolder folder;
  testsupport::WriteGame(folder.Path(), MakeGame({kA, kB}));
  testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({Entry(1, 0, 1), Entry(7, -3, 0)}));
  ASSERT_EQ(Apply(folder.Path(), "Patch.rsp", filekit::DiskFileSystem()).messages.size(), 0u);
  const auto afterFirst = testsupport::SnapshotFolder(folder.Path());

  const RunResult second = Apply(folder.Path(), "Patch.rsp", filekit::DiskFileSystem());
  EXPECT_EQ(second.outcome, PatchOutcome::Completed);
  EXPECT_EQ(second.messages, std::vector<gamedata::Message>{applier::NotInSquadMessage(1)});
  ASSERT_EQ(second.reports.size(), 2u);
  EXPECT_EQ(second.reports[1].fate, EntryFate::AlreadyListed);
  EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), afterFirst);
}

}  // namespace
}  // namespace appliertest
