/*
 * Binds the staff record type to the shared record helpers: decoding and encoding follow
 * staff_layout::kFields over kStaffRecordSize bytes, and writes go through WriteRecord, which
 * checks the index against the file's length first.
 */
#include "gamedata/staff_record.h"

namespace gamedata {

StaffRecord DecodeStaffRecord(std::span<const Byte, kStaffRecordSize> bytes) {
  return DecodeRecord<StaffRecord>(staff_layout::kFields, bytes);
}

StaffBytes EncodeStaffRecord(const StaffRecord& r) { return EncodeRecord<kStaffRecordSize>(staff_layout::kFields, r); }

filekit::Result<StaffRecord> ReadStaffRecord(filekit::RandomAccessFile& file, std::int64_t index) {
  return ReadDecodedRecord<kStaffRecordSize>(file, kStaffRecords, index, DecodeStaffRecord);
}

filekit::Status WriteStaffRecord(filekit::RandomAccessFile& file, std::int64_t index, const StaffRecord& record) {
  return WriteRecord(file, kStaffRecords, index, EncodeStaffRecord(record));
}

}  // namespace gamedata
