/*
 * Checks how undo records decode. A record built by the writer reads back block by block. A cut or
 * altered closing block reads as not written, while damage to the first block makes the read fail.
 * A record naming one game record twice is refused. A record built by hand in the format version 1
 * layout is still read. TwoRecordRun supplies the run that each test starts from.
 */
#include "undorecord/undo_record_format.h"

#include <gtest/gtest.h>

#include "gamedata/sha256.h"
#include "undorecord/undo_record_reader.h"
#include "undorecord/undo_record_writer.h"

namespace {

using gamedata::Byte;
using Bytes = std::vector<Byte>;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Two records of different game files, each with two byte runs that differ (0x11 against 0x33,
// 0x22 against 0x44), so a run read back in the wrong place fails the comparisons.
undorecord::UndoRecord TwoRecordRun() {
  undorecord::UndoRecord undo;
  undo.run = {.kind = undorecord::RunKind::Apply,
              .sequence = 7,
              .time = 1'800'000'000,
              .undoes = 0,
              .patchName = "Sommer Ł.rsp",
              .patchLength = 340,
              .patchSha = gamedata::Sha256Of(BytesOf("x")),
              .patchEntries = 2};
  undo.records = {{undorecord::GameFile::Club, 3, Bytes(459, 0x11), Bytes(459, 0x33), {}},
                  {undorecord::GameFile::Staff, 815, Bytes(157, 0x22), Bytes(157, 0x44), {}}};
  return undo;
}

TEST(UndoRecordFormat, ReadBackBlockByBlockAndATornBlockCountsAsNotWritten) {
  undorecord::UndoRecord undo = TwoRecordRun();
  Bytes file = undorecord::StartRecord(undo);
  // The length of the first block alone; the cuts below all fall inside the completed block that
  // follows it.
  const std::size_t begun = file.size();
  auto read = undorecord::DecodeUndoRecord("j", file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->run, undo.run);
  EXPECT_EQ(read->records, undo.records);
  EXPECT_EQ(read->state, undorecord::RecordState::Begun);

  // The run left what it planned, as after a write that succeeded; MarkCompleted encodes these
  // bytes.
  undo.records[0].after = Bytes(459, 0x33);
  undo.records[1].after = Bytes(157, 0x44);
  undo.handled = 2;
  undo.carriedOut = 1;
  const Bytes completed = undorecord::MarkCompleted(undo);
  EXPECT_EQ(completed.size(), undorecord::format::kCompletedBlockSize);
  file.insert(file.end(), completed.begin(), completed.end());
  read = undorecord::DecodeUndoRecord("j", file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state, undorecord::RecordState::Completed);
  EXPECT_EQ(read->records, undo.records);
  EXPECT_EQ(read->carriedOut, 1u);
  EXPECT_EQ(read->length, static_cast<std::int64_t>(file.size()));

  // One byte past the first block, eight past, and one short of the end: each leaves the completed
  // block partial, which must read as Begun with the first block's length, never as a finished
  // run.
  for (const std::size_t cut : {begun + 1, begun + 8, file.size() - 1}) {
    read = undorecord::DecodeUndoRecord("j", std::span(file).first(cut));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state, undorecord::RecordState::Begun) << cut;
    EXPECT_EQ(read->length, static_cast<std::int64_t>(begun));
  }
  Bytes flipped = file;
  // A single bit changed inside the completed block also drops it back to Begun.
  flipped[begun + 30] ^= 0x01;
  EXPECT_EQ(undorecord::DecodeUndoRecord("j", flipped)->state, undorecord::RecordState::Begun);
}

TEST(UndoRecordFormat, TheFirstBlockMustBeWhole) {
  undorecord::UndoRecord undo = TwoRecordRun();
  const Bytes file = undorecord::StartRecord(undo);
  // Unlike a closing block, a first block with its top bit flipped at any sampled byte, or missing
  // its last byte, makes the whole read fail.
  for (std::size_t at = 0; at < file.size(); at += 37) {
    Bytes spoiled = file;
    spoiled[at] ^= 0x80;
    EXPECT_FALSE(undorecord::DecodeUndoRecord("j", spoiled)) << "byte " << at;
  }
  EXPECT_FALSE(undorecord::DecodeUndoRecord("j", std::span(file).first(file.size() - 1)));
  auto twice = TwoRecordRun();
  twice.records[1] = twice.records[0];
  const auto error = undorecord::DecodeUndoRecord("j", undorecord::StartRecord(twice));
  ASSERT_FALSE(error);
  EXPECT_EQ(error.error().problem, "is damaged: it names record 3 of club.dat twice");
  EXPECT_EQ(error.error().kind, filekit::FileErrorKind::Damaged);
}

// A record of format version 1, byte by byte as that version wrote it: each
// record's bytes before the run only, and the completed block with what the
// run left. Such records are still read.
Bytes VersionOneRecord(const undorecord::UndoRecord& undo, bool completed) {
  Bytes out;
  // Writes `value` low byte first in `bytes` bytes: put(0x0102, 2) appends 0x02 then 0x01.
  const auto put = [&](std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Byte>(value >> (8 * i)));
  };
  // Hashes `chain`, then the bytes of `out` from `from` on, and appends the 32-byte digest; the
  // digest is returned so a later block can chain onto it.
  const auto seal = [&](std::span<const Byte> chain, std::size_t from) {
    gamedata::Sha256 hash;
    hash.Add(chain);
    hash.Add(std::span(out).subspan(from));
    const auto digest = hash.Finish();
    out.insert(out.end(), digest.begin(), digest.end());
    return digest;
  };
  const Bytes magic = BytesOf("RSUNDO\r\n");
  out.insert(out.end(), magic.begin(), magic.end());
  // After the 8-byte magic come the version (2 bytes), the kind and a zero byte, so the length
  // placeholder starts at byte 12.
  put(1, 2);
  put(static_cast<std::uint64_t>(undo.run.kind), 1);
  put(0, 1);
  put(0, 4);  // the length, set below
  put(undo.run.sequence, 4);
  put(static_cast<std::uint64_t>(undo.run.time), 8);
  put(undo.run.undoes, 4);
  put(static_cast<std::uint64_t>(undo.run.patchLength), 8);
  out.insert(out.end(), undo.run.patchSha.begin(), undo.run.patchSha.end());
  put(undo.run.patchEntries, 4);
  put(undo.records.size(), 4);
  put(undo.run.patchName.size(), 2);
  out.insert(out.end(), undo.run.patchName.begin(), undo.run.patchName.end());
  for (const auto& record : undo.records) {
    put(static_cast<std::uint64_t>(record.file), 1);
    put(static_cast<std::uint32_t>(record.index), 4);
    out.insert(out.end(), record.before.begin(), record.before.end());
  }
  // The whole first block's length, counting the 32-byte digest still to come; it is written at
  // byte 12 before sealing so that the digest covers it.
  const std::size_t first = out.size() + 32;
  for (int i = 0; i < 4; ++i) out[12 + static_cast<std::size_t>(i)] = static_cast<Byte>(first >> (8 * i));
  const auto begun = seal({}, 0);
  if (!completed) return out;
  const std::size_t start = out.size();
  const Bytes done = BytesOf("DONE");
  out.insert(out.end(), done.begin(), done.end());
  // 24 bytes of fixed fields ("DONE", size, 8-byte time, handled, carriedOut) plus the digest plus
  // every after run: here 56 + 2 × (459 or 157), that is 56 + 616 = 672.
  std::size_t size = 24 + 32;
  for (const auto& record : undo.records) size += record.after.size();
  put(size, 4);
  put(1'800'000'100, 8);
  put(undo.handled, 4);
  put(undo.carriedOut, 4);
  for (const auto& record : undo.records) out.insert(out.end(), record.after.begin(), record.after.end());
  // The completed block chains onto the first block's digest, then hashes only its own bytes from
  // "DONE" on.
  seal(begun, start);
  return out;
}

TEST(UndoRecordFormat, AVersionOneRecordIsStillRead) {
  undorecord::UndoRecord undo = TwoRecordRun();
  for (auto& record : undo.records) {
    record.planned.clear();  // version 1 kept none
    record.after = Bytes(record.before.size(), 0x5C);
  }
  undo.handled = 2;
  undo.carriedOut = 2;
  // A begun record must read with empty after runs; a completed one must read with the after runs
  // as written.
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed ? "completed" : "begun");
    auto read = undorecord::DecodeUndoRecord("j", VersionOneRecord(undo, completed));
    ASSERT_TRUE(read) << read.error().problem;
    EXPECT_EQ(read->formatVersion, 1);
    EXPECT_EQ(read->run, undo.run);
    ASSERT_EQ(read->records.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(read->records[i].before, undo.records[i].before);
      EXPECT_TRUE(read->records[i].planned.empty());
      EXPECT_EQ(read->records[i].after, completed ? undo.records[i].after : Bytes());
    }
    EXPECT_EQ(read->state, completed ? undorecord::RecordState::Completed : undorecord::RecordState::Begun);
  }
}

}  // namespace
