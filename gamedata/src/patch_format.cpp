/*
 * Encodes and decodes the 13-byte patch header through its layout table, and joins it to the staff
 * record's codec to write and read whole 170-byte entries at a position the caller carries
 * forward. ReadPatchFile first checks that the length is a whole number of entries, then reads
 * entries one after another from byte 0 to the end.
 */
#include "gamedata/patch_format.h"

namespace gamedata {

PatchHeaderBytes EncodePatchHeader(const PatchHeader& header) {
  return EncodeRecord<kPatchHeaderSize>(patch_layout::kHeaderFields, header);
}

PatchHeader DecodePatchHeader(std::span<const Byte, kPatchHeaderSize> bytes) {
  return DecodeRecord<PatchHeader>(patch_layout::kHeaderFields, bytes);
}

filekit::Status WritePatchEntry(filekit::RandomAccessFile& file, std::int64_t& position, const PatchHeader& header,
                                const StaffRecord& record) {
  // Header and record are built in one buffer, so the entry goes out in a single WriteAt.
  std::array<Byte, kPatchEntrySize> bytes{};
  const auto head = EncodePatchHeader(header);
  const auto body = EncodeStaffRecord(record);
  std::copy(head.begin(), head.end(), bytes.begin());
  std::copy(body.begin(), body.end(), bytes.begin() + patch_layout::kRecordOffset);
  if (auto written = file.WriteAt(position, bytes); !written) return written;
  // The position moves only after a successful write; on failure it stays where it was.
  position += kPatchEntrySize;
  return filekit::Ok();
}

filekit::Result<PatchEntry> ReadPatchEntry(filekit::RandomAccessFile& file, std::int64_t& position) {
  auto length = file.Length();
  if (!length) return length.error();
  // The whole entry must fit before anything is read. In a 200-byte file, position 170 leaves 30
  // bytes, fewer than 170, so the file is reported as damaged; checking position against the
  // length first keeps the subtraction from misleading.
  if (position < 0 || position > *length || *length - position < kPatchEntrySize) {
    return filekit::FileError{file.Path(),
                              "is damaged: its last entry is incomplete (the file is " + std::to_string(*length) +
                                  " bytes long, entries are 170 bytes)",
                              filekit::FileErrorKind::Damaged};
  }
  std::array<Byte, kPatchEntrySize> bytes{};
  if (auto read = file.ReadAt(position, bytes); !read) return read.error();
  const std::span<const Byte> all(bytes);
  PatchEntry entry;
  // Bytes 0 to 12 are the header, and bytes 13 to 169 are the staff record.
  entry.Header = DecodePatchHeader(all.first<kPatchHeaderSize>());
  entry.Record = DecodeStaffRecord(all.subspan<patch_layout::kRecordOffset, kStaffRecordSize>());
  position += kPatchEntrySize;
  return entry;
}

filekit::Status CheckPatchLength(const std::string& path, std::int64_t length) {
  // 340 bytes is two entries and 341 is damaged; 0 bytes passes as a patch with no entries.
  if (length % kPatchEntrySize != 0) {
    return filekit::FileError{
        path,
        "is damaged: it is " + std::to_string(length) + " bytes long, which is not a whole number of 170-byte entries",
        filekit::FileErrorKind::Damaged};
  }
  return filekit::Ok();
}

filekit::Result<std::vector<PatchEntry>> ReadPatchFile(filekit::RandomAccessFile& file) {
  auto length = file.Length();
  if (!length) return length.error();
  if (auto whole = CheckPatchLength(file.Path(), *length); !whole) return whole.error();
  std::vector<PatchEntry> entries;
  entries.reserve(static_cast<std::size_t>(*length / kPatchEntrySize));
  std::int64_t position = 0;
  // Each read moves the position by 170, and the length check above makes the loop end exactly at
  // the length.
  while (position < *length) {
    auto entry = ReadPatchEntry(file, position);
    if (!entry) return entry.error();
    entries.push_back(*entry);
  }
  return entries;
}

}  // namespace gamedata
