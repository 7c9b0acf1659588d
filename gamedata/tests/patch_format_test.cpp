/*
 * Checks the patch file format. Each entry is a 13-byte header followed by one encoded 157-byte
 * staff record, so entries are 170 bytes, written and read at a running position. The tests pin
 * the exact bytes of two entries and refuse files whose length is not a multiple of 170. A read
 * that cannot take an entry whole leaves the position unchanged.
 */
#include <gtest/gtest.h>

#include "gamedata/records.h"
#include "testsupport/test_support.h"

namespace {

using namespace filekit;
using namespace gamedata;
using testsupport::Bytes;

// Only the id and club vary; the other arguments are fixed.
StaffRecord RecordWithId(std::int32_t id, std::int32_t club) { return testsupport::MakeStaff(id, 3, 4, 0, club); }

TEST(PatchFormat, TheTwoTransferExampleComesOutByteForByte) {
  const StaffRecord player815 = RecordWithId(815, 87);
  const StaffRecord player9 = RecordWithId(9, 0);
  MemoryFile patch("Patch.rsp", {});
  std::int64_t position = 0;
  ASSERT_TRUE(WritePatchEntry(patch, position, {1, 815, 12, 87}, player815).ok());
  EXPECT_EQ(position, 170);
  ASSERT_TRUE(WritePatchEntry(patch, position, {1, 9, kNoOldClub, 0}, player9).ok());
  EXPECT_EQ(position, 340);

  const Bytes& bytes = patch.Bytes();
  ASSERT_EQ(bytes.size(), 340u);
  auto at = [&](std::size_t from, std::size_t count) {
    return Bytes(bytes.begin() + from, bytes.begin() + from + count);
  };
  // Header of the first entry: byte 0 is 1, then 815, 12 and 87 as four-byte little-endian values
  // (815 is 0x032F).
  EXPECT_EQ(at(0, 13), (Bytes{0x01, 0x2F, 0x03, 0, 0, 0x0C, 0, 0, 0, 0x57, 0, 0, 0}));
  EXPECT_EQ(at(13, 4), (Bytes{0x2F, 0x03, 0, 0}));
  // Offset 70 is 13 + 57, where the encoded record holds the club value 87.
  EXPECT_EQ(at(70, 4), (Bytes{0x57, 0, 0, 0}));
  // kNoOldClub is stored as FD FF FF FF and reads back as -3 below.
  EXPECT_EQ(at(170, 13), (Bytes{0x01, 0x09, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  EXPECT_EQ(at(183, 4), (Bytes{0x09, 0, 0, 0}));
  EXPECT_EQ(at(240, 4), (Bytes{0, 0, 0, 0}));
  const auto encoded815 = EncodeStaffRecord(player815);
  EXPECT_EQ(at(13, 157), Bytes(encoded815.begin(), encoded815.end()));
  const auto encoded9 = EncodeStaffRecord(player9);
  EXPECT_EQ(at(183, 157), Bytes(encoded9.begin(), encoded9.end()));

  auto entries = ReadPatchFile(patch);
  ASSERT_TRUE(entries.ok());
  ASSERT_EQ(entries->size(), 2u);
  EXPECT_EQ((*entries)[0], (PatchEntry{{1, 815, 12, 87}, player815}));
  EXPECT_EQ((*entries)[1], (PatchEntry{{1, 9, -3, 0}, player9}));
}

TEST(PatchFormat, ReaderTakesWholeEntriesAndReportsDamage) {
  struct Case {
    std::size_t length;
    bool whole;
    std::size_t entries;
  };
  const std::vector<Case> cases = {
      {0, true, 0}, {170, true, 1}, {170 * 3, true, 3}, {169, false, 0}, {171, false, 0}, {170 * 2 + 13, false, 0},
  };
  for (const auto& c : cases) {
    MemoryFile patch("odd.rsp", Bytes(c.length, 0x01));
    auto entries = ReadPatchFile(patch);
    ASSERT_EQ(entries.ok(), c.whole) << c.length;
    if (c.whole) {
      EXPECT_EQ(entries->size(), c.entries);
    } else {
      EXPECT_NE(entries.error().problem.find("damaged"), std::string::npos);
      EXPECT_NE(entries.error().problem.find(std::to_string(c.length)), std::string::npos) << "names the length";
    }
  }
}

TEST(PatchFormat, IncompleteLastEntryIsNeverReadPastTheEnd) {
  MemoryFile patch("cut.rsp", Bytes(170 + 100, 0x01));
  std::int64_t position = 0;
  // The first 170 of the 270 bytes form one entry; the remaining 100 cannot, so the second read
  // must fail without moving the position.
  EXPECT_TRUE(ReadPatchEntry(patch, position).ok());
  EXPECT_EQ(position, 170);
  auto cut = ReadPatchEntry(patch, position);
  EXPECT_FALSE(cut.ok());
  EXPECT_EQ(position, 170) << "a refused read leaves the position";
}

TEST(PatchFormat, NegativeOldClubIsStoredAsTwosComplement) {
  const auto bytes = EncodePatchHeader({1, 0, -3, 0});
  EXPECT_EQ(bytes[5], 0xFD);
  EXPECT_EQ(bytes[8], 0xFF);
  EXPECT_EQ(DecodePatchHeader(bytes).OldClub, -3);
}

}  // namespace
