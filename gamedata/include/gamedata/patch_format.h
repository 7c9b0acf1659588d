#pragma once
// Patch files (*.rsp): 170-byte entries, each a 13-byte header and the moved
// player's 157-byte staff record. No file header, no count, no checksum.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "gamedata/record_layout.h"
#include "gamedata/staff_record.h"

namespace gamedata {

inline constexpr std::int64_t kPatchHeaderSize = 13;
inline constexpr std::int64_t kPatchEntrySize = kPatchHeaderSize + kStaffRecordSize;
inline constexpr std::uint8_t kPatchVersion = 1;
// What the maker writes as the old club of a player who had none.
inline constexpr std::int32_t kNoOldClub = -3;

struct PatchHeader {
  std::uint8_t Version = kPatchVersion;
  std::int32_t StaffIndex = 0;
  std::int32_t OldClub = 0;  // negative: he leaves no club
  std::int32_t NewClub = 0;

  bool operator==(const PatchHeader&) const = default;
};

struct PatchEntry {
  PatchHeader Header;
  StaffRecord Record;

  bool operator==(const PatchEntry&) const = default;
};

using PatchHeaderBytes = std::array<Byte, kPatchHeaderSize>;

// An entry is its header at byte 0 and the staff record at byte 13.
namespace patch_layout {
inline constexpr RecordField kVersion{"Version", 0, &PatchHeader::Version};
inline constexpr RecordField kStaffIndex{"StaffIndex", 1, &PatchHeader::StaffIndex};
inline constexpr RecordField kOldClub{"OldClub", 5, &PatchHeader::OldClub};
inline constexpr RecordField kNewClub{"NewClub", 9, &PatchHeader::NewClub};
inline constexpr auto kHeaderFields = std::tuple{kVersion, kStaffIndex, kOldClub, kNewClub};
static_assert(FillsRecord(kHeaderFields, kPatchHeaderSize));
inline constexpr std::size_t kRecordOffset = kPatchHeaderSize;
}  // namespace patch_layout

PatchHeaderBytes EncodePatchHeader(const PatchHeader& header);
PatchHeader DecodePatchHeader(std::span<const Byte, kPatchHeaderSize> bytes);

// Writes one entry at `position` and moves `position` behind it.
filekit::Status WritePatchEntry(filekit::RandomAccessFile& file, std::int64_t& position, const PatchHeader& header,
                                const StaffRecord& record);

// Reads the entry at `position` and moves `position` behind it. An entry cut
// short by the file's end is reported as damage, never read.
filekit::Result<PatchEntry> ReadPatchEntry(filekit::RandomAccessFile& file, std::int64_t& position);

// A patch is damaged unless its length is a whole number of entries.
filekit::Status CheckPatchLength(const std::string& path, std::int64_t length);

// Every entry of a patch file, in file order.
filekit::Result<std::vector<PatchEntry>> ReadPatchFile(filekit::RandomAccessFile& file);

}  // namespace gamedata
