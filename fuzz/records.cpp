// Record, patch-header and name-entry codecs on arbitrary bytes: decoding reads
// every field from its own offset, encoding gives back the decoded bytes
// exactly, and a name never runs past 50 bytes or its first NUL.

#include "gamedata/records.h"

#include <algorithm>
#include <array>
#include <span>

#include "fuzz_input.h"
#include "fuzz_target.h"

namespace {

using namespace filekit;
using namespace gamedata;
using fuzz::FuzzCheck;
// Fields are read byte by byte here, so that one decoded from the wrong offset
// shows even though it would round-trip.
using fuzz::Int32At;

// The first N bytes of the input, filled up with zeros when it is shorter.
template <std::size_t N>
std::array<Byte, N> Window(std::span<const Byte> input) {
  std::array<Byte, N> bytes{};
  std::copy_n(input.begin(), std::min(input.size(), N), bytes.begin());
  return bytes;
}

// Compares byte for byte, whether the elements are bytes or (signed) characters.
template <class Sequence>
bool SameBytes(const Sequence& sequence, std::span<const Byte> bytes) {
  return std::equal(sequence.begin(), sequence.end(), bytes.begin(), bytes.end(),
                    [](auto a, Byte b) { return static_cast<Byte>(a) == b; });
}

template <class Field>
bool FieldAt(std::span<const Byte> bytes, std::size_t offset, const Field& field) {
  return SameBytes(field, bytes.subspan(offset, field.size()));
}

void CheckStaffRecord(const StaffBytes& bytes) {
  const StaffRecord record = DecodeStaffRecord(bytes);
  FuzzCheck(record.StaffId == Int32At(bytes, 0) && record.FirstNameIndex == Int32At(bytes, 4) &&
                record.SecondNameIndex == Int32At(bytes, 8) && record.CommonNameIndex == Int32At(bytes, 12) &&
                record.ClubIndex == Int32At(bytes, 57) && FieldAt(bytes, 61, record.Text61),
            "staff record fields come from their offsets");
  FuzzCheck(SameBytes(EncodeStaffRecord(record), bytes), "staff record encodes back to its bytes");
}

void CheckClubRecord(const ClubBytes& bytes) {
  const ClubRecord record = DecodeClubRecord(bytes);
  FuzzCheck(FieldAt(bytes, 4, record.ClubName), "club name comes from offset 4");
  for (std::size_t s = 0; s < kSquadSlotCount; ++s) {
    FuzzCheck(record.SquadSlots[s] == Int32At(bytes, 215 + 4 * s), "squad slot s comes from offset 215 + 4s");
  }
  FuzzCheck(SameBytes(EncodeClubRecord(record), bytes), "club record encodes back to its bytes");
}

void CheckPatchHeader(const PatchHeaderBytes& bytes) {
  const PatchHeader header = DecodePatchHeader(bytes);
  FuzzCheck(header.Version == bytes[0] && header.StaffIndex == Int32At(bytes, 1) &&
                header.OldClub == Int32At(bytes, 5) && header.NewClub == Int32At(bytes, 9),
            "patch header fields come from their offsets");
  FuzzCheck(SameBytes(EncodePatchHeader(header), bytes), "patch header encodes back to its bytes");
}

// Any span of bytes, whole entry or not: the name is what lies before the first
// NUL, never more than 50 bytes, never beyond the span.
void CheckNameEntry(std::span<const Byte> entry) {
  const std::string name = DecodeNameEntry(entry);
  const std::size_t limit = std::min(entry.size(), kNameTextWidth);
  FuzzCheck(name.size() <= limit, "a name is at most 50 bytes and never beyond its entry");
  FuzzCheck(NameEntryLength(entry) == name.size(), "the name's length agrees with NameEntryLength");
  FuzzCheck(SameBytes(name, entry.first(name.size())), "the name is the entry's leading bytes");
  FuzzCheck(name.find('\0') == std::string::npos, "a name holds no NUL");
  FuzzCheck(name.size() == limit || entry[name.size()] == 0, "a name ends only at a NUL or at 50 bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const Byte> input(data, size);
  CheckStaffRecord(Window<kStaffRecordSize>(input));
  CheckClubRecord(Window<kClubRecordSize>(input));
  CheckPatchHeader(Window<kPatchHeaderSize>(input));
  CheckNameEntry(input);
  for (std::size_t at = 0; at < size; at += kNameEntrySize) {
    CheckNameEntry(input.subspan(at, std::min<std::size_t>(size - at, kNameEntrySize)));
  }
  return 0;
}
