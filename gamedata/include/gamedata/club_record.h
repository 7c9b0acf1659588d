#pragma once
// The first 459 bytes of each 581-byte record of club.dat. The 122 bytes behind
// them belong to the game alone and are never read or written.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "gamedata/record_access.h"
#include "gamedata/record_layout.h"

namespace gamedata {

inline constexpr std::int64_t kClubRecordSize = 459;
inline constexpr std::int64_t kClubStride = 581;
// A record must lie in the file with its whole stride, tail included.
inline constexpr RecordKind kClubRecords{"Club record", kClubStride};
inline constexpr std::size_t kClubNameWidth = 52;
inline constexpr std::size_t kSquadSlotCount = 61;
// Only slots 0 to 50 hold a squad; 51 to 60 are carried untouched.
inline constexpr std::size_t kSquadSlotsUsed = 51;
inline constexpr std::int32_t kEmptySlot = -1;

struct ClubRecord {
  std::array<Byte, 4> Bytes0{};                            // offset 0
  std::array<char, kClubNameWidth> ClubName{};             // offset 4: all 52 characters as stored
  std::array<Byte, 159> Bytes56{};                         // offsets 56 to 214: the game's own fields
  std::array<std::int32_t, kSquadSlotCount> SquadSlots{};  // offset 215 + 4·s

  bool operator==(const ClubRecord&) const = default;
};

using ClubBytes = std::array<Byte, kClubRecordSize>;

namespace club_layout {
inline constexpr RecordField kBytes0{"Bytes0", 0, &ClubRecord::Bytes0};
inline constexpr RecordField kClubName{"ClubName", 4, &ClubRecord::ClubName};
inline constexpr RecordField kBytes56{"Bytes56", 56, &ClubRecord::Bytes56};
inline constexpr RecordField kSquadSlots{"SquadSlots", 215, &ClubRecord::SquadSlots};
inline constexpr auto kFields = std::tuple{kBytes0, kClubName, kBytes56, kSquadSlots};
static_assert(FillsRecord(kFields, kClubRecordSize));

// Squad slot s lies at 215 + 4·s.
constexpr std::size_t SquadSlotOffset(std::size_t slot) { return kSquadSlots.offset + 4 * slot; }
}  // namespace club_layout

ClubRecord DecodeClubRecord(std::span<const Byte, kClubRecordSize> bytes);
ClubBytes EncodeClubRecord(const ClubRecord& record);

// A shorter name is filled with blanks to 52 characters; a longer one is cut.
void AssignClubName(ClubRecord& record, std::string_view name);

// Whole club records in a club.dat of `length` bytes; a shorter tail is no record.
inline std::int64_t ClubRecordCount(std::int64_t length) { return length / kClubStride; }

// Record k lies at byte offset 581·k.
filekit::Result<ClubRecord> ReadClubRecord(filekit::RandomAccessFile& file, std::int64_t index);
filekit::Status WriteClubRecord(filekit::RandomAccessFile& file, std::int64_t index, const ClubRecord& record);

}  // namespace gamedata
