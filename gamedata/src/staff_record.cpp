#include "gamedata/staff_record.h"

namespace gamedata {

StaffRecord DecodeStaffRecord(std::span<const Byte, kStaffRecordSize> bytes) {
  return DecodeRecord<StaffRecord>(staff_layout::kFields, bytes);
}

StaffBytes EncodeStaffRecord(const StaffRecord& r) {
  StaffBytes bytes{};
  EncodeRecord(staff_layout::kFields, r, bytes);
  return bytes;
}

Result<StaffRecord> ReadStaffRecord(RandomAccessFile& file, std::int64_t index) {
  StaffBytes bytes{};
  if (auto read = ReadRecord(file, kStaffRecords, index, bytes); !read) return read.error();
  return DecodeStaffRecord(bytes);
}

Status WriteStaffRecord(RandomAccessFile& file, std::int64_t index, const StaffRecord& record) {
  return WriteRecord(file, kStaffRecords, index, EncodeStaffRecord(record));
}

}  // namespace gamedata
