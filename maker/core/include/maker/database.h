#pragma once
// The game's database as loaded at start-up. Only transfers change it after
// the load (a player's ClubIndex); the game's files are never written.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/club_record.h"
#include "gamedata/staff_record.h"
#include "maker/name_table.h"

namespace maker {

// The four numbers the player search reads, kept apart from the 157-byte
// records so a scan of every player walks 16 bytes each, not a whole record.
struct SearchKeys {
  std::int32_t FirstNameIndex = 0;
  std::int32_t SecondNameIndex = 0;
  std::int32_t CommonNameIndex = 0;
  std::int32_t ClubIndex = 0;
};

inline SearchKeys KeysOf(const gamedata::StaffRecord& p) {
  return {p.FirstNameIndex, p.SecondNameIndex, p.CommonNameIndex, p.ClubIndex};
}

struct Database {
  NameTable FirstNames;  // entries 0 and 1 are never loaded
  NameTable SecondNames;
  NameTable CommonNames;
  std::vector<gamedata::ClubRecord> Clubs;     // 0 to N for N club records; entry N is blank
  std::vector<gamedata::StaffRecord> Players;  // 0 to PlayerMax; entries no record was read into are blank
  std::int16_t NoTeamIndex = -1;               // the last club, named "No Team" in memory only
  std::int32_t PlayerMax = -1;                 // -1 while no player is held
  std::string NoTeamStoredName;                // that club's name as club.dat holds it (its row shows it)
  std::vector<SearchKeys> Keys;                // one per player, in step with Players

  // A transfer's only change to the database: the player's club, in both places.
  void SetPlayerClub(std::int32_t staffIndex, std::int32_t clubIndex);

  // Rows of the club list: one per club record, row r being club index r.
  std::int32_t ClubRowCount() const { return NoTeamIndex + 1; }
  // A row's text: the stored name up to its first NUL, Windows-1252.
  std::string_view ClubRowText(std::int32_t row) const;
  // All 52 characters of a club's name as held in memory; empty outside Clubs.
  std::string_view ClubName(std::int32_t clubIndex) const;
};

// The characters of a fixed-width text field before its first NUL.
std::string_view TextBeforeNul(std::string_view field);

}  // namespace maker
