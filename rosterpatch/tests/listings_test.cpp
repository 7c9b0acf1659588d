#include <gtest/gtest.h>

#include "program_runner.h"
#include "testsupport/test_support.h"

namespace rosterpatchtest {
namespace {

using testsupport::MakeClub;
using testsupport::MakeStaff;

// Names in Windows-1252, some beyond ASCII:
//   first names  2 Tom, 3 José, 4 Anna (0 and 1 never load)
//   second names 0 Hale, 1 Dawson, 2 Élison, 3 Sondberg
//   common names 1 Züri
//   clubs        0 Northam Rovers, 1 Eastwick Town, 2 Münster 05,
//                3 Southgate Town (filled with blanks, not NULs),
//                4 a name that begins with a NUL, 5 Free Agents (the no-team club)
//   players      0 Tom Hale (0), 1 José 'Züri' Dawson (1), 2 Anna Élison (2),
//                3 Tom Sondberg (none), 4 José Hale (0), 5 Anna Dawson (3)
testsupport::GameFiles AccentedLeague() {
  testsupport::GameFiles game;
  game.firstNames = {"Unread0", "Unread1", "Tom", "Jos\xE9", "Anna", "Last"};
  game.secondNames = {"Hale", "Dawson", "\xC9lison", "Sondberg", "Last"};
  game.commonNames = {"", "Z\xFCri", "Last"};
  game.clubs = {MakeClub("Northam Rovers", {0, 4}),   MakeClub("Eastwick Town", {1}),
                MakeClub("M\xFCnster 05", {2}),       MakeClub("Southgate Town" + std::string(38, ' '), {5}),
                MakeClub(std::string("\0Hidden", 7)), MakeClub("Free Agents")};
  game.players = {MakeStaff(0, 2, 0, 0, 0),  MakeStaff(1, 3, 1, 1, 1), MakeStaff(2, 4, 2, 0, 2),
                  MakeStaff(3, 2, 3, 0, -1), MakeStaff(4, 3, 0, 0, 0), MakeStaff(5, 4, 1, 0, 3)};
  game.marker = false;  // every record is a player
  return game;
}

struct ListingCase {
  std::string arguments;
  std::string out;
};

void RunCases(const std::vector<ListingCase>& cases) {
  testsupport::TempFolder folder;
  testsupport::WriteGame(folder.Path(), AccentedLeague());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramRun run = RunInProcess(c.arguments, folder.Path());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out);
  }
}

TEST(RosterpatchClubs, ListsWhatTheClubSearchFinds) {
  RunCases({
      // No text: every club whose row shows a name; the last one by its stored name.
      {"clubs",
       "club  name            squad\n"
       "   0  Northam Rovers      2\n"
       "   1  Eastwick Town       1\n"
       "   2  M\xC3\xBCnster 05          1\n"
       "   3  Southgate Town      1\n"
       "   5  Free Agents         0\n"},
      {"clubs TOWN --game .",
       "club  name            squad\n"
       "   1  Eastwick Town       1\n"
       "   3  Southgate Town      1\n"},
      // Upper case by the code page: ü finds Ü's row.
      {"clubs 'm\xC3\xBCnster' --tsv", "club\tname\tsquad\n2\tM\xC3\xBCnster 05\t1\n"},
      // Nothing is trimmed: only the name filled with blanks holds "town ".
      {"clubs 'town ' --tsv", "club\tname\tsquad\n3\tSouthgate Town\t1\n"},
      {"clubs hidden --tsv", "club\tname\tsquad\n"},
  });
}

TEST(RosterpatchPlayers, ListsWhatThePlayerSearchFinds) {
  RunCases({
      {"players",
       "staff  name                club\n"
       "    0  Tom Hale            Northam Rovers\n"
       "    1  Jos\xC3\xA9 'Z\xC3\xBCri' Dawson  Eastwick Town\n"
       "    2  Anna \xC3\x89lison         M\xC3\xBCnster 05\n"
       "    3  Tom Sondberg        No Team\n"
       "    4  Jos\xC3\xA9 Hale           Northam Rovers\n"
       "    5  Anna Dawson         Southgate Town\n"},
      // Exact and case-sensitive: "son" is in Dawson and Élison, not in Sondberg.
      {"players --second son --tsv",
       "staff\tname\tclub\n1\tJos\xC3\xA9 'Z\xC3\xBCri' Dawson\tEastwick Town\n"
       "2\tAnna \xC3\x89lison\tM\xC3\xBC"
       "nster 05\n5\tAnna Dawson\tSouthgate Town\n"},
      {"players --first 'Jos\xC3\xA9' --second Hale --tsv", "staff\tname\tclub\n4\tJos\xC3\xA9 Hale\tNortham Rovers\n"},
      {"players --common 'Z\xC3\xBC' --tsv", "staff\tname\tclub\n1\tJos\xC3\xA9 'Z\xC3\xBCri' Dawson\tEastwick Town\n"},
      {"players --first jos --tsv", "staff\tname\tclub\n"},
      {"players --first '' --limit 2 --tsv",
       "staff\tname\tclub\n0\tTom Hale\tNortham Rovers\n"
       "1\tJos\xC3\xA9 'Z\xC3\xBCri' Dawson\tEastwick Town\n"},
      // The club as the maker holds it: the no-team club is "No Team", its
      // stored name finds nobody; the blanks that fill a name count.
      {"players --club 'No Team' --tsv", "staff\tname\tclub\n3\tTom Sondberg\tNo Team\n"},
      {"players --club 'Free Agents' --tsv", "staff\tname\tclub\n"},
      {"players --club 'Town ' --tsv", "staff\tname\tclub\n5\tAnna Dawson\tSouthgate Town\n"},
  });
}

TEST(RosterpatchListings, RefuseWhatTheGameCannotHoldAndAMissingGame) {
  testsupport::TempFolder folder;
  testsupport::WriteGame(folder.Path(), AccentedLeague());
  const struct {
    std::string arguments;
    int exitCode;
    std::string err;
  } cases[] = {
      {"clubs '\xC5\x81\xC3\xB3"
       "d\xC5\xBA'",
       64,
       "rosterpatch: the text \"?\xC3\xB3"
       "d?\" is not UTF-8 text or holds a character (shown as ?) that "
       "Windows-1252, the game's code page, lacks\n"},
      {"players --club '\xE2\x98\x83'", 64,
       "rosterpatch: the text of --club \"?\" is not UTF-8 text or holds a character (shown as ?) that "
       "Windows-1252, the game's code page, lacks\n"},
      {"players --limit 0", 64,
       "rosterpatch: --limit needs a whole number of at least 1, not \"0\"\nTry 'rosterpatch players --help'.\n"},
      {"clubs --first Tom", 64, "rosterpatch: --first does not go with clubs\nTry 'rosterpatch clubs --help'.\n"},
      {"clubs a b", 64, "rosterpatch: too many arguments: b\nTry 'rosterpatch clubs --help'.\n"},
      {"players --game nowhere", 3,
       "Game Not Loaded\nThe game could not be loaded from nowhere\nnowhere/data: the game's data folder does not "
       "exist\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const ProgramRun run = RunInProcess(c.arguments, folder.Path());
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace rosterpatchtest
