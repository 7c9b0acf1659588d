/*
 * Sets the large game's sizes, lists and sizes its five files, and writes a patch whose records
 * lie across both data files. WriteSpreadPatch copies every real club's record into memory, then
 * each entry moves one not-yet-moved player from the clubs in turn to the next club with an empty
 * slot. It changes those copies as it goes, so later entries see the squads as carrying out the
 * patch in order leaves them.
 */
#include "bench_game.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "filekit/disk_file_system.h"
#include "gamedata/club_record.h"
#include "gamedata/game_files.h"
#include "gamedata/staff_record.h"

namespace bench {

demogame::DemoGameOptions BenchGameOptions() {
  demogame::DemoGameOptions options;
  options.clubs = 3000;
  options.players = 180000;
  options.staffAfterMarker = 20000;  // the marker's own record is the first of these
  options.namesPerFile = 40000;
  options.squadMin = 20;
  options.squadMax = 51;
  return options;
}

std::vector<std::string> GameFilePaths(const std::string& gameFolder) {
  std::vector<std::string> paths;
  for (const auto name : {gamedata::kFirstNamesFile, gamedata::kSecondNamesFile, gamedata::kCommonNamesFile,
                          gamedata::kClubFile, gamedata::kStaffFile}) {
    paths.push_back(gamedata::DataFilePath(gameFolder, name));
  }
  return paths;
}

std::int64_t TotalFileBytes(const std::vector<std::string>& paths) {
  std::int64_t total = 0;
  for (const auto& path : paths) {
    std::error_code error;
    // This file_size overload does not throw; one file that cannot be measured makes the total -1,
    // not a partial sum.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return -1;
    total += static_cast<std::int64_t>(size);
  }
  return total;
}

namespace {

// The first of the club's slots 0 to 50 holding `value`, or none.
std::int32_t* FirstSlotHolding(gamedata::ClubRecord& club, std::int32_t value) {
  // Only slots below kSquadSlotsUsed are searched; a match in a later slot is never answered.
  const auto used = club.SquadSlots.begin() + gamedata::kSquadSlotsUsed;
  const auto found = std::find(club.SquadSlots.begin(), used, value);
  return found == used ? nullptr : &*found;
}

}  // namespace

filekit::Result<std::vector<gamedata::PatchHeader>> WriteSpreadPatch(const std::string& gameFolder,
                                                                     const std::string& patchPath, int entries) {
  auto& disk = filekit::DiskFileSystem();
  auto clubFile = disk.Open(gamedata::DataFilePath(gameFolder, gamedata::kClubFile), filekit::OpenMode::Read);
  if (!clubFile) return clubFile.error();
  auto staffFile = disk.Open(gamedata::DataFilePath(gameFolder, gamedata::kStaffFile), filekit::OpenMode::Read);
  if (!staffFile) return staffFile.error();
  auto length = (*clubFile)->Length();
  if (!length) return length.error();
  // The last record stands for "no club".
  const std::int64_t realClubs = gamedata::ClubRecordCount(*length) - 1;
  if (realClubs < 2) return filekit::FileError{gameFolder, "has too few clubs for the patch"};
  // The squads as the applier will find them entry after entry.
  std::vector<gamedata::ClubRecord> clubs;
  for (std::int64_t c = 0; c < realClubs; ++c) {
    auto club = gamedata::ReadClubRecord(**clubFile, c);
    if (!club) return club.error();
    clubs.push_back(*club);
  }

  auto patch = disk.Open(patchPath, filekit::OpenMode::CreateTruncate);
  if (!patch) return patch.error();
  std::set<std::int32_t> moved;  // each player moves once, so no entry finds him gone
  // Destinations start halfway round: with 3,000 clubs, entry 0 moves a player from club 0 towards
  // club 1,500.
  std::int64_t position = 0, nextDestination = realClubs / 2;
  std::vector<gamedata::PatchHeader> headers;
  for (int entry = 0; entry < entries; ++entry) {
    // Sources cycle through the real clubs, so entry 3,000 takes club 0's next unmoved player.
    const std::int64_t from = entry % realClubs;
    auto& source = clubs[static_cast<std::size_t>(from)].SquadSlots;
    const auto used = source.begin() + gamedata::kSquadSlotsUsed;
    // Negative slots hold no player. The moved set skips anyone already carried, including a
    // player moved into this club earlier.
    const auto slot = std::find_if(source.begin(), used, [&](std::int32_t s) { return s >= 0 && !moved.contains(s); });
    if (slot == used) return filekit::FileError{gameFolder, "has too few players for the patch"};
    std::int64_t to = nextDestination;
    std::int32_t* free = nullptr;
    // At most one walk round all clubs, never choosing the source. It stops at the first club with
    // an empty used slot.
    for (std::int64_t tried = 0; tried < realClubs && !free; ++tried) {
      if (to != from) free = FirstSlotHolding(clubs[static_cast<std::size_t>(to)], gamedata::kEmptySlot);
      if (!free) to = (to + 1) % realClubs;
    }
    if (!free) return filekit::FileError{gameFolder, "has no free slot left for the patch"};
    nextDestination = (to + 1) % realClubs;

    // The move is made in the copies, so later entries see this slot empty and the destination
    // slot taken.
    const std::int32_t player = *slot;
    *slot = gamedata::kEmptySlot;
    *free = player;
    moved.insert(player);
    // Each player moves once, so this is his untouched record; only its club index changes.
    auto record = gamedata::ReadStaffRecord(**staffFile, player);
    if (!record) return record.error();
    record->ClubIndex = static_cast<std::int32_t>(to);
    const gamedata::PatchHeader header{.Version = gamedata::kPatchVersion,
                                       .StaffIndex = player,
                                       .OldClub = static_cast<std::int32_t>(from),
                                       .NewClub = static_cast<std::int32_t>(to)};
    if (auto written = gamedata::WritePatchEntry(**patch, position, header, *record); !written) return written.error();
    headers.push_back(header);
  }
  // One flush after all entries; the headers are answered only if every write and the flush
  // succeed.
  if (auto flushed = (*patch)->Flush(); !flushed) return flushed.error();
  return headers;
}

}  // namespace bench
