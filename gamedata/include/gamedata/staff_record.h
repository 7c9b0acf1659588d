#pragma once
// One 157-byte record of staff.dat. The system reads five numbers and carries
// every other byte exactly as the game stored it.

#include <array>
#include <cstdint>
#include <span>

#include "gamedata/record_access.h"
#include "gamedata/record_layout.h"

namespace gamedata {

inline constexpr std::int64_t kStaffRecordSize = 157;
inline constexpr RecordKind kStaffRecords{"Staff record", kStaffRecordSize};

struct StaffRecord {
  std::int32_t StaffId = 0;          // offset 0
  std::int32_t FirstNameIndex = 0;   // offset 4: entry of first_names.dat
  std::int32_t SecondNameIndex = 0;  // offset 8: entry of second_names.dat
  std::int32_t CommonNameIndex = 0;  // offset 12: entry of common_names.dat
  std::array<Byte, 10> Bytes16{};    // offsets 16 to 56: the game's own fields
  std::array<Byte, 10> Bytes26{};
  std::array<Byte, 13> Bytes36{};
  std::array<Byte, 4> Bytes49{};
  std::array<Byte, 4> Bytes53{};
  std::int32_t ClubIndex = 0;     // offset 57: record of club.dat; negative means no club
  std::array<char, 96> Text61{};  // offset 61: text the system does not interpret

  bool operator==(const StaffRecord&) const = default;
};

using StaffBytes = std::array<Byte, kStaffRecordSize>;

namespace staff_layout {
inline constexpr RecordField kStaffId{"StaffId", 0, &StaffRecord::StaffId};
inline constexpr RecordField kFirstNameIndex{"FirstNameIndex", 4, &StaffRecord::FirstNameIndex};
inline constexpr RecordField kSecondNameIndex{"SecondNameIndex", 8, &StaffRecord::SecondNameIndex};
inline constexpr RecordField kCommonNameIndex{"CommonNameIndex", 12, &StaffRecord::CommonNameIndex};
inline constexpr RecordField kBytes16{"Bytes16", 16, &StaffRecord::Bytes16};
inline constexpr RecordField kBytes26{"Bytes26", 26, &StaffRecord::Bytes26};
inline constexpr RecordField kBytes36{"Bytes36", 36, &StaffRecord::Bytes36};
inline constexpr RecordField kBytes49{"Bytes49", 49, &StaffRecord::Bytes49};
inline constexpr RecordField kBytes53{"Bytes53", 53, &StaffRecord::Bytes53};
inline constexpr RecordField kClubIndex{"ClubIndex", 57, &StaffRecord::ClubIndex};
inline constexpr RecordField kText61{"Text61", 61, &StaffRecord::Text61};
inline constexpr auto kFields =
    std::tuple{kStaffId, kFirstNameIndex, kSecondNameIndex, kCommonNameIndex, kBytes16, kBytes26,
               kBytes36, kBytes49,        kBytes53,         kClubIndex,       kText61};
static_assert(FillsRecord(kFields, kStaffRecordSize));
}  // namespace staff_layout

StaffRecord DecodeStaffRecord(std::span<const Byte, kStaffRecordSize> bytes);
StaffBytes EncodeStaffRecord(const StaffRecord& record);

// Record k lies at byte offset 157·k.
filekit::Result<StaffRecord> ReadStaffRecord(filekit::RandomAccessFile& file, std::int64_t index);
filekit::Status WriteStaffRecord(filekit::RandomAccessFile& file, std::int64_t index, const StaffRecord& record);

}  // namespace gamedata
