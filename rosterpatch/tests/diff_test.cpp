#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "demogame/demo_game.h"
#include "filekit/disk_file_system.h"
#include "filekit/native_path.h"
#include "gamedata/records.h"
#include "maker/load_game.h"
#include "program_runner.h"
#include "testsupport/test_support.h"

namespace rosterpatchtest {
namespace {

using testsupport::GameFiles;
using testsupport::TempFolder;

constexpr std::int32_t kNoTeam = 4;

// Clubs A to D (0 to 3) and the no-team club (4), whose squads are `squads`,
// and `players` players, each stored at the club whose squad lists him (-1
// when none does).
GameFiles League(const std::vector<std::vector<std::int32_t>>& squads, std::int32_t players) {
  GameFiles game;
  // The loader leaves the last entry of each name file out.
  game.firstNames = {"", "", "Tom", "Ann", "Jo", "Kit", ""};
  game.secondNames = {"Hale", "Cole", "Ames", "Dale", "Fenn", "Gray", ""};
  game.commonNames = {"", "", "", "", "", "", ""};
  const char* names[] = {"Club A", "Club B", "Club C", "Club D", "No Team Club"};
  std::vector<std::int32_t> clubOf(static_cast<std::size_t>(players), -1);
  for (std::size_t c = 0; c < squads.size(); ++c) {
    game.clubs.push_back(testsupport::MakeClub(names[c], squads[c]));
    for (const auto staff : squads[c]) clubOf[static_cast<std::size_t>(staff)] = static_cast<std::int32_t>(c);
  }
  for (std::int32_t i = 0; i < players; ++i) {
    game.players.push_back(testsupport::MakeStaff(i, 2 + i % 4, i % 6, 0, clubOf[static_cast<std::size_t>(i)]));
  }
  return game;
}

std::vector<std::int32_t> Range(std::int32_t from, std::int32_t to) {  // from to to - 1
  std::vector<std::int32_t> staff;
  for (std::int32_t i = from; i < to; ++i) staff.push_back(i);
  return staff;
}

// "staff:old>new" for each entry of a patch file.
std::vector<std::string> EntriesOf(const std::string& path) {
  auto file = filekit::DiskFileSystem().Open(path, filekit::OpenMode::Read);
  if (!file) return {"(no patch)"};
  const auto read = gamedata::ReadPatchFile(**file);
  if (!read) return {"(damaged patch)"};
  std::vector<std::string> entries;
  for (const auto& entry : *read) {
    entries.push_back(std::to_string(entry.Header.StaffIndex) + ":" + std::to_string(entry.Header.OldClub) + ">" +
                      std::to_string(entry.Header.NewClub));
  }
  return entries;
}

// Every club's squad as a sorted list, and every player's record.
struct Squads {
  std::vector<std::vector<std::int32_t>> squads;
  std::vector<gamedata::StaffRecord> players;
  bool operator==(const Squads&) const = default;
};

Squads SquadsOf(const std::string& folder) {
  auto db = maker::LoadGame(filekit::DiskFileSystem(), folder);
  Squads result;
  if (!db) return result;
  for (const auto& club : db->Clubs) {
    std::vector<std::int32_t> squad(club.SquadSlots.begin(), club.SquadSlots.begin() + gamedata::kSquadSlotsUsed);
    std::sort(squad.begin(), squad.end());
    result.squads.push_back(squad);
  }
  result.players = db->Players;
  return result;
}

void CopyGame(const std::string& from, const std::string& to) {
  std::filesystem::copy(filekit::NativePath(from), filekit::NativePath(to), std::filesystem::copy_options::recursive);
}

struct DiffCase {
  const char* name;
  // Makes AFTER from BEFORE (both start as the same game).
  std::function<void(GameFiles& before, GameFiles& after)> change;
  std::string options;
  int exitCode;
  std::vector<std::string> entries;  // in order
  std::string err;
};

GameFiles FullSquads() { return League({Range(0, 51), Range(51, 102), {102}, {}, {}}, 110); }

// Moves a player as the applier does: out of his squad (`from`, -1 for none), into the new one's first free slot.
void MovePlayer(GameFiles& game, std::int32_t staff, std::int32_t from, std::int32_t to) {
  if (from >= 0) {
    auto& slots = game.clubs[static_cast<std::size_t>(from)].SquadSlots;
    *std::find(slots.begin(), slots.begin() + gamedata::kSquadSlotsUsed, staff) = gamedata::kEmptySlot;
  }
  auto& into = game.clubs[static_cast<std::size_t>(to)].SquadSlots;
  *std::find(into.begin(), into.begin() + gamedata::kSquadSlotsUsed, gamedata::kEmptySlot) = staff;
  game.players[static_cast<std::size_t>(staff)].ClubIndex = to == kNoTeam ? -1 : to;
}

// Two players change places in their squads' slots, as an editor that swaps them would.
void SwapPlayers(GameFiles& game, std::int32_t a, std::int32_t clubA, std::int32_t b, std::int32_t clubB) {
  auto& slotsA = game.clubs[static_cast<std::size_t>(clubA)].SquadSlots;
  auto& slotsB = game.clubs[static_cast<std::size_t>(clubB)].SquadSlots;
  *std::find(slotsA.begin(), slotsA.end(), a) = b;
  *std::find(slotsB.begin(), slotsB.end(), b) = a;
  game.players[static_cast<std::size_t>(a)].ClubIndex = clubB;
  game.players[static_cast<std::size_t>(b)].ClubIndex = clubA;
}

TEST(RosterpatchDiff, AwkwardCases) {
  const std::string leftOut = "diff: left out: ";
  const std::string kClubASlots =
      "diff: club 0 (Club A): slots 1, 2 will hold other players than in AFTER (Rosterstamp fills the first free "
      "slot)\n";
  const DiffCase cases[] = {
      {"a full squad must lose a player before another joins",
       [](GameFiles& before, GameFiles& after) {
         before = League({Range(10, 61), Range(0, 10), {}, {}, {}}, 70);
         after = before;
         SwapPlayers(after, 60, 0, 0, 1);  // 0 takes 60's slot in the full club A
       },
       // 60 joins club B before 0 has left his slot, and moves up to it then.
       "",
       0,
       {"60:0>1", "0:1>0", "60:1>1"},
       ""},
      {"a slot order that the applier cannot give, with --exact",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0}, {1, 2}, {}, {}, {}}, 6);
         after = before;
         after.clubs[0].SquadSlots[2] = 5;  // behind an empty slot
         after.players[5].ClubIndex = 0;
       },
       " --exact",
       1,
       {"5:-3>0"},
       kClubASlots},
      {"a slot order that the applier cannot give",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0}, {1, 2}, {}, {}, {}}, 6);
         after = before;
         after.clubs[0].SquadSlots[2] = 5;
         after.players[5].ClubIndex = 0;
       },
       "",
       0,
       {"5:-3>0"},
       kClubASlots},
      {"a player put back into his own club's first free slot",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0, 1, 2, 3}, {}, {}, {}, {}}, 6);
         after = before;
         MovePlayer(after, 0, 0, 1);
         MovePlayer(after, 3, 0, 0);  // as a transfer to his own club does
       },
       "",
       0,
       {"0:0>1", "3:0>0"},
       ""},
      {"a chain of three",
       [](GameFiles& before, GameFiles& after) {
         before = League({Range(0, 51), Range(51, 102), {102, 103}, {}, {}}, 110);
         after = before;
         MovePlayer(after, 50, 0, 2);   // A -> C, which has room
         MovePlayer(after, 101, 1, 0);  // B -> A once 50 has left
         MovePlayer(after, 103, 2, 1);  // C -> B once 101 has left
       },
       "",
       0,
       {"50:0>2", "101:1>0", "103:2>1"},
       ""},
      {"a swap between two full squads goes through the no-team club",
       [](GameFiles& before, GameFiles& after) {
         before = FullSquads();
         after = before;
         SwapPlayers(after, 3, 0, 60, 1);
       },
       "",
       0,
       {"3:0>4", "60:1>0", "3:4>1"},
       ""},
      {"a swap between two full squads when the no-team club is full too",
       [](GameFiles& before, GameFiles& after) {
         before = League({Range(0, 51), Range(51, 102), {}, {}, Range(102, 153)}, 160);
         after = before;
         SwapPlayers(after, 3, 0, 60, 1);
       },
       "",
       1,
       {"(no patch)"},
       leftOut + "staff 3 (Kit Dale): club 1 (Club B) has no free slot for him in any order of the entries\n" +
           leftOut + "staff 60 (Tom Hale): club 0 (Club A) has no free slot for him in any order of the entries\n"},
      {"a player moved and back again",
       [](GameFiles& before, GameFiles& after) {
         before = FullSquads();
         after = before;
         MovePlayer(after, 102, 2, 3);
         MovePlayer(after, 102, 3, 2);
       },
       "",
       0,
       {"(no patch)"},
       ""},
      {"to and from the no-team club",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0, 1}, {2}, {}, {}, {3}}, 6);
         after = before;
         MovePlayer(after, 1, 0, kNoTeam);  // his record: no club
         MovePlayer(after, 3, kNoTeam, 2);
         MovePlayer(after, 5, -1, 3);  // from no squad at all
       },
       "",
       0,
       {"1:0>4", "3:4>2", "5:-3>3"},
       ""},
      {"what no patch carries",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0, 1, 2}, {3}, {4}, {}, {}}, 8);
         after = before;
         after.clubs[1].SquadSlots[1] = 0;                     // 0 in two squads
         after.players[2].Bytes16[0] ^= 0xFF;                  // a record changed, not its club
         after.clubs[2].SquadSlots[0] = gamedata::kEmptySlot;  // 4 in no squad
         after.clubs[3].Bytes0[1] ^= 0xFF;                     // a club's own bytes
         MovePlayer(after, 6, -1, 3);                          // and one move that is carried
       },
       "",
       1,
       {"6:-3>3"},
       leftOut + "staff 0 (Tom Hale): in more than one squad in AFTER: club 0 (Club A), club 1 (Club B)\n" + leftOut +
           "staff 2 (Jo Ames): his record changed, but not his club; a patch only moves players\n" + leftOut +
           "staff 4 (Tom Fenn): in no squad in AFTER, having left club 2 (Club C); a patch puts every player it "
           "moves into a squad\n" +
           leftOut + "club 3 (Club D): its record changed outside squad slots 0 to 50; a patch only moves players\n"},
      {"games with other staff records",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0}, {}, {}, {}, {}}, 4);
         after = before;
         after.players[2].StaffId = 7;
       },
       "",
       3,
       {"(no patch)"},
       "Patch Not Written\nThe games in before and after are not two states of one game:\nstaff record 2 has "
       "StaffId 2 in BEFORE, 7 in AFTER\n"},
      {"games of other sizes",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0}, {}, {}, {}, {}}, 4);
         after = League({{0}, {}, {}, {}, {}}, 5);
       },
       "",
       3,
       {"(no patch)"},
       "Patch Not Written\nThe games in before and after are not two states of one game:\nBEFORE has staff records "
       "0 to 4 before the end marker, AFTER 0 to 5\n"},
      // League(4 players): records 0 to 3, the end marker's record 4, then 5 and on.
      {"a staff.dat with one record more after the end marker",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0}, {}, {}, {}, {}}, 4);
         before.afterMarker = {testsupport::MakeStaff(40, 2, 0, 0, -1)};
         after = before;
         after.afterMarker.push_back(testsupport::MakeStaff(41, 3, 1, 0, 0));
       },
       "",
       3,
       {"(no patch)"},
       "Patch Not Written\nThe games in before and after are not two states of one game:\nstaff.dat is 942 bytes "
       "long in BEFORE, 1099 in AFTER; record 6 is the first that is not whole in both\n"},
      {"another StaffId after the end marker",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0}, {}, {}, {}, {}}, 4);
         before.afterMarker = {testsupport::MakeStaff(40, 2, 0, 0, -1), testsupport::MakeStaff(41, 3, 1, 0, 0)};
         after = before;
         after.afterMarker[1].StaffId = 99;
       },
       "",
       3,
       {"(no patch)"},
       "Patch Not Written\nThe games in before and after are not two states of one game:\nrecord 6 of staff.dat, "
       "after the end marker, has StaffId 41 in BEFORE, 99 in AFTER\n"},
      {"a record changed after the end marker",
       [](GameFiles& before, GameFiles& after) {
         before = League({{0}, {}, {}, {}, {}}, 4);
         before.afterMarker = {testsupport::MakeStaff(40, 2, 0, 0, -1), testsupport::MakeStaff(41, 3, 1, 0, 0)};
         after = before;
         after.afterMarker[1].Text61[95] ^= 0xFF;  // its last byte
         MovePlayer(after, 2, -1, 1);              // and one move that is carried
       },
       "",
       1,
       {"2:-3>1"},
       leftOut + "record 6 of staff.dat, after the end marker: its bytes changed; a patch only moves players\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    GameFiles before, after;
    c.change(before, after);
    testsupport::WriteGame(folder.File("before"), before);
    testsupport::WriteGame(folder.File("after"), after);
    const auto games = testsupport::SnapshotFolder(folder.Path());

    const ProgramRun run = RunInProcess("diff before after D.rsp --tsv" + c.options, folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(EntriesOf(folder.File("D.rsp")), c.entries);
    std::filesystem::remove(filekit::NativePath(folder.File("D.rsp")));
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), games) << "neither game changes";
    if (c.exitCode != 0 || c.entries.front() == "(no patch)") continue;

    // The patch gives AFTER's squads and records.
    ASSERT_EQ(RunInProcess("diff before after D.rsp", folder.Path()).exitCode, 0);
    const ProgramRun apply = RunInProcess("apply D.rsp --game before", folder.Path());
    EXPECT_EQ(apply.exitCode, 0) << apply.err;
    EXPECT_EQ(SquadsOf(folder.File("before")), SquadsOf(folder.File("after")));
  }
}

// A patch made with make and applied to a copy of the demo game: diff of the
// two gives the same moves, and its patch applied to another copy gives the
// same club and staff files, byte for byte.
TEST(RosterpatchDiff, RoundTripOnTheDemoGame) {
  TempFolder folder;
  demogame::DemoGameOptions options;
  options.players = 1500;  // more than the squads hold, so some have no club
  const std::string before = folder.File("before"), after = folder.File("after"), third = folder.File("third");
  ASSERT_TRUE(demogame::WriteDemoGame(filekit::DiskFileSystem(), before, options).ok());
  CopyGame(before, after);
  CopyGame(before, third);

  auto db = maker::LoadGame(filekit::DiskFileSystem(), before);
  ASSERT_TRUE(db.ok());
  const auto squad = [&](std::int32_t club) { return db->Clubs[static_cast<std::size_t>(club)].SquadSlots; };
  std::int32_t noClub = 0;
  while (db->Players[static_cast<std::size_t>(noClub)].ClubIndex != db->NoTeamIndex) ++noClub;
  const std::int32_t freeAgents = db->NoTeamIndex;
  // club by staff index: a chain (0 -> 5 -> 0), a player with no club, one
  // to the no-team club and one who moves twice.
  const std::pair<std::int32_t, std::int32_t> moves[] = {
      {squad(0)[0], 5}, {squad(5)[1], 0}, {noClub, 7}, {squad(2)[3], freeAgents}, {squad(3)[0], 4}, {squad(3)[0], 6},
  };
  std::string arguments;
  for (const auto& [staff, club] : moves) arguments += " --move " + std::to_string(staff) + ":" + std::to_string(club);
  ASSERT_EQ(RunInProcess("make made.rsp --game before" + arguments, folder.Path()).exitCode, 0);
  ASSERT_EQ(RunInProcess("apply made.rsp --game after", folder.Path()).exitCode, 0);

  const ProgramRun diff = RunInProcess("diff before after diff.rsp --tsv", folder.Path());
  EXPECT_EQ(diff.exitCode, 0) << diff.err;
  EXPECT_EQ(diff.err, "");
  // The same moves: each player once, to his last club.
  std::vector<std::string> expected;
  for (const auto& move : moves) {
    const std::string staff = std::to_string(move.first) + ">";
    std::erase_if(expected, [&](const std::string& e) { return e.starts_with(staff); });
    expected.push_back(staff + std::to_string(move.second));
  }
  std::vector<std::string> got;
  for (const auto& entry : EntriesOf(folder.File("diff.rsp")))
    got.push_back(entry.substr(0, entry.find(':')) + entry.substr(entry.find('>')));
  std::sort(expected.begin(), expected.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(diff.out.starts_with("entry\tstaff\tname\tfrom\tto\n1\t")) << diff.out;

  ASSERT_EQ(RunInProcess("apply diff.rsp --game third", folder.Path()).exitCode, 0);
  for (const auto file : {gamedata::kClubFile, gamedata::kStaffFile}) {
    EXPECT_EQ(testsupport::ReadBytes(gamedata::DataFilePath(third, file)),
              testsupport::ReadBytes(gamedata::DataFilePath(after, file)))
        << file;
  }
}

}  // namespace
}  // namespace rosterpatchtest
