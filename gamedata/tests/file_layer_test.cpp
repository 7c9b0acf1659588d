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
    auto file = DiskFileSystem().Open(path, OpenMode::CreateTruncate);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(*(*file)->Length(), 0);
  }
  auto inMissingFolder = DiskFileSystem().Open(folder.File("nowhere/Patch.rsp"), OpenMode::CreateTruncate);
  ASSERT_FALSE(inMissingFolder.ok());
  EXPECT_NE(inMissingFolder.error().problem.find("folder does not exist"), std::string::npos);
}

TEST(GamePaths, DataFilesLieBelowTheGameFolder) {
  EXPECT_EQ(DataFilePath("/games/league", kClubFile), "/games/league/data/club.dat");
  EXPECT_EQ(DataFilePath("/games/league/", kStaffFile), "/games/league/data/staff.dat");
  EXPECT_EQ(JoinPath("", "Patch.rsp"), "Patch.rsp");
}

}  // namespace
