// What a file list lists: its pattern without regard to case, files only, in
// name order.

#include "formkit/file_list.h"

#include <gtest/gtest.h>

#include "filekit/memory_file_system.h"

namespace {

TEST(FileList, PatternMatchesWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A suffix after ".rsp" fails, and so does a name without the dot. '?' takes exactly one
  // character, so "a.rsp" is one short for "a?.rsp". "*" matches even the empty name.
  const Case cases[] = {
      {"Patch.rsp", "*.rsp", true},      {"PATCH.RSP", "*.rsp", true}, {"a.Rsp", "*.rsp", true},
      {"patch.rsp.bak", "*.rsp", false}, {"x.rspx", "*.rsp", false},   {"rsp", "*.rsp", false},
      {"rsp.txt", "*.rsp", false},       {"a.b.rsp", "*.rsp", true},   {"ab.rsp", "a?.RSP", true},
      {"a.rsp", "a?.rsp", false},        {"notes.txt", "*", true},     {"", "*", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formkit::MatchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST(FileList, FilesOnly_inNameOrderCaseIgnored_tiesByExactCharacters) {
  filekit::MemoryFileSystem files;
  files.AddFolder("game");
  for (const char* name : {"Patch.rsp", "PATCH2.RSP", "b.rsp", "B.rsp", "a.Rsp", "notes.txt", "patch.rsp.bak", "rsp",
                           "x.rspx", "rsp.txt"}) {
    // The bytes are irrelevant; only the names matter to the list.
    files.AddFile(std::string("game/") + name, {1, 2, 3});
  }
  // A folder whose name matches the pattern must still stay out of the expected list.
  files.AddFolder("game/old.rsp");
  // Folded, the order is "a.rsp", "b.rsp", "b.rsp", "patch.rsp", "patch2.rsp". The tie between
  // "B.rsp" and "b.rsp" is settled by exact characters, with 'B' first.
  EXPECT_EQ(formkit::ListedFiles(files, "game", "*.rsp"),
            (std::vector<std::string>{"a.Rsp", "B.rsp", "b.rsp", "Patch.rsp", "PATCH2.RSP"}));
}

TEST(FileList, AFolderThatCannotBeListed_listsNothing) {
  filekit::MemoryFileSystem files;
  // Nothing was added, so "gone" cannot be listed, and the result must be an empty list.
  EXPECT_TRUE(formkit::ListedFiles(files, "gone", "*.rsp").empty());
}

}  // namespace
