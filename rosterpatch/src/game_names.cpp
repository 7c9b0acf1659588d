/*
 * Reads the names of players and clubs straight from the game's files, one record per call. Open
 * opens the club file and the three name files for reading, and PlayerName and ClubName read from
 * them as asked, converting the result to UTF-8. An index the file does not reach gives an empty
 * name rather than an error.
 */
#include "rosterpatch/game_names.h"

#include "gamedata/club_record.h"
#include "gamedata/game_files.h"
#include "gamedata/name_entry.h"
#include "gamedata/text1252.h"
#include "rosterpatch/game_text.h"

namespace rosterpatch {
namespace {

using filekit::Result;

// Wraps the opened file in a shared_ptr for GameNames to hold, and a failed open passes its error
// on.
Result<std::shared_ptr<filekit::RandomAccessFile>> OpenForReading(filekit::FileSystem& fs,
                                                                  const std::string& gameFolder,
                                                                  std::string_view name) {
  auto file = fs.Open(gamedata::DataFilePath(gameFolder, name), filekit::OpenMode::Read);
  if (!file) return file.error();
  return std::shared_ptr<filekit::RandomAccessFile>(std::move(*file));
}

// An index past the file's records gives an empty name; only a failing read is an error.
Result<std::string> Name(filekit::RandomAccessFile& file, std::int32_t index) {
  auto inside = gamedata::HoldsRecord(file, gamedata::kNameEntrySize, index);
  if (!inside) return inside.error();
  if (!*inside) return std::string();
  return gamedata::ReadNameEntry(file, index);
}

}  // namespace

// Opens the files in turn and stops at the first failure, letting go of those already opened.
Result<GameNames> GameNames::Open(filekit::FileSystem& fs, const std::string& gameFolder) {
  auto clubs = OpenForReading(fs, gameFolder, gamedata::kClubFile);
  if (!clubs) return clubs.error();
  auto first = OpenForReading(fs, gameFolder, gamedata::kFirstNamesFile);
  if (!first) return first.error();
  auto second = OpenForReading(fs, gameFolder, gamedata::kSecondNamesFile);
  if (!second) return second.error();
  auto common = OpenForReading(fs, gameFolder, gamedata::kCommonNamesFile);
  if (!common) return common.error();
  return GameNames(*clubs, *first, *second, *common);
}

Result<std::string> GameNames::PlayerName(const gamedata::StaffRecord& record) {
  // Reads the first, second and common names in turn, stopping at the first failing read.
  auto first = Name(*first_, record.FirstNameIndex);
  if (!first) return first.error();
  auto second = Name(*second_, record.SecondNameIndex);
  if (!second) return second.error();
  auto common = Name(*common_, record.CommonNameIndex);
  if (!common) return common.error();
  return gamedata::Cp1252ToUtf8(gamedata::PlayerName(*first, *common, *second));
}

Result<std::string> GameNames::ClubName(std::int32_t clubIndex) {
  auto inside = gamedata::HoldsRecord(*clubs_, gamedata::kClubStride, clubIndex);
  if (!inside) return inside.error();
  if (!*inside) return std::string();
  auto club = gamedata::ReadClubRecord(*clubs_, clubIndex);
  if (!club) return club.error();
  // ShownClubName cuts the field at its first NUL and drops trailing spaces.
  return gamedata::Cp1252ToUtf8(ShownClubName(std::string_view(club->ClubName.data(), club->ClubName.size())));
}

}  // namespace rosterpatch
