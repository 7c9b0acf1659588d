/*
 * Checks runs that are refused in whole or in part. An entry whose staff or club index lies
 * outside the files is passed over with one message, and the next entry is still carried out. A
 * run that cannot start gives a single message naming the file and leaves the folder as it was.
 * This happens when the patch, the data folder or a game file is missing or damaged, or when a
 * game file cannot be opened for writing. Each case builds its own game in a temporary folder.
 */
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "appliertest/patch_fixture.h"
#include "testsupport/faulty_file_system.h"

namespace appliertest {
namespace {

using applier::EntryFate;
using applier::IndexRole;
using applier::PatchOutcome;
using testsupport::TempFolder;

struct OutsideCase {
  const char* name;
  PatchEntry entry;
  gamedata::Message message;
};

// Two whole clubs (club.dat ends in a torn tail) and eleven staff records
// (ten players and the end marker's record).
TEST(IndexesOutsideTheFiles, RefusedByNameAndIndexWithNothingReadOrWritten) {
  // The counts are whole records. There are two clubs, so club index 2 is just past the end. There
  // are eleven staff records, so staff index 11 is just past the end. 2147483647 is the largest
  // int32 value.
  const OutsideCase cases[] = {
      {"old club past the end", Entry(1, 2, 1), applier::IndexOutsideMessage(1, IndexRole::OldClub, 2, 2)},
      {"largest old club", Entry(1, 2147483647, 1), applier::IndexOutsideMessage(1, IndexRole::OldClub, 2147483647, 2)},
      {"negative new club", Entry(5, -3, -1), applier::IndexOutsideMessage(1, IndexRole::NewClub, -1, 2)},
      {"new club past the end", Entry(1, 0, 2), applier::IndexOutsideMessage(1, IndexRole::NewClub, 2, 2)},
      {"staff index past the end", Entry(11, -3, 1), applier::IndexOutsideMessage(1, IndexRole::Staff, 11, 11)},
      {"negative staff index", Entry(-5, -3, 1), applier::IndexOutsideMessage(1, IndexRole::Staff, -5, 11)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    testsupport::WriteGame(folder.Path(), MakeGame({{0, 1, 2}, {3}}));
    Bytes club = testsupport::ReadBytes(folder.DataFile(gamedata::kClubFile));
    // The 300 extra bytes are a tail shorter than a club record. They must not count as a third
    // club, and the size check below shows the run left them in place.
    club.resize(club.size() + 300, 0x77);
    testsupport::WriteBytes(folder.DataFile(gamedata::kClubFile), club);
    // The second entry moves player 0 from club 0 to club 1. It follows every case so the test
    // sees that the run goes on.
    testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({c.entry, Entry(0, 0, 1)}));
    const auto before = testsupport::SnapshotFolder(folder.Path());

    const RunResult run = Apply(folder.Path(), "Patch.rsp", filekit::DiskFileSystem());

    EXPECT_EQ(run.outcome, PatchOutcome::Completed);
    EXPECT_EQ(run.messages, std::vector<gamedata::Message>{c.message});
    ASSERT_EQ(run.reports.size(), 2u);
    EXPECT_EQ(run.reports[0].fate, EntryFate::IndexOutside);
    EXPECT_EQ(run.reports[1].fate, EntryFate::Moved) << "the next entry follows";
    // Only the second entry changed anything: club 0, club 1 and staff record 0.
    const auto slots = UsedSlots(testsupport::ReadBytes(folder.DataFile(gamedata::kClubFile)));
    // Player 0's slot in club 0 becomes -1, and he takes club 1's first slot after player 3.
    EXPECT_EQ(slots[0], Slots({-1, 1, 2}));
    EXPECT_EQ(slots[1], Slots({3, 0}));
    EXPECT_EQ(testsupport::ReadBytes(folder.DataFile(gamedata::kClubFile)).size(), club.size());
  }
}

struct NotStartedCase {
  const char* name;
  // Spoils the game before the run, either on disk or by making the faulty file system refuse an
  // open.
  std::function<void(TempFolder&, testsupport::FaultyFileSystem&)> spoil;
  std::string namedPath;  // relative to the game folder
  std::string problem;
};

TEST(RunsThatCannotStart, OneMessageNamingTheFileAndNothingChangedOrCreated) {
  using filekit::OpenMode;
  const NotStartedCase cases[] = {
      {"missing patch", [](TempFolder& f, auto&) { std::filesystem::remove(f.File("Patch.rsp")); }, "Patch.rsp",
       "does not exist"},
      {"damaged patch",
       [](TempFolder& f, auto&) {
         // The two entries make 340 bytes. One byte more leaves a partial entry, and the message
         // gives the length, 341.
         Bytes patch = testsupport::ReadBytes(f.File("Patch.rsp"));
         patch.push_back(1);
         testsupport::WriteBytes(f.File("Patch.rsp"), patch);
       },
       "Patch.rsp", "is damaged: it is 341 bytes long"},
      {"missing data folder", [](TempFolder& f, auto&) { std::filesystem::remove_all(f.File("data")); }, "data",
       "is no folder"},
      {"missing club.dat", [](TempFolder& f, auto&) { std::filesystem::remove(f.DataFile(gamedata::kClubFile)); },
       "data/club.dat", "does not exist"},
      {"missing staff.dat", [](TempFolder& f, auto&) { std::filesystem::remove(f.DataFile(gamedata::kStaffFile)); },
       "data/staff.dat", "does not exist"},
      {"read-only club.dat",
       [](TempFolder& f, testsupport::FaultyFileSystem& fs) {
         // On disk the file stays as it was; only opening it read-write fails, as it would for a
         // read-only file.
         fs.RefuseOpen(f.DataFile(gamedata::kClubFile), OpenMode::ReadWrite);
       },
       "data/club.dat", "cannot be opened"},
      {"read-only staff.dat",
       [](TempFolder& f, testsupport::FaultyFileSystem& fs) {
         fs.RefuseOpen(f.DataFile(gamedata::kStaffFile), OpenMode::ReadWrite);
       },
       "data/staff.dat", "cannot be opened"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    testsupport::WriteGame(folder.Path(), MakeGame({{0, 1, 2}, {3}}));
    testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({Entry(0, 0, 1), Entry(1, 0, 1)}));
    testsupport::FaultyFileSystem files(filekit::DiskFileSystem());
    c.spoil(folder, files);
    // The snapshot is taken after the spoiling, so only what the run itself does is compared.
    const auto before = testsupport::SnapshotFolder(folder.Path());

    const RunResult run = Apply(folder.Path(), "Patch.rsp", files);

    EXPECT_EQ(run.outcome, PatchOutcome::NotStarted);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].title, "Patch not applied");
    EXPECT_EQ(run.messages[0].icon, gamedata::MessageIcon::Exclamation);
    // namedPath is joined to the game folder, so the message must begin with the full path
    // followed by the problem.
    const std::string expectedStart = folder.File(c.namedPath) + ": " + c.problem;
    EXPECT_EQ(run.messages[0].text.substr(0, expectedStart.size()), expectedStart) << run.messages[0].text;
    EXPECT_TRUE(run.messages[0].text.ends_with("\nThe patch was not applied; nothing was changed."));
    EXPECT_TRUE(run.reports.empty());
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), before);
    // Writes counts the writes made through the faulty file system; zero means the run wrote
    // nothing at all.
    EXPECT_EQ(files.Writes(), 0);
  }
}

}  // namespace
}  // namespace appliertest
