#include "gamedata/staff_record.h"

namespace gamedata {

StaffRecord DecodeStaffRecord(std::span<const Byte, kStaffRecordSize> bytes) {
  StaffRecord r;
  r.StaffId = GetInt32(bytes, 0);
  r.FirstNameIndex = GetInt32(bytes, 4);
  r.SecondNameIndex = GetInt32(bytes, 8);
  r.CommonNameIndex = GetInt32(bytes, 12);
  GetField(bytes, 16, r.Bytes16);
  GetField(bytes, 26, r.Bytes26);
  GetField(bytes, 36, r.Bytes36);
  GetField(bytes, 49, r.Bytes49);
  GetField(bytes, 53, r.Bytes53);
  r.ClubIndex = GetInt32(bytes, 57);
  GetField(bytes, 61, r.Text61);
  return r;
}

StaffBytes EncodeStaffRecord(const StaffRecord& r) {
  StaffBytes bytes{};
  PutInt32(bytes, 0, r.StaffId);
  PutInt32(bytes, 4, r.FirstNameIndex);
  PutInt32(bytes, 8, r.SecondNameIndex);
  PutInt32(bytes, 12, r.CommonNameIndex);
  PutField(bytes, 16, r.Bytes16);
  PutField(bytes, 26, r.Bytes26);
  PutField(bytes, 36, r.Bytes36);
  PutField(bytes, 49, r.Bytes49);
  PutField(bytes, 53, r.Bytes53);
  PutInt32(bytes, 57, r.ClubIndex);
  PutField(bytes, 61, r.Text61);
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
