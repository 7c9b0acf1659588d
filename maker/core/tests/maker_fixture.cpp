/*
 * Builds the small league that the maker tests load, and reads back the bytes the maker writes.
 * LeagueGame supplies the name tables, five clubs and ten players, and LeagueWithNoTeamSquad and
 * WindowGame start from it and change a few fields. LoadedGame writes a game into its temp folder
 * and loads it, so each test starts from a loaded database with an empty window log. FoundStaff,
 * Int32At, EntryAt and StaffRecordWithClub decode the found list, patch entries and staff records
 * for comparison.
 */
#include "makertest/maker_fixture.h"

#include <gtest/gtest.h>

#include "gamedata/bytes.h"
#include "gamedata/patch_format.h"
#include "gamedata/staff_record.h"

namespace makertest {

using testsupport::MakeClub;
using testsupport::MakeStaff;

testsupport::GameFiles LeagueGame() {
  testsupport::GameFiles game;
  // Each file ends with an entry that the load never reads.
  game.firstNames = {"Unread0", "Unread1", "Tom", "Carlos", "Anna", "Jo", "Last"};
  game.secondNames = {"Hale", "Dawson", "Ellison", "Sondberg", "Ramos", "Last"};
  game.commonNames = {"", "Carlito", "Last"};
  // The two-number lists are the staff indexes in a club's squad; ShowSquad(0) lists staff 0 and
  // 6.
  game.clubs = {MakeClub("Northam Rovers", {0, 6}), MakeClub("Eastwick Town", {1, 7}), MakeClub("Westby United"),
                MakeClub("Southgate Town"), MakeClub("Norbury Athletic")};
  game.players = {MakeStaff(0, 2, 0, 0, 0), MakeStaff(1, 3, 4, 1, 1), MakeStaff(2, 4, 1, 0, -1),
                  MakeStaff(3, 5, 2, 0, 2), MakeStaff(4, 2, 3, 0, 3), MakeStaff(5, 4, 0, 0, -5),
                  MakeStaff(6, 5, 1, 0, 0), MakeStaff(7, 2, 2, 0, 1), MakeStaff(8, 3, 4, 0, 2),
                  MakeStaff(9, 4, 3, 0, 3)};
  return game;
}

testsupport::GameFiles LeagueWithNoTeamSquad() {
  auto league = LeagueGame();
  // Gives club 4, the no-team club, a squad of staff 2 and 8, then stores player 8 at club 4 and
  // player 9 at club index 7, which is beyond the five clubs.
  league.clubs[4] = MakeClub("Norbury Athletic", {2, 8});
  league.players[8].ClubIndex = 4;
  league.players[9].ClubIndex = 7;
  return league;
}

LoadedGame::LoadedGame(const testsupport::GameFiles& game) {
  testsupport::WriteGame(folder.Path(), game);
  // Clearing the log after the load leaves only the entries of the test's own commands.
  EXPECT_EQ(maker.LoadDatabase(folder.Path()), maker::CommandResult::Done);
  window.log.clear();
}

std::vector<std::int32_t> FoundStaff(const maker::Maker& maker) {
  const auto index = maker.FoundIndex();
  // FoundIndex is one slot longer than the hit limit, so only its first FoundCount entries are
  // hits.
  return {index.begin(), index.begin() + maker.FoundCount()};
}

std::int32_t Int32At(const testsupport::Bytes& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // Little-endian: byte offset+i supplies bits 8*i, and bytes.at throws if the four bytes run past
  // the end.
  for (std::size_t i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
  return static_cast<std::int32_t>(value);
}

ReadEntry EntryAt(const testsupport::Bytes& patch, std::size_t i) {
  namespace pl = gamedata::patch_layout;
  const std::size_t at = gamedata::kPatchEntrySize * i;
  const auto begin = patch.begin() + static_cast<std::ptrdiff_t>(at);
  return {patch.at(at + pl::kVersion.offset), Int32At(patch, at + pl::kStaffIndex.offset),
          Int32At(patch, at + pl::kOldClub.offset), Int32At(patch, at + pl::kNewClub.offset),
          testsupport::Bytes(begin + pl::kRecordOffset, begin + gamedata::kPatchEntrySize)};
}

testsupport::Bytes StaffRecordWithClub(const testsupport::Bytes& staff, std::size_t index, std::int32_t club) {
  const auto begin = staff.begin() + static_cast<std::ptrdiff_t>(gamedata::kStaffRecordSize * index);
  testsupport::Bytes record(begin, begin + gamedata::kStaffRecordSize);
  gamedata::PutInt32Le(record, gamedata::staff_layout::kClubIndex.offset, club);
  return record;
}

testsupport::GameFiles WindowGame() {
  testsupport::GameFiles game = LeagueGame();
  game.clubs[2] = MakeClub("W\xE9stby United");
  game.secondNames[3] = "S\xF8ndberg";
  return game;
}

}  // namespace makertest
