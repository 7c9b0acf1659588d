/*
 * Checks rosterpatch's make command against the maker's window logic and against every way a make
 * run can fail. The first test builds a demo game and drives a ShowingMaker through six transfers
 * to write window.rsp. It then has make write the same transfers from --move arguments and from a
 * CSV file, and expects all three patches to match byte for byte. The second test runs make on
 * wrong command lines and bad inputs against a small league that holds two clubs of one name. It
 * expects the exit status and standard error text, and a folder left exactly as it was.
 */
#include <gtest/gtest.h>

#include "demogame/demo_game.h"
#include "filekit/disk_file_system.h"
#include "makertest/maker_fixture.h"
#include "program_runner.h"

namespace rosterpatchtest {
namespace {

using maker::CommandResult;
using testsupport::MakeClub;
using testsupport::TempFolder;

// The same transfers made in the maker's window logic and by rosterpatch make,
// with clubs given by index and by name, on the command line and in a file.
TEST(RosterpatchMake, WritesTheSamePatchAsTheMakersWindowLogic) {
  TempFolder folder;
  demogame::DemoGameOptions options;
  options.players = 1500;  // more than the squads hold, so some have no club
  ASSERT_TRUE(demogame::WriteDemoGame(filekit::DiskFileSystem(), folder.Path(), options).ok());

  makertest::RecordingWindow window;
  makertest::ShowingMaker maker(window);
  ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
  // The no-team club's index serves both as a transfer target and as the ClubIndex that marks a
  // player with no club.
  const std::int16_t freeAgents = maker.NoTeamIndex();
  // The club rows show the names as stored, the no-team club's too.
  const auto& clubRows = window.clubRows;
  // make must find this stored row name, not a display name, when a club is given by name.
  ASSERT_EQ(clubRows[static_cast<std::size_t>(freeAgents)], "Free Agents");
  const auto squad = [&](std::int32_t club) { return maker.Clubs()[static_cast<std::size_t>(club)].SquadSlots; };
  // These index squad slots directly, so clubs 0 and 1 must hold at least one slot and club 2 at
  // least two.
  const std::int32_t first = squad(0)[0], second = squad(1)[0], third = squad(2)[1];
  // Walks players from index 0 until one sits in the no-team club; the loop has no bound, so it
  // relies on such a player existing in the demo game.
  std::int32_t noClub = 0;
  while (maker.Players()[static_cast<std::size_t>(noClub)].ClubIndex != freeAgents) ++noClub;

  // byName chooses whether the command line and the CSV give the club by its row name or by its
  // index, so both lookups are exercised.
  struct Move {
    std::int32_t staff, club;
    bool byName;
  };
  const Move moves[] = {
      {first, 5, true},            // a squad player...
      {noClub, 7, false},          // a player with no club
      {first, 9, false},           // ...moved on: two entries with his final record
      {second, freeAgents, true},  // to the no-team club by its stored name...
      {second, 2, false},          // ...and on, so he leaves its squad
      {third, 2, false},           // to the club he is in
  };

  // Every player is a found row, found row r being staff index r.
  ASSERT_EQ(maker.SearchPlayers(std::to_string(maker.PlayerMax() + 1)), CommandResult::Done);
  // The arguments and the CSV are built in the same loop as AddTransfer, so all three sources
  // carry the same transfers in the same order.
  std::string moveArguments;
  // The CSV opens with a UTF-8 byte order mark and a header row, and ends lines in CR LF, which
  // make must accept for listed.rsp to succeed.
  std::string csv = "\xEF\xBB\xBFStaff,Club\r\n";
  for (const auto& move : moves) {
    ASSERT_EQ(maker.AddTransfer(move.staff, move.club), CommandResult::Done);
    // The club text is wrapped in single quotes for SplitArguments and in double quotes in the
    // CSV, so a name with blanks such as "Free Agents" stays one field.
    const std::string club = move.byName ? clubRows[static_cast<std::size_t>(move.club)] : std::to_string(move.club);
    moveArguments += " --move '" + std::to_string(move.staff) + ":" + club + "'";
    csv += std::to_string(move.staff) + ",\"" + club + "\"\r\n";
  }
  // window.rsp is the reference that both make runs are compared against.
  ASSERT_EQ(maker.WritePatchFile(folder.Path(), "window.rsp"), CommandResult::Done);
  testsupport::WriteBytes(folder.File("summer.csv"), testsupport::Bytes(csv.begin(), csv.end()));

  // No --game is given, so make loads the game from the working folder, which is the test's
  // folder.
  const ProgramRun moved = RunInProcess("make moves.rsp" + moveArguments, folder.Path());
  EXPECT_EQ(moved.exitCode, 0) << moved.err;
  EXPECT_EQ(moved.out, "make: 6 transfers written to moves.rsp.\n");
  const ProgramRun listed = RunInProcess("make listed.rsp --from summer.csv --game .", folder.Path());
  EXPECT_EQ(listed.exitCode, 0) << listed.err;

  const auto expected = testsupport::ReadBytes(folder.File("window.rsp"));
  // One entry per move, repeats included: six moves give six entries of kPatchEntrySize bytes.
  ASSERT_EQ(expected.size(), 6 * static_cast<std::size_t>(gamedata::kPatchEntrySize));
  EXPECT_EQ(testsupport::ReadBytes(folder.File("moves.rsp")), expected);
  EXPECT_EQ(testsupport::ReadBytes(folder.File("listed.rsp")), expected);
}

// The league of the maker's tests with a second club named Eastwick Town.
testsupport::GameFiles LeagueWithTwins() {
  // Club 3 is replaced so that "Eastwick Town" names clubs 1 and 3, which drives the error for a
  // name held by two clubs.
  auto league = makertest::LeagueGame();
  league.clubs[3] = MakeClub("Eastwick Town");
  return league;
}

// Every failure must leave the folder untouched, including the older Patch.rsp that make would
// overwrite.
TEST(RosterpatchMake, WritesNothingOnAnyError) {
  const std::string kTryMakeHelp = "Try 'rosterpatch make --help'.\n";
  const struct {
    std::string arguments;
    std::string file;  // written as bad.csv when not empty
    int exitCode;
    std::string err;
  } cases[] = {
      {"make", "", 64, "rosterpatch: make needs the name of the patch to write\n" + kTryMakeHelp},
      {"make Patch.rsp", "", 64,
       "rosterpatch: make needs transfers: --move STAFF:CLUB or --from FILE\n" + kTryMakeHelp},
      {"make Patch.rsp --move 1:2 --from bad.csv", "1,2\n", 64,
       "rosterpatch: make takes its transfers from --move or from --from, not from both\n" + kTryMakeHelp},
      {"make Patch.rsp --from", "", 64, "rosterpatch: --from needs a file\n" + kTryMakeHelp},
      {"make Patch.rsp --from a.csv --from b.csv", "", 64, "rosterpatch: --from is given twice\n" + kTryMakeHelp},
      {"make Patch.rsp --move 1:2 --tsv", "", 64, "rosterpatch: --tsv does not go with make\n" + kTryMakeHelp},
      {"make Patch.rsp --move 1:2 --move 5", "", 64,
       "rosterpatch: --move 5: a transfer is written STAFF:CLUB\n" + kTryMakeHelp},
      {"make Patch.rsp --move x:2", "", 64,
       "rosterpatch: --move x:2: the staff index \"x\" is not a whole number of 0 or more\n" + kTryMakeHelp},
      {"make Patch.rsp --move 3:", "", 64, "rosterpatch: --move 3:: no club is given\n" + kTryMakeHelp},
      {"make Patch.rsp --move '3:\xE2\x98\x83'", "", 64,
       "rosterpatch: --move 3:?: the club name \"?\" is not UTF-8 text or holds a character (shown as ?) "
       "that Windows-1252, the game's code page, lacks\n" +
           kTryMakeHelp},
      {"make Patch.rsp --move 11:2 --move 0:5 --move 0:99999999999", "", 3,
       "Patch Not Written\n"
       "--move 11:2: the game has no staff index 11; its staff indexes run from 0 to 10\n"
       "--move 0:5: the game has no club index 5; its club indexes run from 0 to 4\n"
       "--move 0:99999999999: the game has no club index 99999999999; its club indexes run from 0 to 4\n"},
      {"make Patch.rsp --move '1:Eastwick Town' --move '2:eastwick town' --move '2:Westby'", "", 3,
       "Patch Not Written\n"
       "--move 1:Eastwick Town: 2 clubs are named \"Eastwick Town\" (club indexes 1, 3); give the club's index "
       "instead\n"
       "--move 2:eastwick town: no club is named \"eastwick town\" (rosterpatch clubs lists the clubs' names)\n"
       "--move 2:Westby: no club is named \"Westby\" (rosterpatch clubs lists the clubs' names)\n"},
      {"make Patch.rsp --from bad.csv", "Staff,Club\n1,2\n1;2\n\n4,9\n", 3,
       "Patch Not Written\n"
       "bad.csv line 3: a transfer is written STAFF,CLUB (or with a tab between), but \"1;2\" has 1 field\n"},
      {"make Patch.rsp --from bad.csv", "1,2\n4,9\n12,0\n", 3,
       "Patch Not Written\n"
       "bad.csv line 2: the game has no club index 9; its club indexes run from 0 to 4\n"
       "bad.csv line 3: the game has no staff index 12; its staff indexes run from 0 to 10\n"},
      {"make Patch.rsp --from bad.csv", "# nothing yet\nStaff,Club\n", 3,
       "Patch Not Written\nbad.csv: holds no transfer\n"},
      {"make Patch.rsp --from missing.csv", "", 3, "Patch Not Written\nmissing.csv: "},
      {"make Patch.rsp --move 1:2 --game nowhere", "", 3,
       "Game Not Loaded\nThe game could not be loaded from nowhere\n"},
      {"make data/club.dat --move 1:2", "", 3,
       "Patch Not Written\nThe patch file data/club.dat could not be written:\n"
       "it is one of the game's own files, which Rosterwright never changes\n"},
      {"make ./bad.csv --from bad.csv", "1,2\n", 3,
       "Patch Not Written\nThe patch file ./bad.csv could not be written:\n"
       "it is the transfer list file given to --from\n"},
      {"make data --move 1:2", "", 3,
       "Patch Not Written\nThe patch file data could not be written:\nit is a folder, not a file\n"},
  };
  // Each case gets a fresh folder, so one case cannot leave a file another case sees.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments + (c.file.empty() ? "" : " with " + c.file));
    TempFolder folder;
    testsupport::WriteGame(folder.Path(), LeagueWithTwins());
    // Seven 0xAB bytes are not a valid patch and differ from anything make writes, so any
    // overwrite shows in the snapshot.
    testsupport::WriteBytes(folder.File("Patch.rsp"), testsupport::Bytes(7, 0xAB));  // an older patch
    if (!c.file.empty())
      testsupport::WriteBytes(folder.File("bad.csv"), testsupport::Bytes(c.file.begin(), c.file.end()));
    // The snapshot is taken after all setup, so only the run's own changes can differ.
    const auto before = testsupport::SnapshotFolder(folder.Path());

    const ProgramRun run = RunInProcess(c.arguments, folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Wrong command lines (64) are compared whole, Try line included. Other failures are compared
    // by their start only, since their tail can hold a system's reason such as why missing.csv
    // could not be read, and they must carry no Try line.
    if (c.exitCode == 64) {
      EXPECT_EQ(run.err, c.err);
    } else {
      EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
      EXPECT_EQ(run.err.find("Try "), std::string::npos) << run.err;
    }
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), before);
  }
}

}  // namespace
}  // namespace rosterpatchtest
