/*
 * Checks the disk file layer against real files in a temporary folder. Opening never creates a
 * file except in CreateTruncate mode, and each error carries the path and a readable problem. A
 * read that runs past the end fails, and SameFile compares the files on disk where both exist and
 * the paths otherwise. The last test checks how data-file paths are joined below a game folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "gamedata/records.h"
#include "test_support.h"

namespace {

using namespace gamedata;
using testsupport::TempFolder;

TEST(DiskFiles, OpeningNeverCreatesAGameFile) {
  TempFolder folder;
  const std::string missing = folder.DataFile("club.dat");
  // Both modes that open an existing file must refuse a missing one the same way, with path and
  // problem set and nothing left on disk.
  for (const auto mode : {OpenMode::Read, OpenMode::ReadWrite}) {
    auto file = DiskFileSystem().Open(missing, mode);
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().path, missing);
    EXPECT_EQ(file.error().problem, "does not exist");
    EXPECT_FALSE(std::filesystem::exists(missing));
  }
}

TEST(DiskFiles, AFolderIsNoFile) {
  TempFolder folder;
  auto file = DiskFileSystem().Open(folder.Path(), OpenMode::Read);
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.error().problem, "is a folder, not a file");
}

TEST(DiskFiles, ShortReadIsAnErrorThatNamesTheFile) {
  TempFolder folder;
  const std::string path = folder.File("short.dat");
  // A 10-byte file: a 20-byte read at 0 runs 10 bytes past the end and must fail, while 5 bytes at
  // offset 5 end exactly at the end and must succeed.
  testsupport::WriteBytes(path, testsupport::Bytes(10, 7));
  auto file = DiskFileSystem().Open(path, OpenMode::Read);
  ASSERT_TRUE(file.ok());
  std::array<Byte, 20> buffer{};
  auto read = (*file)->ReadAt(0, buffer);
  ASSERT_FALSE(read.ok());
  EXPECT_NE(read.error().Describe().find("short.dat"), std::string::npos);
  EXPECT_TRUE((*file)->ReadAt(5, std::span(buffer).first(5)).ok());
}

TEST(DiskFiles, CreateTruncateEmptiesAndCreates) {
  TempFolder folder;
  const std::string path = folder.File("Patch.rsp");
  testsupport::WriteBytes(path, testsupport::Bytes(500, 1));
  {
    // Opened in its own scope so the handle is released before the next open; the 500 bytes
    // written above must be gone.
    auto file = DiskFileSystem().Open(path, OpenMode::CreateTruncate);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(*(*file)->Length(), 0);
  }
  // CreateTruncate creates a missing file but not a missing folder above it.
  auto inMissingFolder = DiskFileSystem().Open(folder.File("nowhere/Patch.rsp"), OpenMode::CreateTruncate);
  ASSERT_FALSE(inMissingFolder.ok());
  EXPECT_NE(inMissingFolder.error().problem.find("folder does not exist"), std::string::npos);
}

TEST(DiskFiles, SameFileGoesByTheFileWhereItExistsElseByThePath) {
  namespace fs = std::filesystem;
  TempFolder folder;
  testsupport::WriteBytes(folder.DataFile("club.dat"), testsupport::Bytes(581, 1));
  testsupport::WriteBytes(folder.DataFile("staff.dat"), testsupport::Bytes(157, 2));
  fs::create_hard_link(folder.DataFile("club.dat"), folder.File("hard.rsp"));
  fs::create_symlink(folder.File("data"), folder.File("link"));
  struct Case {
    std::string a, b;
    bool same;
  };
  // The first four pairs reach one file by identical, dotted, symlinked and hard-linked paths;
  // where either file is missing, the paths alone decide.
  const Case cases[] = {
      {folder.DataFile("club.dat"), folder.DataFile("club.dat"), true},
      {folder.File("data/../data/./club.dat"), folder.DataFile("club.dat"), true},
      {folder.File("link/club.dat"), folder.DataFile("club.dat"), true},
      {folder.File("hard.rsp"), folder.DataFile("club.dat"), true},
      {folder.DataFile("staff.dat"), folder.DataFile("club.dat"), false},
      {folder.DataFile("CLUB.DAT"), folder.DataFile("club.dat"), false},  // this disk tells case apart
      {folder.File("Patch.rsp"), folder.DataFile("club.dat"), false},     // one is missing
      {folder.File("gone/../Patch.rsp"), folder.File("Patch.rsp"), true},  // both missing: by the path
      {folder.File("Patch.rsp"), folder.File("Other.rsp"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(DiskFileSystem().SameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
}

TEST(GamePaths, DataFilesLieBelowTheGameFolder) {
  EXPECT_EQ(DataFilePath("/games/league", kClubFile), "/games/league/data/club.dat");
  EXPECT_EQ(DataFilePath("/games/league/", kStaffFile), "/games/league/data/staff.dat");
  // An empty folder yields the name unchanged, with no leading separator.
  EXPECT_EQ(JoinPath("", "Patch.rsp"), "Patch.rsp");
}

}  // namespace
