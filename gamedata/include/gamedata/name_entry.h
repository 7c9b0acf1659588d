#pragma once
// One 60-byte entry of a name file: the name is the text before the first NUL
// among its first 50 bytes; bytes 50 to 59 never matter.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/record_access.h"

namespace gamedata {

inline constexpr std::int64_t kNameEntrySize = 60;
inline constexpr std::size_t kNameTextWidth = 50;
inline constexpr RecordKind kNameEntries{"Name entry", kNameEntrySize};

// Length of the name held by an entry's first 50 bytes; 50 when none of them is NUL.
std::size_t NameEntryLength(std::span<const Byte> entry);
std::string DecodeNameEntry(std::span<const Byte> entry);

// A player's name as both programs show it: "First 'Common' Second", or
// "First Second" when the common name is empty.
std::string PlayerName(std::string_view first, std::string_view common, std::string_view second);

// Entry i lies at byte offset 60·i and must lie wholly inside the file.
filekit::Result<std::string> ReadNameEntry(filekit::RandomAccessFile& file, std::int64_t index);

}  // namespace gamedata
