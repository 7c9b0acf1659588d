/*
 * Helpers for tests that build game data folders and inspect them. TempFolder makes a uniquely
 * named folder under the system temp folder and removes it with its contents on destruction. The
 * Make and FileBytes functions build club, staff and name records filled with distinct byte
 * patterns and encode them one after another into whole data files. WriteGame writes all five
 * files to a real folder or to a MemoryFileSystem, and SnapshotFolder reads a real folder back as
 * sorted path and byte pairs for comparison.
 */
#include "testsupport/test_support.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "filekit/native_path.h"
#include "gamedata/name_entry.h"

namespace testsupport {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::random_device seed;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // A fresh random number on each attempt; a name that already exists makes create_directory
    // return false and the loop tries again.
    const fs::path candidate = fs::temp_directory_path() / ("roster-test-" + std::to_string(seed()));
    if (fs::create_directory(candidate)) {
      path_ = filekit::PathText(candidate);
      return;
    }
  }
  // Reached only after 100 clashing names in a row.
  throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Errors are swallowed because a destructor must not throw.
  fs::remove_all(filekit::NativePath(path_), ignored);
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(filekit::NativePath(path), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  // Reads the whole file, from start to end, as raw bytes.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  // Missing parent folders are made first, so a path deep inside a new folder can be written
  // directly.
  fs::create_directories(filekit::NativePath(path).parent_path());
  std::ofstream out(filekit::NativePath(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream is checked only after the write, which also catches a failed open.
  if (!out) throw std::runtime_error("cannot write " + path);
}

Bytes NameFileBytes(const std::vector<std::string>& names) {
  Bytes bytes;
  for (const auto& name : names) {
    Bytes entry(gamedata::kNameEntrySize, 0);
    // Names longer than the text width are cut; shorter ones keep the zero padding. A name exactly
    // as wide as the field has no zero after it.
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), gamedata::kNameTextWidth), entry.begin());
    // Every byte past the text field is 0xEE, so a reader that wrongly takes those bytes as name
    // text gives visible garbage.
    std::fill(entry.begin() + gamedata::kNameTextWidth, entry.end(), Byte{0xEE});
    bytes.insert(bytes.end(), entry.begin(), entry.end());
  }
  return bytes;
}

gamedata::ClubRecord MakeClub(const std::string& name, std::initializer_list<std::int32_t> squad) {
  return MakeClub(name, std::vector<std::int32_t>(squad));
}

gamedata::ClubRecord MakeClub(const std::string& name, const std::vector<std::int32_t>& squad) {
  gamedata::ClubRecord club;
  club.Bytes0 = {0x11, 0x22, 0x33, 0x44};
  club.ClubName.fill('\0');
  std::copy_n(name.begin(), std::min(name.size(), gamedata::kClubNameWidth), club.ClubName.begin());
  // The bytes cycle through 0x40 to 0x71, so a field copied to the wrong place shows up in the
  // encoded output.
  for (std::size_t i = 0; i < club.Bytes56.size(); ++i) club.Bytes56[i] = static_cast<Byte>(0x40 + i % 50);
  club.SquadSlots.fill(gamedata::kEmptySlot);
  std::size_t slot = 0;
  for (const auto member : squad) {
    // Squad members fill slots from the first one; slots they leave free keep kEmptySlot.
    if (slot >= gamedata::kSquadSlotsUsed) throw std::invalid_argument("a squad holds 51 players at most");
    club.SquadSlots[slot++] = member;
  }
  for (std::size_t s = gamedata::kSquadSlotsUsed; s < gamedata::kSquadSlotCount; ++s) {
    // The slots beyond the used ones get distinct values, 0x5100 plus the slot index, so an
    // encoder that drops or zeroes them is caught.
    club.SquadSlots[s] = 0x5100 + static_cast<std::int32_t>(s);
  }
  return club;
}

Bytes ClubFileBytes(const std::vector<gamedata::ClubRecord>& clubs) {
  Bytes bytes;
  for (std::size_t k = 0; k < clubs.size(); ++k) {
    const auto record = gamedata::EncodeClubRecord(clubs[k]);
    bytes.insert(bytes.end(), record.begin(), record.end());
    // Each record is padded out to the stride with bytes that depend on both the club and the
    // position: club 1, padding byte 0 is 0xA1.
    for (int t = 0; t < gamedata::kClubStride - gamedata::kClubRecordSize; ++t) {
      bytes.push_back(static_cast<Byte>(0xA0 + (k + static_cast<std::size_t>(t)) % 64));
    }
  }
  return bytes;
}

gamedata::StaffRecord MakeStaff(std::int32_t staffId, std::int32_t first, std::int32_t second, std::int32_t common,
                                std::int32_t club) {
  gamedata::StaffRecord r;
  r.StaffId = staffId;
  r.FirstNameIndex = first;
  r.SecondNameIndex = second;
  r.CommonNameIndex = common;
  // Each fixed field gets its own fill byte; Bytes16 also varies with the staff id.
  r.Bytes16.fill(static_cast<Byte>(0x16 + staffId % 7));
  r.Bytes26.fill(0x26);
  r.Bytes36.fill(0x36);
  r.Bytes49.fill(0x49);
  r.Bytes53.fill(0x53);
  r.ClubIndex = club;
  // The text runs through the alphabet starting at a letter set by the id: staff id 3 starts at
  // 'd'.
  for (std::size_t i = 0; i < r.Text61.size(); ++i) r.Text61[i] = static_cast<char>('a' + (i + staffId) % 26);
  return r;
}

Bytes StaffFileBytes(const std::vector<gamedata::StaffRecord>& staff) {
  Bytes bytes;
  for (const auto& record : staff) {
    const auto encoded = gamedata::EncodeStaffRecord(record);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  return bytes;
}

namespace {

// The five files of a game folder, by name.
std::vector<std::pair<std::string_view, Bytes>> GameFileBytes(const GameFiles& game) {
  Bytes staff = StaffFileBytes(game.players);
  // With a marker, a staff record with all ids zero has its opening bytes overwritten by
  // kStaffEndMarker, and the afterMarker records follow it in the same file.
  if (game.marker) {
    auto markerRecord = gamedata::EncodeStaffRecord(MakeStaff(0, 0, 0, 0, 0));
    std::copy(gamedata::kStaffEndMarker.begin(), gamedata::kStaffEndMarker.end(), markerRecord.begin());
    staff.insert(staff.end(), markerRecord.begin(), markerRecord.end());
    const Bytes after = StaffFileBytes(game.afterMarker);
    staff.insert(staff.end(), after.begin(), after.end());
  }
  return {{gamedata::kFirstNamesFile, NameFileBytes(game.firstNames)},
          {gamedata::kSecondNamesFile, NameFileBytes(game.secondNames)},
          {gamedata::kCommonNamesFile, NameFileBytes(game.commonNames)},
          {gamedata::kClubFile, ClubFileBytes(game.clubs)},
          {gamedata::kStaffFile, std::move(staff)}};
}

}  // namespace

void WriteGame(const std::string& gameFolder, const GameFiles& game) {
  for (auto& [name, bytes] : GameFileBytes(game)) WriteBytes(gamedata::DataFilePath(gameFolder, name), bytes);
}

void WriteGame(filekit::MemoryFileSystem& files, const std::string& gameFolder, const GameFiles& game) {
  // Unlike the real-disk version, the memory file system does not create folders on demand, so the
  // data folder is made first.
  if (auto created = files.CreateFolder(gamedata::JoinPath(gameFolder, gamedata::kDataFolder)); !created) {
    throw std::runtime_error(created.error().Describe());
  }
  for (auto& [name, bytes] : GameFileBytes(game)) files.AddFile(gamedata::DataFilePath(gameFolder, name), bytes);
}

std::vector<std::pair<std::string, Bytes>> SnapshotFolder(const std::string& folder) {
  std::vector<std::pair<std::string, Bytes>> files;
  for (const auto& item : fs::recursive_directory_iterator(filekit::NativePath(folder))) {
    // Folders are skipped; only regular files and their bytes are kept.
    if (item.is_regular_file()) {
      files.emplace_back(filekit::PathText(fs::relative(item.path(), filekit::NativePath(folder))),
                         ReadBytes(filekit::PathText(item.path())));
    }
  }
  // Sorting by relative path, then by bytes, makes two snapshots of equal folders compare equal
  // whatever order the iterator walked.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace testsupport
