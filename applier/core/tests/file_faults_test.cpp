/*
 * Injects failing, torn, disk-full and short operations through FaultyFileSystem into patch runs
 * on a game written to a temporary folder. An undisturbed reference run records, after each entry,
 * the bytes of club and staff data and the running counts of reads, writes and moved entries. Each
 * faulty run then uses EntryOf to map the failing operation's number to the entry it fell in. It
 * expects the stop message for that entry and the game as it stood before that entry, or, on a
 * full disk, only whole records.
 */
#include <gtest/gtest.h>

#include "appliertest/patch_fixture.h"
#include "carry_out_patch.h"
#include "testsupport/faulty_file_system.h"

namespace appliertest {
namespace {

using applier::PatchOutcome;
using testsupport::FaultyFileSystem;
using testsupport::TempFolder;

// Moves that write three, two, two and three records, with a refused entry
// (no writes) between them.
const std::vector<PatchEntry> kEntries = {Entry(1, 0, 1), Entry(7, -3, 0), Entry(2, 0, 0), Entry(9, 0, 1),
                                          Entry(3, 1, 0)};

// Both data files' bytes. The defaulted == compares both files.
struct GameState {
  Bytes club, staff;
  bool operator==(const GameState&) const = default;
};

GameState ReadState(const TempFolder& folder) {
  return {testsupport::ReadBytes(folder.DataFile(gamedata::kClubFile)),
          testsupport::ReadBytes(folder.DataFile(gamedata::kStaffFile))};
}

// Every run starts from the same game and patch, so the reference counts match the faulty runs
// operation for operation.
void WriteGameAndPatch(const TempFolder& folder) {
  testsupport::WriteGame(folder.Path(), MakeGame({{0, 1, 2}, {3, 4}}));
  testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes(kEntries));
}

// An undisturbed run, with the state of the game files and the numbers of
// reads and writes after each entry (index 0: before the first).
struct Reference {
  // Index e holds the value after entry e, and index 0 holds the value before the first entry.
  std::vector<GameState> states;
  std::vector<int> reads, writes, carriedOut;
};

Reference RunReference() {
  TempFolder folder;
  WriteGameAndPatch(folder);
  FaultyFileSystem files(filekit::DiskFileSystem());
  // Seeding each vector with the start means back() is defined in the first callback, and the
  // index then equals the entry number.
  Reference reference{{ReadState(folder)}, {0}, {0}, {0}};
  const auto outcome = applier::CarryOutPatchFile(
      folder.File("Patch.rsp"), folder.Path(),
      {.files = files, .onEntry = [&](const applier::EntryReport& report) {
         reference.states.push_back(ReadState(folder));
         reference.reads.push_back(files.Reads());
         reference.writes.push_back(files.Writes());
         // Adds 1 for each entry whose fate is Moved, so refused entries leave the count
         // unchanged.
         reference.carriedOut.push_back(reference.carriedOut.back() + (report.fate == applier::EntryFate::Moved));
       }});
  EXPECT_EQ(outcome.outcome, PatchOutcome::Completed);
  // One report per entry: the five entries give six states with the start.
  EXPECT_EQ(reference.states.size(), kEntries.size() + 1);
  return reference;
}

// The entry (from 1) during which the nth read or write happened.
std::size_t EntryOf(const std::vector<int>& counts, int n) {
  // The counts are cumulative, so this returns the first entry whose count reaches n. For counts
  // {0, 3, 3, 5} and n = 4, it skips 3 and 3 and stops at entry 3. n must not exceed the last
  // count.
  std::size_t e = 1;
  while (counts[e] < n) ++e;
  return e;
}

// Each record of `actual` is whole: byte for byte as in one of the two states.
void ExpectNoTornRecord(const Bytes& actual, const Bytes& before, const Bytes& after, std::size_t stride,
                        std::size_t size) {
  // Equal sizes keep every slice below in range. Bytes between `size` and `stride` are not
  // compared.
  ASSERT_EQ(actual.size(), before.size());
  for (std::size_t offset = 0; offset + size <= actual.size(); offset += stride) {
    const auto record = [&](const Bytes& bytes) {
      return Bytes(bytes.begin() + offset, bytes.begin() + offset + size);
    };
    // A record equal to either state passes. One that mixes bytes from both fails.
    EXPECT_TRUE(record(actual) == record(before) || record(actual) == record(after))
        << "torn record at byte " << offset;
  }
}

// Checks the final message. "(injected)" must appear, followed by the entry's number out of the
// five and the number of moves already carried out.
void ExpectStoppedAt(const RunResult& run, std::size_t entry, int carriedOut) {
  EXPECT_EQ(run.outcome, PatchOutcome::StoppedByFile);
  ASSERT_FALSE(run.messages.empty());
  const auto& message = run.messages.back();
  EXPECT_EQ(message.title, "Patch stopped");
  EXPECT_EQ(message.icon, gamedata::MessageIcon::Exclamation);
  EXPECT_NE(message.text.find("(injected)\nThe patch stopped at entry " + std::to_string(entry) +
                              " of 5.\n"
                              "Entries carried out before it: " +
                              std::to_string(carriedOut) + ".\n"),
            std::string::npos)
      << message.text;
  EXPECT_EQ(run.reports.size(), entry - 1) << "no report for the entry that failed";
}

// Each kind is tried at every write number in turn.
enum class WriteFault { Fail, Tear, DiskFull };

TEST(FileFaults, EveryWriteFailedInTurnStopsTheRunWithNoTornRecord) {
  const Reference reference = RunReference();
  const int totalWrites = reference.writes.back();
  // Ten writes: the four moves write three, two, two and three.
  ASSERT_EQ(totalWrites, 10);
  for (const auto fault : {WriteFault::Fail, WriteFault::Tear, WriteFault::DiskFull}) {
    for (int n = 1; n <= totalWrites; ++n) {
      SCOPED_TRACE("fault " + std::to_string(static_cast<int>(fault)) + " at write " + std::to_string(n));
      // A fresh folder and file system each time, so no fault or change carries over to the next
      // iteration.
      TempFolder folder;
      WriteGameAndPatch(folder);
      FaultyFileSystem files(filekit::DiskFileSystem());
      if (fault == WriteFault::Fail) files.FailWrite(n);
      if (fault == WriteFault::Tear) files.TearWrite(n);
      if (fault == WriteFault::DiskFull) files.FillDisk(n);

      const RunResult run = Apply(folder.Path(), "Patch.rsp", files);

      // `before` is the state after the previous entry, and `after` is the state once this entry
      // is done.
      const std::size_t entry = EntryOf(reference.writes, n);
      ExpectStoppedAt(run, entry, reference.carriedOut[entry - 1]);
      const GameState state = ReadState(folder);
      const GameState& before = reference.states[entry - 1];
      const GameState& after = reference.states[entry];
      if (fault == WriteFault::DiskFull) {
        // Nothing can be put back on a full disk: the message says so, and
        // each record is still whole.
        EXPECT_NE(run.messages.back().text.find("is only partly carried out"), std::string::npos);
        ExpectNoTornRecord(state.club, before.club, after.club, gamedata::kClubStride, gamedata::kClubRecordSize);
        ExpectNoTornRecord(state.staff, before.staff, after.staff, gamedata::kStaffRecordSize,
                           gamedata::kStaffRecordSize);
      } else {
        // The entry's earlier writes, and a torn one, are put back.
        EXPECT_NE(run.messages.back().text.find("Entry " + std::to_string(entry) + " changed nothing"),
                  std::string::npos);
        // The entry is undone as a whole, so the files match the state before the entry.
        EXPECT_TRUE(state == before);
      }
    }
  }
}

// The same sweep over every read, expecting the game as it was before the entry during which the
// read fell.
TEST(FileFaults, EveryReadFailedOrCutShortStopsTheRunBeforeTheEntryWrites) {
  const Reference reference = RunReference();
  const int totalReads = reference.reads.back();
  for (const bool shortRead : {false, true}) {
    for (int n = 1; n <= totalReads; ++n) {
      SCOPED_TRACE(std::string(shortRead ? "short" : "failed") + " read " + std::to_string(n));
      TempFolder folder;
      WriteGameAndPatch(folder);
      FaultyFileSystem files(filekit::DiskFileSystem());
      if (shortRead) {
        files.ShortRead(n);
      } else {
        files.FailRead(n);
      }

      const RunResult run = Apply(folder.Path(), "Patch.rsp", files);

      const std::size_t entry = EntryOf(reference.reads, n);
      ExpectStoppedAt(run, entry, reference.carriedOut[entry - 1]);
      EXPECT_TRUE(ReadState(folder) == reference.states[entry - 1]);
    }
  }
}

// The club file vanishes before the first write. So the run stops at entry 1 with nothing carried
// out, names the file and reports a partial run.
TEST(FileFaults, AFileThatVanishesBeforeAWriteIsReported) {
  TempFolder folder;
  WriteGameAndPatch(folder);
  FaultyFileSystem files(filekit::DiskFileSystem());
  files.VanishBeforeWrite(1);
  const RunResult run = Apply(folder.Path(), "Patch.rsp", files);
  ExpectStoppedAt(run, 1, 0);
  EXPECT_NE(run.messages.back().text.find(folder.DataFile(gamedata::kClubFile) + ": has vanished"), std::string::npos);
  EXPECT_NE(run.messages.back().text.find("is only partly carried out"), std::string::npos);
}

TEST(FileFaults, AFailedFlushIsNoSilentSuccess) {
  TempFolder folder;
  WriteGameAndPatch(folder);
  FaultyFileSystem files(filekit::DiskFileSystem());
  // Fails a flush. The expected "4 of 5" is the four moves of kEntries, with the refused entry
  // making five.
  files.FailFlush();
  const RunResult run = Apply(folder.Path(), "Patch.rsp", files);
  EXPECT_EQ(run.outcome, PatchOutcome::StoppedByFile);
  ASSERT_FALSE(run.messages.empty());
  EXPECT_EQ(run.messages.back().title, "Patch stopped");
  EXPECT_NE(run.messages.back().text.find("cannot be saved to disk"), std::string::npos);
  EXPECT_NE(run.messages.back().text.find("Entries carried out: 4 of 5."), std::string::npos);
}

}  // namespace
}  // namespace appliertest
