// The patch reader on a file of arbitrary bytes and length: it reads only inside
// the file, takes the file as damaged exactly when its length is not a whole
// number of 170-byte entries, and every entry it reads encodes back to the bytes
// it came from.

#include <algorithm>
#include <limits>
#include <span>

#include "bounded_file.h"
#include "fuzz_target.h"
#include "gamedata/records.h"

namespace {

using namespace filekit;
using namespace gamedata;
using fuzz::FuzzCheck;

const std::string kPath = "fuzz.rsp";

bool EntryIsBytes(const PatchEntry& entry, std::span<const Byte> bytes) {
  const auto header = EncodePatchHeader(entry.Header);
  const auto record = EncodeStaffRecord(entry.Record);
  return bytes.size() == static_cast<std::size_t>(kPatchEntrySize) &&
         std::equal(header.begin(), header.end(), bytes.begin()) &&
         std::equal(record.begin(), record.end(), bytes.begin() + kPatchHeaderSize);
}

bool EntryFits(std::int64_t position, std::int64_t length) {
  return position >= 0 && position <= length && length - position >= kPatchEntrySize;
}

// The reader as a whole: all entries, or the damage reported against the file.
void CheckWholeFile(fuzz::BoundedFile& file, std::span<const Byte> bytes) {
  const auto length = static_cast<std::int64_t>(bytes.size());
  const bool whole = length % kPatchEntrySize == 0;
  FuzzCheck(CheckPatchLength(kPath, length).ok() == whole, "CheckPatchLength: whole iff length % 170 == 0");
  auto entries = ReadPatchFile(file);
  FuzzCheck(entries.ok() == whole, "ReadPatchFile: damaged iff length % 170 != 0");
  if (!entries) {
    FuzzCheck(entries.error().path == kPath && !entries.error().problem.empty(), "damage names the file");
    return;
  }
  FuzzCheck(static_cast<std::int64_t>(entries->size()) == length / kPatchEntrySize, "one entry per 170 bytes");
  for (std::size_t k = 0; k < entries->size(); ++k) {
    FuzzCheck(EntryIsBytes((*entries)[k], bytes.subspan(k * kPatchEntrySize, kPatchEntrySize)),
              "entry k encodes back to file bytes 170k to 170k + 169");
  }
}

// Entry by entry, as a reader that stops when the position reaches the length:
// whole entries are read and the position moves by 170; a cut-off tail is
// refused and leaves the position where it was.
void CheckEntryByEntry(fuzz::BoundedFile& file, std::span<const Byte> bytes) {
  const auto length = static_cast<std::int64_t>(bytes.size());
  std::int64_t position = 0;
  while (position < length) {
    const std::int64_t before = position;
    auto entry = ReadPatchEntry(file, position);
    if (!entry) {
      FuzzCheck(!EntryFits(before, length) && position == before, "only a cut-off tail is refused, in place");
      return;
    }
    FuzzCheck(position == before + kPatchEntrySize, "a read entry moves the position by 170");
    FuzzCheck(EntryIsBytes(*entry, bytes.subspan(static_cast<std::size_t>(before), kPatchEntrySize)),
              "an entry encodes back to its bytes");
  }
  FuzzCheck(position == length, "whole entries end exactly at the file's end");
}

// Positions no reader should reach, and one taken from the input itself.
void CheckStrayPositions(fuzz::BoundedFile& file, std::span<const Byte> bytes) {
  const auto length = static_cast<std::int64_t>(bytes.size());
  std::int64_t fromInput = 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 8); ++i) {
    fromInput = static_cast<std::int64_t>(static_cast<std::uint64_t>(fromInput) << 8 | bytes[i]);
  }
  const std::int64_t positions[] = {-1,
                                    -kPatchEntrySize,
                                    length - kPatchEntrySize + 1,
                                    length + 1,
                                    std::numeric_limits<std::int64_t>::max(),
                                    std::numeric_limits<std::int64_t>::min(),
                                    fromInput};
  for (const std::int64_t start : positions) {
    std::int64_t position = start;
    auto entry = ReadPatchEntry(file, position);
    FuzzCheck(entry.ok() == EntryFits(start, length), "an entry is read iff it lies wholly inside the file");
    if (entry) {
      FuzzCheck(EntryIsBytes(*entry, bytes.subspan(static_cast<std::size_t>(start), kPatchEntrySize)),
                "an entry at any position encodes back to its bytes");
    } else {
      FuzzCheck(position == start, "a refused read leaves the position alone");
    }
  }
  FuzzCheck(CheckPatchLength(kPath, fromInput).ok() == (fromInput % kPatchEntrySize == 0),
            "CheckPatchLength on any length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const Byte> bytes(data, size);
  fuzz::BoundedFile file(kPath, fuzz::Bytes(bytes.begin(), bytes.end()));
  CheckWholeFile(file, bytes);
  CheckEntryByEntry(file, bytes);
  CheckStrayPositions(file, bytes);
  return 0;
}
