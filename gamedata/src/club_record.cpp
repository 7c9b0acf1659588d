/*
 * Decodes and encodes club.dat records through the club layout table, and reads or writes one
 * record by index through the shared record access, which refuses a record not wholly inside the
 * file.
 */
#include "gamedata/club_record.h"

#include <algorithm>

namespace gamedata {
ClubRecord DecodeClubRecord(std::span<const Byte, kClubRecordSize> bytes) {
  return DecodeRecord<ClubRecord>(club_layout::kFields, bytes);
}

ClubBytes EncodeClubRecord(const ClubRecord& r) { return EncodeRecord<kClubRecordSize>(club_layout::kFields, r); }

void AssignClubName(ClubRecord& record, std::string_view name) {
  // The whole name is blanked first, so a shorter name leaves spaces behind it rather than the old
  // name's tail; a longer name is cut at kClubNameWidth bytes.
  record.ClubName.fill(' ');
  std::copy_n(name.begin(), std::min(name.size(), kClubNameWidth), record.ClubName.begin());
}

filekit::Result<ClubRecord> ReadClubRecord(filekit::RandomAccessFile& file, std::int64_t index) {
  return ReadDecodedRecord<kClubRecordSize>(file, kClubRecords, index, DecodeClubRecord);
}

filekit::Status WriteClubRecord(filekit::RandomAccessFile& file, std::int64_t index, const ClubRecord& record) {
  return WriteRecord(file, kClubRecords, index, EncodeClubRecord(record));
}

}  // namespace gamedata
