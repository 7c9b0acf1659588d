#pragma once
// Helpers for tests: temporary folders, whole-file bytes, and small game folders
// whose every byte the test chooses.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "filekit/memory_file_system.h"
#include "gamedata/bytes.h"
#include "gamedata/club_record.h"
#include "gamedata/game_files.h"
#include "gamedata/staff_record.h"

namespace testsupport {

using gamedata::Byte;
using Bytes = std::vector<Byte>;

// A fresh folder below the system's temporary folder, removed with its contents.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(std::string_view name) const { return gamedata::JoinPath(path_, name); }
  std::string DataFile(std::string_view name) const { return gamedata::DataFilePath(path_, name); }

 private:
  std::string path_;
};

Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);

// A name file whose entries hold these names, each NUL-ended (a 50-character
// name has no NUL), bytes 50 to 59 of every entry set to 0xEE.
Bytes NameFileBytes(const std::vector<std::string>& names);

// A club record named `name` (NUL-filled to 52 characters) whose squad slots 0 to
// 50 hold `squad` followed by -1; slots 51 to 60 and the game's own bytes hold a
// pattern that tests can check for changes.
gamedata::ClubRecord MakeClub(const std::string& name, std::initializer_list<std::int32_t> squad = {});
gamedata::ClubRecord MakeClub(const std::string& name, const std::vector<std::int32_t>& squad);

// club.dat bytes: each record followed by a 122-byte tail of its own pattern.
Bytes ClubFileBytes(const std::vector<gamedata::ClubRecord>& clubs);

// A staff record with these fields and a pattern in every other byte.
gamedata::StaffRecord MakeStaff(std::int32_t staffId, std::int32_t first, std::int32_t second, std::int32_t common,
                                std::int32_t club);

Bytes StaffFileBytes(const std::vector<gamedata::StaffRecord>& staff);

// A whole game folder. Players come first; with `marker` set, a record that
// starts with the end marker follows, and then `afterMarker`.
struct GameFiles {
  std::vector<std::string> firstNames, secondNames, commonNames;
  std::vector<gamedata::ClubRecord> clubs;
  std::vector<gamedata::StaffRecord> players;
  bool marker = true;
  std::vector<gamedata::StaffRecord> afterMarker;
};

void WriteGame(const std::string& gameFolder, const GameFiles& game);
// The same game folder in memory.
void WriteGame(filekit::MemoryFileSystem& files, const std::string& gameFolder, const GameFiles& game);

// The bytes of every file below a folder, by relative path: to show that nothing changed.
std::vector<std::pair<std::string, Bytes>> SnapshotFolder(const std::string& folder);

}  // namespace testsupport
