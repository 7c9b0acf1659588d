/*
 * Checks the dry run. A patch carried out on an overlay over the disk must give the same outcome,
 * messages and entry reports as the real run. The overlay's copies of club.dat and staff.dat must
 * equal what the real run leaves on disk. The folder itself must stay unchanged. When the disk
 * below refuses to open staff.dat for writing, the dry run must be refused as well.
 */
#include <gtest/gtest.h>

#include "appliertest/patch_fixture.h"
#include "filekit/overlay_file_system.h"
#include "testsupport/faulty_file_system.h"

namespace appliertest {
namespace {

using testsupport::TempFolder;

// Compares the report fields that say what happened to an entry; messages are compared separately,
// through RunResult::messages.
bool SameReports(const std::vector<applier::EntryReport>& a, const std::vector<applier::EntryReport>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].number != b[i].number || a[i].header != b[i].header || a[i].fate != b[i].fate ||
        a[i].oldSlot != b[i].oldSlot || a[i].newSlot != b[i].newSlot) {
      return false;
    }
  }
  return true;
}

// A dry run on the overlay shows and reports what the real run then does, ends
// with the files the real run leaves, and changes nothing on disk itself.
TEST(DryRun, AgreesWithTheRealRunAndChangesNoFile) {
  // The first patch mixes several cases: a move, player 9 who is in no squad, and a header naming
  // player 3 while carrying player 4's record. It also has a move within club 0, an old club 7
  // that does not exist, and a move back. The second patch moves player 1 there and back and
  // includes a version 2 entry.
  const std::vector<std::vector<PatchEntry>> patches = {
      {Entry(1, 0, 1),
       Entry(9, 0, 1),
       {{1, 3, 1, 0}, PatchRecord(4, 0)},
       Entry(2, 0, 0),
       Entry(4, 7, 1),
       Entry(3, 1, 0)},
      {Entry(1, 0, 1), Entry(1, 1, 0), Entry(2, 0, 1, 2), Entry(0, 0, 1)},
  };
  for (const auto& patch : patches) {
    TempFolder folder;
    testsupport::WriteGame(folder.Path(), MakeGame({{0, 1, 2}, {3, 4}}));
    testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes(patch));
    const auto before = testsupport::SnapshotFolder(folder.Path());

    filekit::OverlayFileSystem overlay(filekit::DiskFileSystem());
    const RunResult dry = Apply(folder.Path(), "Patch.rsp", overlay);
    // The overlay keeps what it writes, so the folder must match the snapshot taken before the dry
    // run.
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), before);

    const RunResult real = Apply(folder.Path(), "Patch.rsp", filekit::DiskFileSystem());
    EXPECT_EQ(dry.outcome, real.outcome);
    EXPECT_EQ(dry.messages, real.messages);
    EXPECT_TRUE(SameReports(dry.reports, real.reports));
    for (const std::string_view name : {gamedata::kClubFile, gamedata::kStaffFile}) {
      // A non-null Copy means the dry run wrote that file into the overlay; its bytes must equal
      // what the real run wrote to disk.
      const auto* copy = overlay.Copy(folder.DataFile(name));
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(*copy, testsupport::ReadBytes(folder.DataFile(name))) << name;
    }
  }
}

TEST(DryRun, RefusesAGameFileThatTheRealRunCouldNotWrite) {
  TempFolder folder;
  testsupport::WriteGame(folder.Path(), MakeGame({{0, 1, 2}, {3, 4}}));
  testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({Entry(1, 0, 1)}));
  // Refusing only read-write opening leaves staff.dat readable, so the dry run must still check
  // whether it could write the file.
  testsupport::FaultyFileSystem disk(filekit::DiskFileSystem());
  disk.RefuseOpen(folder.DataFile(gamedata::kStaffFile), filekit::OpenMode::ReadWrite);
  filekit::OverlayFileSystem overlay(disk);
  const RunResult dry = Apply(folder.Path(), "Patch.rsp", overlay);
  EXPECT_EQ(dry.outcome, applier::PatchOutcome::NotStarted);
  ASSERT_EQ(dry.messages.size(), 1u);
  EXPECT_TRUE(dry.messages[0].text.starts_with(folder.DataFile(gamedata::kStaffFile) + ": cannot be opened"));
}

}  // namespace
}  // namespace appliertest
