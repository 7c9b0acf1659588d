/*
 * Tests the file layer on the real disk, in memory, through the dry-run overlay, and through a
 * wrapper that makes chosen steps fail. Much of it checks that the disk and memory systems refuse
 * the same things with the same words and kinds. TempFolder gives each disk test a fresh folder,
 * while memory tests build their files with AddFile and AddFolder. Tables of cases run in loops,
 * and each failure is tagged with the case that caused it.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

#include "filekit/disk_file_system.h"
#include "filekit/memory_file_system.h"
#include "filekit/native_path.h"
#include "filekit/overlay_file_system.h"
#include "filekit/replace_file.h"
#include "gamedata/game_files.h"
#include "testsupport/faulty_file_system.h"
#include "testsupport/test_support.h"

namespace {

using namespace filekit;
using gamedata::JoinPath;
using testsupport::Bytes;
using testsupport::TempFolder;

TEST(DiskFiles, OpeningNeverCreatesAGameFile) {
  TempFolder folder;
  const std::string missing = folder.DataFile("teams.dat");
  // Neither non-creating mode may leave a file behind at a missing path.
  for (const auto mode : {OpenMode::Read, OpenMode::ReadWrite}) {
    auto file = DiskFileSystem().Open(missing, mode);
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().path, missing);
    EXPECT_EQ(file.error().problem, "does not exist");
    EXPECT_EQ(file.error().kind, FileErrorKind::Missing);
    EXPECT_FALSE(std::filesystem::exists(missing));
  }
}

TEST(DiskFiles, AFolderIsNoFile) {
  TempFolder folder;
  // The folder check comes before the open, so no handle is ever made for a folder.
  auto file = DiskFileSystem().Open(folder.Path(), OpenMode::Read);
  ASSERT_FALSE(file.ok());
  EXPECT_EQ(file.error().problem, "is a folder, not a file");
}

// The file holds 10 bytes and the read asks for 20. ReadAt gets 10 and then 0, and fails as
// Damaged with the file's name in its description.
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
  EXPECT_EQ(read.error().kind, FileErrorKind::Damaged) << "a file shorter than its records is damaged";
  // Bytes 5 to 9 exist, so asking for exactly those 5 succeeds after the failed read.
  EXPECT_TRUE((*file)->ReadAt(5, std::span(buffer).first(5)).ok());
}

TEST(DiskFiles, CreateTruncateEmptiesAndCreates) {
  TempFolder folder;
  const std::string path = folder.File("Patch.rsp");
  testsupport::WriteBytes(path, testsupport::Bytes(500, 1));
  {
    auto file = DiskFileSystem().Open(path, OpenMode::CreateTruncate);
    ASSERT_TRUE(file.ok());
    // The 500 old bytes are gone the moment the file is opened.
    EXPECT_EQ(*(*file)->Length(), 0);
  }
  // Opening in a create mode under a missing parent maps Missing to the folder wording.
  auto inMissingFolder = DiskFileSystem().Open(folder.File("nowhere/Patch.rsp"), OpenMode::CreateTruncate);
  ASSERT_FALSE(inMissingFolder.ok());
  EXPECT_NE(inMissingFolder.error().problem.find("folder does not exist"), std::string::npos);
}

// Tests run on the in-memory file system in place of the disk, so both must
// refuse the same things with the same words.
// Line feeds, carriage returns and 0x1A, which a file opened as text would
// change or stop at, in a folder named outside any single-byte code page, over
// a file that is already there.
TEST(DiskFiles, ReplacingAFileKeepsEveryByteInAnyFolder) {
  TempFolder base;
  const std::string folder = base.File("東京 Łódź");
  ASSERT_TRUE(DiskFileSystem().CreateFolder(folder).ok());
  const std::string path = JoinPath(folder, "Patch.rsp");
  testsupport::WriteBytes(path, Bytes(340, 0x55));
  const Bytes written = {0x0D, 0x0A, 0x1A, 0x00, 0x0A, 0x0D, 0x1A, 0xFF};
  // Two writes, at 0 and at 3, check that the partial file grows across calls.
  const auto replaced = ReplaceFile(DiskFileSystem(), path, [&](RandomAccessFile& file) -> Status {
    if (auto s = file.WriteAt(0, std::span(written).first(3)); !s) return s;
    return file.WriteAt(3, std::span(written).subspan(3));
  });
  ASSERT_TRUE(replaced.ok()) << replaced.error().Describe();

  auto file = DiskFileSystem().Open(path, OpenMode::Read);
  ASSERT_TRUE(file.ok());
  // 8 and not 340: the new file takes the old one's place rather than being written over it.
  EXPECT_EQ(*(*file)->Length(), 8);
  Bytes tail(5);
  ASSERT_TRUE((*file)->ReadAt(3, tail).ok());
  EXPECT_EQ(tail, Bytes(written.begin() + 3, written.end()));
  EXPECT_EQ(testsupport::ReadBytes(path), written);
  // After the rename nothing is left at the partial name.
  EXPECT_FALSE(DiskFileSystem().Open(path + ".partial", OpenMode::Read).ok());
}

TEST(MemoryFiles, RefuseWhatTheDiskRefusesInTheSameWords) {
  struct Case {
    const char* file;  // below the folder
    OpenMode mode;
    const char* problem;
  };
  // Each row is a path below the folder, a mode, and the exact problem words both systems must
  // give.
  const Case cases[] = {
      {.file = "missing.dat", .mode = OpenMode::Read, .problem = "does not exist"},
      {.file = "missing.dat", .mode = OpenMode::ReadWrite, .problem = "does not exist"},
      {.file = "data", .mode = OpenMode::Read, .problem = "is a folder, not a file"},
      {.file = "data", .mode = OpenMode::CreateTruncate, .problem = "is a folder, not a file"},
      {.file = "nowhere/Patch.rsp",
       .mode = OpenMode::CreateTruncate,
       .problem = "cannot be created: its folder does not exist"},
  };
  TempFolder folder;
  // Both sides get a "data" folder, so the folder rows meet a real folder. The disk uses a temp
  // folder where memory uses "/game".
  ASSERT_TRUE(DiskFileSystem().CreateFolder(folder.File("data")).ok());
  MemoryFileSystem memory;
  ASSERT_TRUE(memory.CreateFolder("/game/data").ok());
  for (const auto& c : cases) {
    auto onDisk = DiskFileSystem().Open(folder.File(c.file), c.mode);
    auto inMemory = memory.Open(JoinPath("/game", c.file), c.mode);
    ASSERT_FALSE(onDisk.ok()) << c.file;
    ASSERT_FALSE(inMemory.ok()) << c.file;
    EXPECT_EQ(onDisk.error().problem, c.problem) << c.file;
    EXPECT_EQ(inMemory.error().problem, c.problem) << c.file;
    // Kinds are compared between the two systems, not against fixed values.
    EXPECT_EQ(inMemory.error().kind, onDisk.error().kind) << c.file;
  }
  // Creating "/game/data" also made "/game".
  EXPECT_TRUE(memory.IsFolder("/game"));
}

TEST(MemoryFiles, HandlesOnOneFileShareItsBytes) {
  MemoryFileSystem memory;
  memory.AddFile("teams.dat", Bytes(10, 1));
  auto reader = memory.Open("teams.dat", OpenMode::Read);
  auto writer = memory.Open("teams.dat", OpenMode::ReadWrite);
  ASSERT_TRUE(reader.ok() && writer.ok());
  // Writing 2 bytes at the 10-byte end grows the shared vector, so the reader sees 12.
  ASSERT_TRUE((*writer)->WriteAt(10, Bytes{7, 8}).ok());
  EXPECT_EQ(*(*reader)->Length(), 12);
  // 13 lies past the 12-byte end.
  EXPECT_FALSE((*writer)->WriteAt(13, Bytes{9}).ok()) << "a write leaves no gap";

  // Truncation clears the shared vector in place, so the reader's length drops to 0.
  auto emptied = memory.Open("teams.dat", OpenMode::CreateTruncate);
  ASSERT_TRUE(emptied.ok());
  EXPECT_EQ(*(*reader)->Length(), 0);
  ASSERT_TRUE(memory.Rename("teams.dat", "moved.dat").ok());
  EXPECT_EQ(memory.Find("teams.dat"), nullptr);
  EXPECT_NE(memory.Find("moved.dat"), nullptr);
  ASSERT_TRUE(memory.Remove("moved.dat").ok());
  // The file is already removed, so a second remove finds nothing.
  EXPECT_FALSE(memory.Remove("moved.dat").ok());
}

// Whatever step of a replacement fails, the file keeps its old bytes and no
// partial file is left behind.
TEST(ReplacingAFile, KeepsTheOldFileUntilTheNewOneIsWhole) {
  struct Case {
    const char* fault;
    void (*plan)(testsupport::FaultyFileSystem& files);
  };
  const Case cases[] = {
      {"none", [](testsupport::FaultyFileSystem&) {}},
      {"refused open",
       [](testsupport::FaultyFileSystem& f) { f.RefuseOpen("Patch.rsp.partial", OpenMode::CreateNew); }},
      {"failed second write", [](testsupport::FaultyFileSystem& f) { f.FailWrite(2); }},
      {"torn write", [](testsupport::FaultyFileSystem& f) { f.TearWrite(1); }},
      {"failed flush", [](testsupport::FaultyFileSystem& f) { f.FailFlush(); }},
      {"failed rename", [](testsupport::FaultyFileSystem& f) { f.FailRename(); }},
  };
  // The old content is 340 bytes of 0x0D, so a kept file and a replaced one cannot be mistaken for
  // each other.
  const Bytes old(340, 0x0D);
  const Bytes replacement = {1, 2, 3, 4};
  for (const auto& c : cases) {
    MemoryFileSystem memory;
    memory.AddFile("Patch.rsp", old);
    // files wraps memory, so memory itself shows what each failure left behind.
    testsupport::FaultyFileSystem files(memory);
    c.plan(files);
    const auto replaced = ReplaceFile(files, "Patch.rsp", [&](RandomAccessFile& file) -> Status {
      if (auto s = file.WriteAt(0, std::span(replacement).first(2)); !s) return s;
      return file.WriteAt(2, std::span(replacement).subspan(2));
    });
    // Only the "none" case may succeed. In every other case the 340 old bytes must stay and the
    // partial name must be empty.
    const bool clean = std::string_view(c.fault) == "none";
    EXPECT_EQ(replaced.ok(), clean) << c.fault;
    EXPECT_EQ(memory.BytesOf("Patch.rsp"), clean ? replacement : old) << c.fault;
    EXPECT_EQ(memory.Find("Patch.rsp.partial"), nullptr) << c.fault;
  }
}

#ifndef _WIN32
// A link (or a leftover of a crash) at the partial name is removed, never
// written through: the file it points to keeps its bytes, and the new file is a
// file of its own. The same for a file made new.
TEST(ReplacingAFile, NeverWritesThroughWhatLiesAtThePartialName) {
  TempFolder folder;
  const std::string victim = folder.File("Letter.txt");
  const std::string target = folder.File("Out.rsp");
  const Bytes letter(30, 'L');
  testsupport::WriteBytes(victim, letter);
  // The partial name is a link to the victim before the replace starts.
  std::filesystem::create_symlink(NativePath(victim), NativePath(target + ".partial"));

  const Bytes patch = {1, 2, 3};
  // ReplaceFile removes the link and then makes a new file with CreateNew, so the write lands in a
  // file of its own.
  ASSERT_TRUE(ReplaceFile(DiskFileSystem(), target, [&](RandomAccessFile& file) { return file.WriteAt(0, patch); }));
  EXPECT_EQ(testsupport::ReadBytes(victim), letter);
  EXPECT_FALSE(std::filesystem::is_symlink(NativePath(target)));
  EXPECT_EQ(testsupport::ReadBytes(target), patch);
  EXPECT_FALSE(std::filesystem::exists(NativePath(target + ".partial")));

  // CreateNew refuses a path where a link already lies, even one pointing at a real file, with
  // kind Exists, and leaves the victim's bytes alone.
  const std::string made = folder.File("new.tmp");
  std::filesystem::create_symlink(NativePath(victim), NativePath(made));
  auto refused = DiskFileSystem().Open(made, OpenMode::CreateNew);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, FileErrorKind::Exists);
  EXPECT_EQ(testsupport::ReadBytes(victim), letter);
}

TEST(DiskLocks, ASharedHoldKeepsOutTheExclusiveOneAndTheOtherWayRound) {
  TempFolder folder;
  const std::string lock = folder.File("lock");
  // The lock file was never made, and a shared lock does not make it.
  EXPECT_EQ(DiskFileSystem().ShareLock(lock).error().kind, FileErrorKind::Missing) << "never made by a reader";
  {
    // The exclusive lock is held only within this block; leaving the block releases it.
    auto run = DiskFileSystem().LockFile(lock);
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(DiskFileSystem().ShareLock(lock).error().kind, FileErrorKind::Busy);
  }
  auto reader = DiskFileSystem().ShareLock(lock);
  ASSERT_TRUE(reader.ok());
  // Two shared holds at once succeed, while an exclusive one is refused as Busy.
  EXPECT_TRUE(DiskFileSystem().ShareLock(lock).ok()) << "readers share it";
  EXPECT_EQ(DiskFileSystem().LockFile(lock).error().kind, FileErrorKind::Busy);
}
#endif

TEST(DryRunFiles, ChangesStayInTheCopyAndNothingIsCreated) {
  MemoryFileSystem real;
  real.AddFolder("data");
  real.AddFile("data/club.dat", Bytes(6, 1));
  OverlayFileSystem overlay(real);
  {
    // Leaving the block closes the handle, so the next open must find the change in the copy.
    auto file = overlay.Open("data/club.dat", OpenMode::ReadWrite);
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE((*file)->WriteAt(0, Bytes{9}).ok());
  }
  auto again = overlay.Open("data/club.dat", OpenMode::Read);
  ASSERT_TRUE(again.ok());
  Byte first = 0;
  ASSERT_TRUE((*again)->ReadAt(0, std::span(&first, 1)).ok());
  EXPECT_EQ(first, 9) << "a later open sees the change";
  // The real file still has its 6 original bytes.
  EXPECT_EQ(real.BytesOf("data/club.dat"), Bytes(6, 1));
  ASSERT_NE(overlay.Copy("data/club.dat"), nullptr);
  EXPECT_EQ(overlay.Copy("data/club.dat")->front(), 9);

  // Every call that would create or change a file is refused, and none reaches the real system.
  EXPECT_EQ(overlay.Open("data/new.dat", OpenMode::CreateTruncate).error().problem,
            "cannot be changed during a dry run");
  EXPECT_FALSE(overlay.Rename("data/club.dat", "data/old.dat").ok());
  EXPECT_FALSE(overlay.Remove("data/club.dat").ok());
  EXPECT_FALSE(overlay.CreateFolder("other").ok());
  EXPECT_EQ(real.Find("data/new.dat"), nullptr);
  // Queries still answer from the real system: the folder added to real is seen.
  EXPECT_TRUE(overlay.IsFolder("data"));
}

TEST(DiskFiles, SameFileGoesByTheFileWhereItExistsElseByThePath) {
  namespace fs = std::filesystem;
  TempFolder folder;
  testsupport::WriteBytes(folder.DataFile("teams.dat"), testsupport::Bytes(581, 1));
  testsupport::WriteBytes(folder.DataFile("people.dat"), testsupport::Bytes(157, 2));
  // The hard link gives one file two names, so SameFile must answer by the file, not by the path.
  fs::create_hard_link(NativePath(folder.DataFile("teams.dat")), NativePath(folder.File("hard.rsp")));
  // Windows disks find a file by its name in any case.
  const bool foldsCase = fs::exists(NativePath(folder.DataFile("TEAMS.DAT")));
  struct Case {
    std::string a, b;
    bool same;
  };
  // Each row gives two paths and whether they name one file. Missing paths fall back to comparing
  // the paths themselves.
  std::vector<Case> cases = {
      {folder.DataFile("teams.dat"), folder.DataFile("teams.dat"), true},
      {folder.File("data/../data/./teams.dat"), folder.DataFile("teams.dat"), true},
      {folder.File("hard.rsp"), folder.DataFile("teams.dat"), true},
      {folder.DataFile("people.dat"), folder.DataFile("teams.dat"), false},
      {folder.DataFile("TEAMS.DAT"), folder.DataFile("teams.dat"), foldsCase},
      {folder.File("Patch.rsp"), folder.DataFile("teams.dat"), false},     // one is missing
      {folder.File("gone/../Patch.rsp"), folder.File("Patch.rsp"), true},  // both missing: by the path
      {folder.File("Patch.rsp"), folder.File("Other.rsp"), false},
  };
  // Windows lets only some users make a link.
  std::error_code noLink;
  fs::create_directory_symlink(NativePath(folder.File("data")), NativePath(folder.File("link")), noLink);
  // The link row is added only when the link could be made.
  if (!noLink) cases.push_back({folder.File("link/teams.dat"), folder.DataFile("teams.dat"), true});
  for (const auto& c : cases) EXPECT_EQ(DiskFileSystem().SameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
}

}  // namespace

TEST(FileLocks, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  testsupport::TempFolder folder;
  filekit::MemoryFileSystem memory;
  memory.AddFolder("game");
  // The same steps run on the disk and on memory, so both must refuse a second holder and let a
  // third in.
  for (filekit::FileSystem* files : {&filekit::DiskFileSystem(), static_cast<filekit::FileSystem*>(&memory)}) {
    const std::string path = files == &memory ? "game/lock" : folder.File("lock");
    auto first = files->LockFile(path);
    ASSERT_TRUE(first) << first.error().Describe();
    auto second = files->LockFile(path);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().path, path);
    EXPECT_NE(second.error().problem.find("locked by another program"), std::string::npos);
    // Resetting the first holder's unique_ptr runs the lock's destructor, which lets go.
    first->reset();
    EXPECT_TRUE(files->LockFile(path));
  }
}

TEST(FileLists, NameTheFilesOfAFolderButNoFolder) {
  testsupport::TempFolder folder;
  testsupport::WriteBytes(folder.File("a.rsj"), {1});
  testsupport::WriteBytes(folder.File("b.tmp"), {});
  // A subfolder sits beside the files and must not be listed.
  std::filesystem::create_directory(filekit::NativePath(folder.File("sub")));
  auto names = filekit::DiskFileSystem().ListFiles(folder.Path());
  ASSERT_TRUE(names);
  // Sorted before comparing, since the listing's order is not fixed.
  std::sort(names->begin(), names->end());
  EXPECT_EQ(*names, (std::vector<std::string>{"a.rsj", "b.tmp"}));
  // Listing a folder that does not exist fails.
  EXPECT_FALSE(filekit::DiskFileSystem().ListFiles(folder.File("missing")));
}
