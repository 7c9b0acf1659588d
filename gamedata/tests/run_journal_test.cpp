/*
 * Checks SHA-256 and the run journal codec. A journal is a begin block, which must decode whole or
 * the journal is refused, then a completed block. A completed block that is cut short or altered
 * counts as never written, so the journal reads as Begun at the begin block's length. Journals in
 * the version 1 layout must still decode.
 */
#include "gamedata/run_journal.h"

#include <gtest/gtest.h>

#include "gamedata/sha256.h"

namespace {

using gamedata::Byte;
using Bytes = std::vector<Byte>;

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(Sha256, GivesTheStandardDigests) {
  EXPECT_EQ(gamedata::HexDigest(gamedata::Sha256Of({})),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(gamedata::HexDigest(gamedata::Sha256Of(BytesOf("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(
      gamedata::HexDigest(gamedata::Sha256Of(BytesOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
      "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  gamedata::Sha256 pieces;  // a million bytes, in uneven pieces
  const Bytes chunk(999, 'a');
  // 1001 pieces of 999 bytes plus one byte make 1,000,000.
  for (int i = 0; i < 1001; ++i) pieces.Add(chunk);
  pieces.Add(Bytes(1, 'a'));
  EXPECT_EQ(gamedata::HexDigest(pieces.Finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Two records, one of GameFile::Club at index 3 and one of GameFile::Staff at 815, whose byte
// fields are filled with distinct values so mixed-up fields show.
gamedata::Journal TwoRecordRun() {
  gamedata::Journal journal;
  journal.run = {.kind = gamedata::JournalKind::Apply,
                 .sequence = 7,
                 .time = 1'800'000'000,
                 .undoes = 0,
                 .patchName = "Sommer Ł.rsp",
                 .patchLength = 340,
                 .patchSha = gamedata::Sha256Of(BytesOf("x")),
                 .patchEntries = 2};
  journal.records = {{gamedata::GameFile::Club, 3, Bytes(459, 0x11), Bytes(459, 0x33), {}},
                     {gamedata::GameFile::Staff, 815, Bytes(157, 0x22), Bytes(157, 0x44), {}}};
  return journal;
}

TEST(RunJournals, ReadBackBlockByBlockAndATornBlockCountsAsNotWritten) {
  gamedata::Journal journal = TwoRecordRun();
  // A journal holding only the begin block decodes as Begun, with the run and records as written.
  Bytes file = gamedata::EncodeBeginBlock(journal);
  const std::size_t begun = file.size();
  auto read = gamedata::DecodeJournal("j", file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->run, journal.run);
  EXPECT_EQ(read->records, journal.records);
  EXPECT_EQ(read->state, gamedata::JournalState::Begun);

  journal.records[0].after = Bytes(459, 0x33);
  journal.records[1].after = Bytes(157, 0x44);
  journal.handled = 2;
  journal.carriedOut = 1;
  // The size computed before encoding must match the encoded block exactly.
  const std::int64_t room = gamedata::CompletedBlockSize(journal);
  const Bytes completed = gamedata::EncodeCompletedBlock(journal);
  EXPECT_EQ(static_cast<std::int64_t>(completed.size()), room);
  file.insert(file.end(), completed.begin(), completed.end());
  read = gamedata::DecodeJournal("j", file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state, gamedata::JournalState::Completed);
  EXPECT_EQ(read->records, journal.records);
  EXPECT_EQ(read->carriedOut, 1u);
  EXPECT_EQ(read->length, static_cast<std::int64_t>(file.size()));

  // A cut one byte into the completed block, eight bytes in, or one byte short of its end means no
  // completed block, and the length stops at the begin block.
  for (const std::size_t cut : {begun + 1, begun + 8, file.size() - 1}) {
    read = gamedata::DecodeJournal("j", std::span(file).first(cut));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state, gamedata::JournalState::Begun) << cut;
    EXPECT_EQ(read->length, static_cast<std::int64_t>(begun));
  }
  Bytes flipped = file;
  // Damage inside the completed block is treated like a tear, not as an error.
  flipped[begun + 30] ^= 0x01;
  EXPECT_EQ(gamedata::DecodeJournal("j", flipped)->state, gamedata::JournalState::Begun);
}

TEST(RunJournals, TheFirstBlockMustBeWhole) {
  gamedata::Journal journal = TwoRecordRun();
  const Bytes file = gamedata::EncodeBeginBlock(journal);
  // A flipped top bit at every 37th byte of the begin block, or a missing last byte, must make the
  // whole journal fail to decode.
  for (std::size_t at = 0; at < file.size(); at += 37) {
    Bytes spoiled = file;
    spoiled[at] ^= 0x80;
    EXPECT_FALSE(gamedata::DecodeJournal("j", spoiled)) << "byte " << at;
  }
  EXPECT_FALSE(gamedata::DecodeJournal("j", std::span(file).first(file.size() - 1)));
  auto twice = TwoRecordRun();
  // Two records naming the same file and index are refused, and the message names them.
  twice.records[1] = twice.records[0];
  const auto error = gamedata::DecodeJournal("j", gamedata::EncodeBeginBlock(twice));
  ASSERT_FALSE(error);
  EXPECT_EQ(error.error().problem, "is damaged: it names record 3 of club.dat twice");
}

// A record of format version 1, byte by byte as that version wrote it: each
// record's bytes before the run only, and the completed block with what the
// run left. Such records are still read.
Bytes VersionOneRecord(const gamedata::Journal& journal, bool completed) {
  Bytes out;
  // Appends value as little-endian bytes, lowest first.
  const auto put = [&](std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Byte>(value >> (8 * i)));
  };
  // Appends the SHA-256 of chain followed by everything from from onward, and returns that digest
  // so the next block can chain to it.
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
  // Format version 1 in two bytes, then the run kind and a zero byte, which puts the four-byte
  // length at offset 12.
  put(1, 2);
  put(static_cast<std::uint64_t>(journal.run.kind), 1);
  put(0, 1);
  put(0, 4);  // the length, set below
  put(journal.run.sequence, 4);
  put(static_cast<std::uint64_t>(journal.run.time), 8);
  put(journal.run.undoes, 4);
  put(static_cast<std::uint64_t>(journal.run.patchLength), 8);
  out.insert(out.end(), journal.run.patchSha.begin(), journal.run.patchSha.end());
  put(journal.run.patchEntries, 4);
  put(journal.records.size(), 4);
  put(journal.run.patchName.size(), 2);
  out.insert(out.end(), journal.run.patchName.begin(), journal.run.patchName.end());
  for (const auto& record : journal.records) {
    put(static_cast<std::uint64_t>(record.file), 1);
    put(static_cast<std::uint32_t>(record.index), 4);
    out.insert(out.end(), record.before.begin(), record.before.end());
  }
  // The first block's length covers everything so far plus its 32-byte digest, patched into offset
  // 12.
  const std::size_t first = out.size() + 32;
  for (int i = 0; i < 4; ++i) out[12 + static_cast<std::size_t>(i)] = static_cast<Byte>(first >> (8 * i));
  const auto begun = seal({}, 0);
  if (!completed) return out;
  const std::size_t start = out.size();
  const Bytes done = BytesOf("DONE");
  out.insert(out.end(), done.begin(), done.end());
  // Completed block size: 4 for DONE, 4 for the size, 8 for the time, 4 each for handled and
  // carried out, then the after bytes and the 32-byte digest.
  std::size_t size = 24 + 32;
  for (const auto& record : journal.records) size += record.after.size();
  put(size, 4);
  put(1'800'000'100, 8);
  put(journal.handled, 4);
  put(journal.carriedOut, 4);
  for (const auto& record : journal.records) out.insert(out.end(), record.after.begin(), record.after.end());
  // This digest covers the begin block's digest followed by the completed block, chaining the two.
  seal(begun, start);
  return out;
}

TEST(RunJournals, AVersionOneRecordIsStillRead) {
  gamedata::Journal journal = TwoRecordRun();
  for (auto& record : journal.records) {
    record.planned.clear();  // version 1 kept none
    // Version 1 writes the after bytes with no length of their own, so they are as long as the
    // before bytes.
    record.after = Bytes(record.before.size(), 0x5C);
  }
  journal.handled = 2;
  journal.carriedOut = 2;
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed ? "completed" : "begun");
    auto read = gamedata::DecodeJournal("j", VersionOneRecord(journal, completed));
    ASSERT_TRUE(read) << read.error().problem;
    EXPECT_EQ(read->formatVersion, 1);
    EXPECT_EQ(read->run, journal.run);
    ASSERT_EQ(read->records.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(read->records[i].before, journal.records[i].before);
      EXPECT_TRUE(read->records[i].planned.empty());
      // A journal with only a begin block has no after bytes to give back.
      EXPECT_EQ(read->records[i].after, completed ? journal.records[i].after : Bytes());
    }
    EXPECT_EQ(read->state, completed ? gamedata::JournalState::Completed : gamedata::JournalState::Begun);
  }
}

}  // namespace
