// The power-cut model itself: for small recorded runs, every set of files a
// crash may leave, under each way of treating names not yet synced.

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

#include "testsupport/crash_recorder.h"

namespace testsupport {
namespace {

using filekit::Byte;
using filekit::FileSystem;
using filekit::OpenMode;

// Raw bytes of the text, one byte per char, with no terminator.
std::vector<Byte> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// "path=bytes" for each file, by path; a run of four or more like bytes reads "c*count".
std::string Render(const filekit::MemoryFileSystem& files) {
  std::string text;
  for (const auto& [path, bytes] : files.Snapshot()) {
    // Files are separated by one space; an empty file renders as just "path=", and an empty file
    // system as "".
    text += (text.empty() ? "" : " ") + path + "=";
    for (std::size_t i = 0; i < bytes.size();) {
      std::size_t run = 1;
      while (i + run < bytes.size() && bytes[i + run] == bytes[i]) ++run;
      const char c = static_cast<char>(bytes[i]);
      text += run >= 4 ? std::string(1, c) + "*" + std::to_string(run) : std::string(run, c);
      i += run;
    }
  }
  return text;
}

// An ASSERT here only returns from this helper, not from the test, so the test checks
// HasFatalFailure after running a case.
void Check(const filekit::Status& status) { ASSERT_TRUE(status.ok()) << status.error().Describe(); }

void Write(FileSystem& fs, const std::string& path, OpenMode mode, std::int64_t offset, const std::string& text,
           bool flush) {
  // The handle is closed at the end of this function, after the write and the optional flush.
  auto file = fs.Open(path, mode);
  ASSERT_TRUE(file.ok()) << file.error().Describe();
  Check((*file)->WriteAt(offset, BytesOf(text)));
  if (flush) Check((*file)->Flush());
}

struct ModelCase {
  const char* name;
  std::map<std::string, std::string> start;  // in folders d and e
  std::function<void(FileSystem&)> run;
  std::set<std::string> inOrder;  // every set of files an in-order crash may leave
  std::set<std::string> strict;   // the same when unsynced names are lost
  std::size_t leftOut = 0;        // changes after the cut
};

// Each case names the starting files, the run recorded against them, and the exact sets of
// renderings expected under each treatment of unsynced names.
std::vector<ModelCase> ModelCases() {
  const auto writeNew = [](bool flush) {
    return [flush](FileSystem& fs) { Write(fs, "d/a", OpenMode::ReadWrite, 0, "new", flush); };
  };
  // With writeFirst the write happens before the rename and is never flushed; without it the write
  // comes after the rename and folder sync, through the old handle, and is flushed.
  const auto renameWithHandle = [](bool writeFirst) {
    return [writeFirst](FileSystem& fs) {
      auto file = fs.Open("d/a", OpenMode::ReadWrite);
      ASSERT_TRUE(file.ok());
      if (writeFirst) Check((*file)->WriteAt(0, BytesOf("new")));
      Check(fs.Rename("d/a", "d/b"));
      Check(fs.SyncFolder("d"));
      if (!writeFirst) Check((*file)->WriteAt(0, BytesOf("new")));
      if (!writeFirst) Check((*file)->Flush());
    };
  };
  // The new file and its own folder are always synced; only the sync of the parent folder d
  // varies.
  const auto madeInNewFolder = [](bool syncParent) {
    return [syncParent](FileSystem& fs) {
      Check(fs.CreateFolder("d/sub"));
      Write(fs, "d/sub/f", OpenMode::CreateNew, 0, "x", true);
      Check(fs.SyncFolder("d/sub"));
      if (syncParent) Check(fs.SyncFolder("d"));
    };
  };
  // A 1,000-byte write at 300 covers sectors 0 (from 300), 1 and 2 (to 1,300).
  const std::set<std::string> tornSectors = {
      "d/a=o*1300",          "d/a=o*300n*212o*788",      "d/a=o*512n*512o*276", "d/a=o*1024n*276",
      "d/a=o*300n*724o*276", "d/a=o*300n*212o*512n*276", "d/a=o*512n*788",      "d/a=o*300n*1000",
  };
  // Cases without a sixth value keep leftOut at 0, so every recorded change comes before the cut.
  return {
      {"a write never flushed can be lost",
       {{"d/a", "old"}},
       writeNew(false),
       {"d/a=new", "d/a=old"},
       {"d/a=new", "d/a=old"}},
      {"a cut before the flush can lose the write",
       {{"d/a", "old"}},
       writeNew(true),
       {"d/a=new", "d/a=old"},
       {"d/a=new", "d/a=old"},
       1},
      {"a flushed write survives every crash", {{"d/a", "old"}}, writeNew(true), {"d/a=new"}, {"d/a=new"}},
      {"a file flushed in a folder never synced",
       {},
       [](FileSystem& fs) { Write(fs, "d/b", OpenMode::CreateNew, 0, "data", true); },
       {"", "d/b=data"},
       {""}},
      {"a file in a synced folder with bytes never flushed",
       {},
       [](FileSystem& fs) {
         auto file = fs.Open("d/b", OpenMode::CreateNew);
         ASSERT_TRUE(file.ok());
         // The folder is synced with the file still empty, so only the file's bytes are left
         // unflushed.
         Check(fs.SyncFolder("d"));
         Check((*file)->WriteAt(0, BytesOf("data")));
       },
       {"d/b=", "d/b=data"},
       {"d/b=", "d/b=data"}},
      {"a rename not synced",
       {{"d/a", "old"}},
       [](FileSystem& fs) { Check(fs.Rename("d/a", "d/c")); },
       {"d/a=old", "d/c=old"},
       {"d/a=old"}},
      {"a remove not synced",
       {{"d/a", "old"}},
       [](FileSystem& fs) { Check(fs.Remove("d/a")); },
       {"", "d/a=old"},
       {"d/a=old"}},
      {"name changes survive in the order made",
       {{"d/a", "old"}},
       [](FileSystem& fs) {
         // The new file is created in folder e before the rename in d, to test that name changes
         // in two folders keep their order.
         ASSERT_TRUE(fs.Open("e/new", OpenMode::CreateNew).ok());
         Check(fs.Rename("d/a", "d/b"));
       },
       {"d/a=old", "d/a=old e/new=", "d/b=old e/new="},
       {"d/a=old"}},
      {"a file in a new folder whose parent was never synced", {}, madeInNewFolder(false), {"", "d/sub/f=x"}, {""}},
      {"a file in a new folder synced with its parent", {}, madeInNewFolder(true), {"d/sub/f=x"}, {"d/sub/f=x"}},
      {"a rename takes the unflushed writes along",
       {{"d/a", "old"}},
       renameWithHandle(true),
       {"d/b=new", "d/b=old"},
       {"d/b=new", "d/b=old"}},
      {"a handle opened before a rename writes to the renamed file",
       {{"d/a", "old"}},
       renameWithHandle(false),
       {"d/b=new"},
       {"d/b=new"}},
      {"a torn write keeps whole sectors only",
       {{"d/a", std::string(1300, 'o')}},
       [](FileSystem& fs) { Write(fs, "d/a", OpenMode::ReadWrite, 300, std::string(1000, 'n'), false); },
       tornSectors,
       tornSectors},
      {"an emptying not flushed takes the writes after it along",
       {{"d/a", "old"}},
       [](FileSystem& fs) { Write(fs, "d/a", OpenMode::CreateTruncate, 0, "nu", false); },
       {"d/a=", "d/a=nu", "d/a=old"},
       {"d/a=", "d/a=nu", "d/a=old"}},
  };
}

// A case by its name, in test names and failures, not as a dump of its bytes.
void PrintTo(const ModelCase& model, std::ostream* out) { *out << model.name; }

// Each case runs as its own test, named after the case.
class CrashModel : public testing::TestWithParam<ModelCase> {};

TEST_P(CrashModel, LeavesExactlyTheFilesADiskMay) {
  const ModelCase& model = GetParam();
  filekit::MemoryFileSystem live;
  const std::vector<std::string> folders = {"d", "e"};
  for (const std::string& folder : folders) live.AddFolder(folder);
  for (const auto& [path, text] : model.start) live.AddFile(path, BytesOf(text));
  // The starting state is taken before recording begins, so the crash model replays the changes
  // from it.
  const auto start = live.Snapshot();
  RecordingFileSystem recorder(live);
  model.run(recorder);
  // Stops here if a helper such as Check failed inside the run.
  if (HasFatalFailure()) return;
  const auto& changes = recorder.Changes();
  // Guards the subtraction below, which on unsigned sizes would wrap if leftOut were larger.
  ASSERT_GE(changes.size(), model.leftOut);

  // The cut sits after all changes but the last leftOut; with leftOut 1 the final recorded change
  // counts as never reached.
  const auto outcomes = CrashesAt(start, folders, changes, changes.size() - model.leftOut, 7, 64);
  std::set<std::string> inOrder;
  std::set<std::string> strict;
  for (const CrashOutcome& outcome : outcomes) {
    (outcome.names == UnsyncedNames::InOrder ? inOrder : strict).insert(Render(outcome.files));
  }
  EXPECT_EQ(inOrder, model.inOrder);
  EXPECT_EQ(strict, model.strict);
  ASSERT_FALSE(outcomes.empty());
  // The first outcome is expected to be the in-order one.
  EXPECT_EQ(outcomes.front().names, UnsyncedNames::InOrder);
  if (model.leftOut == 0) {
    // With nothing left out, that first outcome must be the state the run actually left.
    EXPECT_EQ(Render(outcomes.front().files), Render(live)) << "everything kept is what the run left";
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, CrashModel, testing::ValuesIn(ModelCases()),
                         [](const testing::TestParamInfo<ModelCase>& test) {
                           std::string name = test.param.name;
                           // Every character that is not a letter or digit becomes '_', so "a
                           // rename not synced" gives the test name "a_rename_not_synced".
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace testsupport
