/*
 * Decodes name-file entries as their text up to the first NUL within the first 50 bytes, reads
 * entry i by index, and builds a player's display name.
 */
#include "gamedata/name_entry.h"

#include <algorithm>

namespace gamedata {

std::size_t NameEntryLength(std::span<const Byte> entry) {
  // Only the first 50 bytes are searched, however many are passed in.
  const auto text = entry.first(std::min(entry.size(), kNameTextWidth));
  return static_cast<std::size_t>(std::find(text.begin(), text.end(), Byte{0}) - text.begin());
}

std::string DecodeNameEntry(std::span<const Byte> entry) {
  const auto text = entry.first(NameEntryLength(entry));
  return std::string(text.begin(), text.end());
}

std::string PlayerName(std::string_view first, std::string_view common, std::string_view second) {
  std::string name(first);
  // "Ann", "" and "Lee" give "Ann Lee"; "Ann", "Al" and "Lee" give "Ann 'Al' Lee".
  if (common.empty()) {
    name += ' ';
  } else {
    name += " '";
    name += common;
    name += "' ";
  }
  name += second;
  return name;
}

filekit::Result<std::string> ReadNameEntry(filekit::RandomAccessFile& file, std::int64_t index) {
  // Only 50 bytes are read, yet the 60-byte stride of kNameEntries means the whole entry must lie
  // inside the file.
  return ReadDecodedRecord<kNameTextWidth>(file, kNameEntries, index, DecodeNameEntry);
}

}  // namespace gamedata
