#pragma once
// One 157-byte record of staff.dat. The system reads five numbers and carries
// every other byte exactly as the game stored it.

#include <array>
#include <cstdint>
#include <span>

#include "gamedata/record_access.h"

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
  std::int32_t ClubIndex = 0;        // offset 57: record of club.dat; negative means no club
  std::array<char, 96> Text61{};     // offset 61: text the system does not interpret

  bool operator==(const StaffRecord&) const = default;
};

using StaffBytes = std::array<Byte, kStaffRecordSize>;

StaffRecord DecodeStaffRecord(std::span<const Byte, kStaffRecordSize> bytes);
StaffBytes EncodeStaffRecord(const StaffRecord& record);

// Record k lies at byte offset 157·k.
Result<StaffRecord> ReadStaffRecord(RandomAccessFile& file, std::int64_t index);
Status WriteStaffRecord(RandomAccessFile& file, std::int64_t index, const StaffRecord& record);

}  // namespace gamedata
