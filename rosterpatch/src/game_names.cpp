#include "rosterpatch/game_names.h"

#include "rosterpatch/game_text.h"

namespace rosterpatch {
namespace {

using gamedata::Result;

Result<std::shared_ptr<gamedata::RandomAccessFile>> OpenForReading(gamedata::FileSystem& fs,
                                                                   const std::string& gameFolder,
                                                                   std::string_view name) {
  auto file = fs.Open(gamedata::DataFilePath(gameFolder, name), gamedata::OpenMode::Read);
  if (!file) return file.error();
  return std::shared_ptr<gamedata::RandomAccessFile>(std::move(*file));
}

// Whether record `index` of `stride` bytes lies wholly inside the file.
Result<bool> HoldsRecord(gamedata::RandomAccessFile& file, std::int64_t index, std::int64_t stride) {
  auto length = file.Length();
  if (!length) return length.error();
  return index >= 0 && index < *length / stride;
}

Result<std::string> Name(gamedata::RandomAccessFile& file, std::int32_t index) {
  auto inside = HoldsRecord(file, index, gamedata::kNameEntrySize);
  if (!inside) return inside.error();
  if (!*inside) return std::string();
  return gamedata::ReadNameEntry(file, index);
}

}  // namespace

Result<GameNames> GameNames::Open(gamedata::FileSystem& fs, const std::string& gameFolder) {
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
  auto first = Name(*first_, record.FirstNameIndex);
  if (!first) return first.error();
  auto second = Name(*second_, record.SecondNameIndex);
  if (!second) return second.error();
  auto common = Name(*common_, record.CommonNameIndex);
  if (!common) return common.error();
  return gamedata::Cp1252ToUtf8(gamedata::PlayerName(*first, *common, *second));
}

Result<std::string> GameNames::ClubName(std::int32_t clubIndex) {
  auto inside = HoldsRecord(*clubs_, clubIndex, gamedata::kClubStride);
  if (!inside) return inside.error();
  if (!*inside) return std::string();
  auto club = gamedata::ReadClubRecord(*clubs_, clubIndex);
  if (!club) return club.error();
  return gamedata::Cp1252ToUtf8(ShownClubName(std::string_view(club->ClubName.data(), club->ClubName.size())));
}

}  // namespace rosterpatch
