#include "gamedata/club_record.h"

#include <algorithm>

namespace gamedata {
ClubRecord DecodeClubRecord(std::span<const Byte, kClubRecordSize> bytes) {
  return DecodeRecord<ClubRecord>(club_layout::kFields, bytes);
}

ClubBytes EncodeClubRecord(const ClubRecord& r) {
  ClubBytes bytes{};
  EncodeRecord(club_layout::kFields, r, bytes);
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
