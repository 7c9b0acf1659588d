/*
 * Checks the record codecs and record access by index. Decoding and then encoding must return
 * every byte of a staff, club or patch-header record, and named fields sit at fixed offsets. Reads
 * and writes go to the index times the record size. They refuse anything that would pass the
 * file's end or lie before its start, and they touch only the bytes of the record written, in
 * memory and on disk.
 */
#include "gamedata/records.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

#include "filekit/disk_file_system.h"
#include "gamedata/game_files.h"
#include "testsupport/test_support.h"

namespace {

using namespace filekit;
using namespace gamedata;
using testsupport::Bytes;
using testsupport::TempFolder;

// Fills N bytes by kind: 0 all zeros, 1 all 0xFF, 2 each byte its own offset, 3 alternating 0x7F
// and 0x80 around the signed-byte boundary, anything else from a generator seeded with seed so a
// failure can be rerun.
template <std::size_t N>
std::array<Byte, N> Pattern(int kind, unsigned seed) {
  std::array<Byte, N> bytes{};
  std::mt19937 random(seed);
  for (std::size_t i = 0; i < N; ++i) {
    switch (kind) {
      case 0: bytes[i] = 0x00; break;
      case 1: bytes[i] = 0xFF; break;
      case 2: bytes[i] = static_cast<Byte>(i); break;
      case 3: bytes[i] = static_cast<Byte>(i % 2 ? 0x80 : 0x7F); break;
      default: bytes[i] = static_cast<Byte>(random()); break;
    }
  }
  return bytes;
}

TEST(RecordCodecs, DecodeThenEncodeGivesBackEveryByte) {
  for (int kind = 0; kind < 5; ++kind) {
    // Only the random kind repeats, with 200 seeds; each fixed kind needs one pass.
    for (unsigned seed = 1; seed <= (kind == 4 ? 200u : 1u); ++seed) {
      const auto staff = Pattern<kStaffRecordSize>(kind, seed);
      EXPECT_EQ(EncodeStaffRecord(DecodeStaffRecord(staff)), staff) << "pattern " << kind << " seed " << seed;
      const auto club = Pattern<kClubRecordSize>(kind, seed);
      EXPECT_EQ(EncodeClubRecord(DecodeClubRecord(club)), club) << "pattern " << kind << " seed " << seed;
      const auto header = Pattern<kPatchHeaderSize>(kind, seed);
      EXPECT_EQ(EncodePatchHeader(DecodePatchHeader(header)), header) << "pattern " << kind;
    }
  }
}

TEST(RecordCodecs, FieldsSitAtTheirOffsets) {
  namespace sl = staff_layout;
  StaffBytes staff{};
  PutInt32Le(staff, sl::kStaffId.offset, 815);
  PutInt32Le(staff, sl::kFirstNameIndex.offset, 2);
  PutInt32Le(staff, sl::kSecondNameIndex.offset, -2);
  PutInt32Le(staff, sl::kCommonNameIndex.offset, 256);
  PutInt32Le(staff, sl::kClubIndex.offset, 87);
  // The comma puts 'x' at the first and 'y' at the last byte of the text field, so both of its
  // ends are checked.
  staff[sl::kText61.offset] = 'x', staff[sl::kText61.end() - 1] = 'y';
  const auto r = DecodeStaffRecord(staff);
  EXPECT_EQ(r.StaffId, 815);
  EXPECT_EQ(r.FirstNameIndex, 2);
  EXPECT_EQ(r.SecondNameIndex, -2);
  EXPECT_EQ(r.CommonNameIndex, 256);
  EXPECT_EQ(r.ClubIndex, 87);
  EXPECT_EQ(r.Text61.front(), 'x');
  EXPECT_EQ(r.Text61.back(), 'y');

  // Four 0xFF bytes must decode as -1, so the field is read as signed little-endian.
  staff[sl::kClubIndex.offset] = staff[sl::kClubIndex.offset + 1] = 0xFF;
  staff[sl::kClubIndex.offset + 2] = staff[sl::kClubIndex.offset + 3] = 0xFF;
  EXPECT_EQ(DecodeStaffRecord(staff).ClubIndex, -1);

  ClubBytes club{};
  club[club_layout::kClubName.offset] = 'N', club[club_layout::kClubName.end() - 1] = 'z';
  club[club_layout::SquadSlotOffset(0)] = 0x69;  // slot 0 = 105
  // Slot 50 holds -1 as four 0xFF bytes.
  PutInt32Le(club, club_layout::SquadSlotOffset(50), -1);
  club[club_layout::SquadSlotOffset(60)] = 0x07;  // slot 60 = 7
  const auto c = DecodeClubRecord(club);
  EXPECT_EQ(c.ClubName.front(), 'N');
  EXPECT_EQ(c.ClubName.back(), 'z');
  EXPECT_EQ(c.SquadSlots[0], 105);
  EXPECT_EQ(c.SquadSlots[50], -1);
  EXPECT_EQ(c.SquadSlots[60], 7);
}

TEST(RecordCodecs, ShorterClubNameIsFilledWithBlanks) {
  ClubRecord club;
  club.ClubName.fill('\0');
  // The 52-byte name is padded with blanks after the 7 letters, and a 60-letter name is cut to its
  // first 52.
  AssignClubName(club, "No Team");
  EXPECT_EQ(std::string(club.ClubName.begin(), club.ClubName.end()), "No Team" + std::string(45, ' '));
  AssignClubName(club, std::string(60, 'L'));
  EXPECT_EQ(std::string(club.ClubName.begin(), club.ClubName.end()), std::string(52, 'L'));
}

// Files of recognisable bytes: byte at offset i holds i % 251.
Bytes Counting(std::size_t size) {
  // Since 251 does not divide the record sizes, records at different indexes start with different
  // bytes: staff record 2 starts with 314 % 251 = 63, club record 2 with 1162 % 251 = 158.
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<Byte>(i % 251);
  return bytes;
}

TEST(RecordFiles, RecordsAreReadAtTheirPositions) {
  // Record 2 of each file: staff at byte 314, club at 1162, name entry at 120.
  MemoryFile staff(std::string(kStaffFile), Counting(157 * 4));
  auto s = ReadStaffRecord(staff, 2);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(EncodeStaffRecord(*s)[0], 314 % 251);

  MemoryFile clubs(std::string(kClubFile), Counting(581 * 4));
  auto c = ReadClubRecord(clubs, 2);
  ASSERT_TRUE(c.ok());
  EXPECT_EQ(c->Bytes0[0], 1162 % 251);

  Bytes names = testsupport::NameFileBytes({"Zero", "One", "Smith", "Jones"});
  // Entry 2 starts at 120, and byte 125 follows the five letters of Smith, so the NUL there must
  // end the name before the 'X'.
  names[120 + 5] = 0;  // NUL after Smith, then other bytes behind it
  names[120 + 6] = 'X';
  MemoryFile nameFile("names.dat", names);
  auto n = ReadNameEntry(nameFile, 2);
  ASSERT_TRUE(n.ok());
  EXPECT_EQ(*n, "Smith");
}

TEST(RecordFiles, NameEntryEndsAtTheFirstNulAmongFiftyBytes) {
  struct Case {
    std::string name;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Smith", "Smith"},
      {"", ""},
      {std::string(49, 'a'), std::string(49, 'a')},
      {std::string(50, 'b'), std::string(50, 'b')},  // no NUL: all 50 bytes, never 51
  };
  // Each case is a file of one entry; the 50-letter name fills the read width with no NUL, and the
  // read must stop there.
  for (const auto& c : cases) {
    Bytes entry = testsupport::NameFileBytes({c.name});
    MemoryFile file("names.dat", entry);
    auto read = ReadNameEntry(file, 0);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*read, c.expected);
  }
}

TEST(RecordFiles, RecordsOutsideTheFileAreErrorsNotPartialData) {
  // A 600-byte club.dat holds one whole record; its last 19 bytes are no record.
  MemoryFile clubs(std::string(kClubFile), Counting(600));
  // 600 / 581 is 1, so index 1 would need bytes 581 to 1161 and is refused rather than read in
  // part.
  EXPECT_EQ(ClubRecordCount(600), 1);
  EXPECT_TRUE(ReadClubRecord(clubs, 0).ok());
  const auto clubOne = ReadClubRecord(clubs, 1);
  ASSERT_FALSE(clubOne.ok());
  EXPECT_NE(clubOne.error().Describe().find(kClubFile), std::string::npos);
  EXPECT_NE(clubOne.error().problem.find("outside"), std::string::npos);
  EXPECT_FALSE(ReadClubRecord(clubs, -1).ok());

  // These 414 bytes hold records 0 and 1; record 2 would end at byte 471.
  MemoryFile staff(std::string(kStaffFile), Counting(157 * 2 + 100));
  EXPECT_TRUE(ReadStaffRecord(staff, 1).ok());
  EXPECT_FALSE(ReadStaffRecord(staff, 2).ok());
  EXPECT_FALSE(ReadStaffRecord(staff, -1).ok());
  EXPECT_FALSE(ReadStaffRecord(staff, std::int64_t{1} << 40).ok());
  // The refused write must leave every byte as it was.
  EXPECT_FALSE(WriteStaffRecord(staff, 2, StaffRecord{}).ok());
  EXPECT_EQ(staff.Bytes(), Counting(157 * 2 + 100)) << "a refused write changes nothing";

  // Entry 0 takes bytes 0 to 59; entry 1 would need bytes up to 119 of the 100.
  MemoryFile names("names.dat", Counting(100));
  EXPECT_TRUE(ReadNameEntry(names, 0).ok());
  EXPECT_FALSE(ReadNameEntry(names, 1).ok());
}

TEST(RecordFiles, ARunOfRecordsReadInBlocksGivesEachRecordWholeAndInOrder) {
  // 9,000 name entries of 60 bytes span two blocks, and a block border falls
  // inside no record; the file's 30-byte tail is no record.
  const std::int64_t count = 9000;
  MemoryFile names("names.dat", Counting(static_cast<std::size_t>(count * kNameEntrySize + 30)));
  struct Case {
    std::int64_t first, count;
    bool ok;
  } cases[] = {{0, count, true}, {8300, 700, true}, {5, 0, true}, {0, count + 1, false}, {-1, 2, false}};
  for (const auto& c : cases) {
    std::int64_t next = c.first;
    bool wholeAndInPlace = true;
    // The callback compares each entry with the file's bytes at the next expected index, so a
    // skipped, repeated or cut entry shows.
    const auto read = ReadRecordRun(names, kNameEntries, c.first, c.count, [&](std::span<const Byte> entry) {
      const auto at = static_cast<std::size_t>(next++ * kNameEntrySize);
      wholeAndInPlace = wholeAndInPlace && std::equal(entry.begin(), entry.end(), names.Bytes().begin() + at) &&
                        entry.size() == static_cast<std::size_t>(kNameEntrySize);
    });
    EXPECT_EQ(read.ok(), c.ok) << c.first << "+" << c.count;
    EXPECT_TRUE(wholeAndInPlace) << c.first << "+" << c.count;
    // A refused run must deliver no entry, not even those inside the file.
    EXPECT_EQ(next - c.first, c.ok ? c.count : 0) << "a run outside the file reads nothing";
  }
}

TEST(RecordFiles, WritingClubThreeLeavesItsTailAndTheNextRecordAlone) {
  const Bytes before = Counting(581 * 5);
  MemoryFile clubs(std::string(kClubFile), before);
  auto club = ReadClubRecord(clubs, 3);
  ASSERT_TRUE(club.ok());
  // Only slots 0 and 50 change, so only their four bytes each may differ afterwards.
  club->SquadSlots[0] = -1;
  club->SquadSlots[50] = 1234;
  ASSERT_TRUE(WriteClubRecord(clubs, 3, *club).ok());

  const Bytes& after = clubs.Bytes();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    const std::size_t record = 581 * 3;
    const bool inSlot0 = i >= record + club_layout::SquadSlotOffset(0) && i < record + club_layout::SquadSlotOffset(1);
    const bool inSlot50 =
        i >= record + club_layout::SquadSlotOffset(50) && i < record + club_layout::SquadSlotOffset(51);
    if (!inSlot0 && !inSlot50) {
      ASSERT_EQ(after[i], before[i]) << "byte " << i << " changed";
    }
  }
  auto reread = ReadClubRecord(clubs, 3);
  // Reading back gives the modified record, so the write covered every changed field.
  EXPECT_EQ(*reread, *club);
}

TEST(RecordFiles, StaffRecordRoundTripsThroughADiskFile) {
  TempFolder folder;
  const std::string path = folder.File(kStaffFile);
  testsupport::WriteBytes(path, Counting(157 * 3));
  auto file = DiskFileSystem().Open(path, OpenMode::ReadWrite);
  ASSERT_TRUE(file.ok());
  auto record = ReadStaffRecord(**file, 1);
  ASSERT_TRUE(record.ok());
  record->ClubIndex = 87;
  ASSERT_TRUE(WriteStaffRecord(**file, 1, *record).ok());
  // Flush, then reset to release the handle, before the bytes are read back from disk.
  ASSERT_TRUE((*file)->Flush().ok());
  file->reset();

  const Bytes after = testsupport::ReadBytes(path);
  Bytes expected = Counting(157 * 3);
  // Only record 1's club index may differ from the original bytes.
  PutInt32Le(expected, 157 + staff_layout::kClubIndex.offset, 87);
  EXPECT_EQ(after, expected);
}

}  // namespace
