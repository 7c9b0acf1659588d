#pragma once
// Where the game keeps its five files, below the game's folder.

#include <array>
#include <string>
#include <string_view>

#include "gamedata/bytes.h"

namespace gamedata {

inline constexpr std::string_view kDataFolder = "data";
inline constexpr std::string_view kClubFile = "club.dat";
inline constexpr std::string_view kStaffFile = "staff.dat";
inline constexpr std::string_view kFirstNamesFile = "first_names.dat";
inline constexpr std::string_view kSecondNamesFile = "second_names.dat";
inline constexpr std::string_view kCommonNamesFile = "common_names.dat";

// The first occurrence of these 16 bytes in staff.dat ends the players' part.
inline constexpr std::array<Byte, 16> kStaffEndMarker = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                                         0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};

// The game's folder joined with a file name: "folder/name".
std::string JoinPath(std::string_view folder, std::string_view name);

// A game file's path: "folder/data/name".
std::string DataFilePath(std::string_view gameFolder, std::string_view fileName);

}  // namespace gamedata
