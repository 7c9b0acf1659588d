#include "gamedata/club_record.h"

#include <algorithm>

namespace gamedata {
namespace {

constexpr std::size_t kSquadOffset = 215;

// The record must lie in the file with its whole 581-byte stride, so that a
// rewritten record never meets a torn tail.
Status CheckClubInside(RandomAccessFile& file, std::int64_t index, std::int64_t& offset) {
  auto length = file.Length();
  if (!length) return length.error();
  offset = index * kClubStride;
  return CheckRecordInside(file.Path(), *length, offset, kClubStride, "Club record", index);
}

}  // namespace

ClubRecord DecodeClubRecord(std::span<const Byte, kClubRecordSize> bytes) {
  ClubRecord r;
  GetField(bytes, 0, r.Bytes0);
  GetField(bytes, 4, r.ClubName);
  GetField(bytes, 56, r.Bytes56);
  for (std::size_t s = 0; s < kSquadSlotCount; ++s) r.SquadSlots[s] = GetInt32(bytes, kSquadOffset + 4 * s);
  return r;
}

ClubBytes EncodeClubRecord(const ClubRecord& r) {
  ClubBytes bytes{};
  PutField(bytes, 0, r.Bytes0);
  PutField(bytes, 4, r.ClubName);
  PutField(bytes, 56, r.Bytes56);
  for (std::size_t s = 0; s < kSquadSlotCount; ++s) PutInt32(bytes, kSquadOffset + 4 * s, r.SquadSlots[s]);
  return bytes;
}

void AssignClubName(ClubRecord& record, std::string_view name) {
  record.ClubName.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), kClubNameWidth), record.ClubName.begin());
}

Result<ClubRecord> ReadClubRecord(RandomAccessFile& file, std::int64_t index) {
  std::int64_t offset = 0;
  if (auto inside = CheckClubInside(file, index, offset); !inside) return inside.error();
  ClubBytes bytes{};
  if (auto read = file.ReadAt(offset, bytes); !read) return read.error();
  return DecodeClubRecord(bytes);
}

Status WriteClubRecord(RandomAccessFile& file, std::int64_t index, const ClubRecord& record) {
  std::int64_t offset = 0;
  if (auto inside = CheckClubInside(file, index, offset); !inside) return inside;
  const ClubBytes bytes = EncodeClubRecord(record);
  return file.WriteAt(offset, bytes);
}

}  // namespace gamedata
