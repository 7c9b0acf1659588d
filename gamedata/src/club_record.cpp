#include "gamedata/club_record.h"

#include <algorithm>

namespace gamedata {
namespace {

constexpr std::size_t kSquadOffset = 215;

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
  ClubBytes bytes{};
  if (auto read = ReadRecord(file, kClubRecords, index, bytes); !read) return read.error();
  return DecodeClubRecord(bytes);
}

Status WriteClubRecord(RandomAccessFile& file, std::int64_t index, const ClubRecord& record) {
  return WriteRecord(file, kClubRecords, index, EncodeClubRecord(record));
}

}  // namespace gamedata
