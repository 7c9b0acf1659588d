#pragma once
// The game's five files, below the game's folder, and the patch files beside
// it: every name and extension the programs use comes from here.

#include <array>
#include <string>
#include <string_view>

#include "gamedata/bytes.h"
#include "gamedata/club_record.h"
#include "gamedata/name_entry.h"
#include "gamedata/record_access.h"
#include "gamedata/staff_record.h"

namespace gamedata {

inline constexpr std::string_view kDataFolder = "data";

// A file of the data folder: its name and the records it holds.
struct DataFile {
  std::string_view name;
  RecordKind records;
};

inline constexpr DataFile kClubData{"club.dat", kClubRecords};
inline constexpr DataFile kStaffData{"staff.dat", kStaffRecords};
inline constexpr DataFile kFirstNamesData{"first_names.dat", kNameEntries};
inline constexpr DataFile kSecondNamesData{"second_names.dat", kNameEntries};
inline constexpr DataFile kCommonNamesData{"common_names.dat", kNameEntries};
inline constexpr std::array<DataFile, 5> kDataFiles = {kClubData, kStaffData, kFirstNamesData, kSecondNamesData,
                                                       kCommonNamesData};

inline constexpr std::string_view kClubFile = kClubData.name;
inline constexpr std::string_view kStaffFile = kStaffData.name;
inline constexpr std::string_view kFirstNamesFile = kFirstNamesData.name;
inline constexpr std::string_view kSecondNamesFile = kSecondNamesData.name;
inline constexpr std::string_view kCommonNamesFile = kCommonNamesData.name;

// Patch files: their extension (matched without regard to case), the pattern
// that lists them, and the name a new one gets unless the user types another.
inline constexpr std::string_view kPatchExtension = ".rsp";
inline constexpr std::string_view kPatchPattern = "*.rsp";
inline constexpr std::string_view kDefaultPatchName = "Patch.rsp";

// The first occurrence of these 16 bytes in staff.dat ends the players' part.
inline constexpr std::array<Byte, 16> kStaffEndMarker = {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                                         0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF};

// The game's folder joined with a file name: "folder/name".
std::string JoinPath(std::string_view folder, std::string_view name);

// A game file's path: "folder/data/name".
std::string DataFilePath(std::string_view gameFolder, std::string_view fileName);

}  // namespace gamedata
