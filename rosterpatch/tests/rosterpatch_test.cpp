/*
 * Checks rosterpatch's command-line behaviour as a user sees it: usage errors and help texts,
 * make_demo_game's matching conventions, paths that begin with a slash, paths beyond 260
 * characters, and check, apply and show on small games. Most cases run in-process; make_demo_game
 * and the long-path test start the built programs. The exit statuses checked are 0 for success, 64
 * for a wrong command line, 1 and 2 from patch entries that were refused or of another version,
 * and 3 for what could not be loaded, read or written.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "appliertest/patch_fixture.h"
#include "filekit/native_path.h"
#include "program_runner.h"

namespace rosterpatchtest {
namespace {

using appliertest::Entry;
using appliertest::PatchBytes;
using testsupport::TempFolder;

struct UsageCase {
  std::string arguments;
  int exitCode;
  std::string printed;  // its whole output (stdout for 0, stderr otherwise), or how it starts (ending in "...")
};

// Chooses the stream by exit status, compares it whole or by prefix, and requires the other stream
// to be empty.
void ExpectUsage(const UsageCase& c, const ProgramRun& run) {
  SCOPED_TRACE(c.arguments);
  EXPECT_EQ(run.exitCode, c.exitCode);
  const std::string& printed = c.exitCode == 0 ? run.out : run.err;
  if (c.printed.ends_with("...")) {
    // The three dots are cut off and only the text before them must start the output.
    EXPECT_TRUE(printed.starts_with(c.printed.substr(0, c.printed.size() - 3))) << printed;
  } else {
    EXPECT_EQ(printed, c.printed);
  }
  EXPECT_EQ(c.exitCode == 0 ? run.err : run.out, "");
}

// A wrong command line: one line that says what is wrong, and where to read more.
std::string Wrong(const std::string& problem, const std::string& command = "") {
  // For example Wrong("no command given") gives "rosterpatch: no command given" and "Try
  // 'rosterpatch --help'."; with command show the hint becomes "Try 'rosterpatch show --help'.".
  return "rosterpatch: " + problem + "\nTry 'rosterpatch " + (command.empty() ? "" : command + " ") + "--help'.\n";
}

TEST(RosterpatchUsage, WrongUsageTellsWhatInOneLineAndHelpShowsTheCommand) {
  // An unknown option is reported by its name alone, with or without a value; after -- every word
  // is an argument, so "--game" there is one too many.
  const UsageCase cases[] = {
      {"", 64, Wrong("no command given")},
      {"--version", 0, "rosterpatch " ROSTER_VERSION "\n"},
      {"--help", 0, "usage: rosterpatch show PATCH [--game DIR]\n       rosterpatch check PATCH [--game DIR]\n..."},
      {"check -h", 0,
       "usage: rosterpatch check PATCH [--game DIR]\n\nCarries the patch out on copies of the game's files..."},
      {"check Patch.rsp --help", 0, "usage: rosterpatch check PATCH [--game DIR]\n\n..."},
      {"--help make", 0, "usage: rosterpatch make PATCH --move STAFF:CLUB [--move STAFF:CLUB]... [--game DIR]\n..."},
      {"frobnicate Patch.rsp", 64, Wrong("unknown command frobnicate")},
      {"--frobnicate", 64, Wrong("unknown option --frobnicate")},
      {"apply", 64, Wrong("apply needs a patch file", "apply")},
      {"show '' --game g", 64, Wrong("show needs a patch file", "show")},
      {"show Patch.rsp --game", 64, Wrong("--game needs a folder", "show")},
      {"check Patch.rsp --force", 64, Wrong("unknown option --force", "check")},
      {"check Patch.rsp --force 3 --game g", 64, Wrong("unknown option --force", "check")},
      {"check Patch.rsp --force=yes", 64, Wrong("unknown option --force", "check")},
      {"check -x Patch.rsp", 64, Wrong("unknown option -x", "check")},
      {"show a.rsp b.rsp", 64, Wrong("too many arguments: b.rsp", "show")},
      {"--game g clubs", 64, Wrong("--game goes after the command", "clubs")},
      {"show -- -a.rsp --game", 64, Wrong("too many arguments: --game", "show")},
  };
  for (const auto& c : cases) ExpectUsage(c, RunInProcess(c.arguments));
}

TEST(RosterpatchUsage, EachCommandsHelpShowsThatCommandOnly) {
  const ProgramRun overview = RunInProcess("--help");
  // The overview must list each command on a line that starts with two blanks.
  for (const std::string command : {"show", "check", "apply", "clubs", "players", "make", "diff"}) {
    SCOPED_TRACE(command);
    EXPECT_NE(overview.out.find("\n  " + command + " "), std::string::npos) << "the overview lists it";
    const ProgramRun help = RunInProcess(command + " --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("usage: rosterpatch " + command + " ")) << help.out;
    EXPECT_NE(help.out.find("\n  -h, --help "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\nExit status: "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n  rosterpatch " + command + " "), std::string::npos) << "an example: " << help.out;
    // A command's help must not name another command as "rosterpatch X ", e.g. check's help holds
    // no "rosterpatch apply ".
    for (const std::string other : {"show", "check", "apply", "clubs", "players", "make", "diff"}) {
      if (other != command) {
        EXPECT_EQ(help.out.find("rosterpatch " + other + " "), std::string::npos) << other;
      }
    }
  }
}

TEST(RosterpatchUsage, MakeDemoGameFollowsTheSameConventions) {
  TempFolder folder;
  const std::string wrongTail = "\nTry 'make_demo_game --help'.\n";
  const UsageCase cases[] = {
      {"--version", 0, "make_demo_game " ROSTER_VERSION "\n"},
      {"--help", 0, "usage: make_demo_game [--seed N] ..."},
      {"", 64, "make_demo_game: no folder given" + wrongTail},
      {"--bogus", 64, "make_demo_game: unknown option --bogus" + wrongTail},
      {"--bogus 5 game", 64, "make_demo_game: unknown option --bogus" + wrongTail},
      {"--seed", 64, "make_demo_game: --seed needs a whole number" + wrongTail},
      {"--clubs many game", 64,
       "make_demo_game: --clubs needs a whole number from 0 to 100000000, not \"many\"" + wrongTail},
      {"game other", 64, "make_demo_game: too many arguments: other" + wrongTail},
  };
  // make_demo_game runs as the built program in an empty temporary folder, so the final check can
  // prove no 64 case created "game".
  for (const auto& c : cases) {
    ExpectUsage(c, RunBuiltProgram(MAKE_DEMO_GAME_PROGRAM, c.arguments, folder.Path()));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("game"))) << "nothing written on 64";
}

// Options begin with "-" on every system: a word that begins with "/" is a
// path on Windows too (where CLI11 would take "/x" for an option), so these
// reach the files they name rather than a wrong command line's 64.
TEST(RosterpatchUsage, WordsThatBeginWithASlashArePathsOnEverySystem) {
  TempFolder folder;
  const UsageCase rosterpatchCases[] = {
      {"show '/no such folder/P 1.rsp'", 3, "Patch not shown\n/no such folder/P 1.rsp: ..."},
      {"check /P.rsp --game '/no such folder'", 3, "Patch not applied\n/P.rsp: ..."},
      {"clubs /x --game '/no such folder'", 3,
       "Game Not Loaded\nThe game could not be loaded from /no such folder\n..."},
      {"diff /before /after /Moves.rsp", 3, "Game Not Loaded\nThe game could not be loaded from /before\n..."},
  };
  // Each run must reach the file system and fail there with status 3, not stop as a wrong command
  // line.
  for (const auto& c : rosterpatchCases) ExpectUsage(c, RunInProcess(c.arguments, folder.Path()));

  const UsageCase makeDemoGameCases[] = {
      {"--clubs 1 \"/no such folder/game\"", 1,
       "make_demo_game: /no such folder/game: cannot hold a demo game of these sizes\n"},
  };
  // make_demo_game reports a folder it cannot write to with status 1.
  for (const auto& c : makeDemoGameCases) {
    ExpectUsage(c, RunBuiltProgram(MAKE_DEMO_GAME_PROGRAM, c.arguments, folder.Path()));
  }
}

// A game deeper than the 260 characters of an old Windows path: the built
// programs declare themselves long-path aware, and nothing of ours cuts a path.
TEST(RosterpatchUsage, AGameDeeperThanAnOldWindowsPathIsMadeAppliedAndUndone) {
  TempFolder folder;
  std::string game = "game";
  while (game.size() < 300) game += "/a folder with a long name, one of several";
  std::filesystem::create_directories(filekit::NativePath(folder.File(game)));
  // Double quotes keep the blanks inside one word for both sh and a Windows command line.
  const std::string quoted = "\"" + game + "\"";
  ASSERT_EQ(RunBuiltProgram(MAKE_DEMO_GAME_PROGRAM, quoted, folder.Path()).exitCode, 0);
  // club.dat is recorded so the test can show that apply changed it and undo restored it byte for
  // byte.
  const testsupport::Bytes clubs = testsupport::ReadBytes(folder.File(game + "/data/club.dat"));
  EXPECT_EQ(RunProgram("make P.rsp --move 0:1 --game " + quoted, folder.Path()).exitCode, 0);
  EXPECT_EQ(RunProgram("apply P.rsp --game " + quoted, folder.Path()).exitCode, 0);
  EXPECT_NE(testsupport::ReadBytes(folder.File(game + "/data/club.dat")), clubs);
  EXPECT_EQ(RunProgram("undo --game " + quoted, folder.Path()).exitCode, 0);
  EXPECT_EQ(testsupport::ReadBytes(folder.File(game + "/data/club.dat")), clubs);
}

// One check and apply scenario: the patch bytes, the status both commands must return, and what
// apply must print and change.
struct ExitCase {
  const char* name;
  testsupport::Bytes patch;
  int exitCode;
  bool changesFiles;     // apply changes a game file
  std::string applyErr;  // "{patch}" stands for the patch's path
};

// A message as apply prints it on standard error: its title, then its text.
// The texts themselves are checked to the byte with the messages.
std::string Printed(const gamedata::Message& message) { return message.title + "\n" + message.text + "\n"; }

// A message's text as check prints it under an entry: each line indented.
std::string Indented(const gamedata::Message& message) {
  // Every line of the text gets four blanks, e.g. "a\nb" becomes "    a", "    b" and a final line
  // feed.
  std::string lines = "    ";
  for (const char c : message.text) lines += c == '\n' ? std::string("\n    ") : std::string(1, c);
  return lines + "\n";
}

std::string WithPatchPath(std::string text, const std::string& path) {
  // Only the first "{patch}" is replaced.
  if (const auto at = text.find("{patch}"); at != std::string::npos) text.replace(at, 7, path);
  return text;
}

TEST(RosterpatchCheckAndApply, ExitStatusAndMessagesOnStandardError) {
  // 169 bytes fall one short of a single 170-byte entry, so the patch is damaged and apply stops
  // before changing anything.
  const ExitCase cases[] = {
      {"every entry carried out", PatchBytes({Entry(1, 0, 1), Entry(7, -3, 0)}), 0, true, ""},
      {"an entry refused with a message", PatchBytes({Entry(5, 0, 1), Entry(2, 0, 1)}), 1, true,
       Printed(applier::NotInSquadMessage(5))},
      {"an entry passed over without a message", PatchBytes({Entry(3, -3, 1)}), 1, false, ""},
      {"an entry of another version", PatchBytes({Entry(1, 0, 1), Entry(2, 0, 1, 2), Entry(0, 0, 1)}), 2, true,
       Printed(applier::VersionMessage(1))},
      {"a damaged patch", testsupport::Bytes(169, 1), 3, false,
       "Patch not applied\n{patch}: is damaged: it is 169 bytes long, which is not a whole number of 170-byte "
       "entries\nThe patch was not applied; nothing was changed.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    testsupport::WriteGame(folder.Path(), appliertest::MakeGame({{0, 1, 2}, {3, 4}}));
    const std::string patch = folder.File("Patch.rsp");
    testsupport::WriteBytes(patch, c.patch);
    const auto before = testsupport::SnapshotFolder(folder.Path());
    // Both paths are single-quoted because the temporary folder's path may hold blanks.
    const std::string arguments = "'" + patch + "' --game '" + folder.Path() + "'";

    const ProgramRun check = RunInProcess("check " + arguments);
    EXPECT_EQ(check.exitCode, c.exitCode);
    // check runs first and must change nothing, so apply starts from the same files.
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), before) << "check changes no file";

    const ProgramRun apply = RunInProcess("apply " + arguments);
    EXPECT_EQ(apply.exitCode, c.exitCode);
    EXPECT_EQ(apply.err, WithPatchPath(c.applyErr, patch));
    // A run can change files and still fail: the refused entry and the version stop both follow
    // entries that were carried out.
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()) != before, c.changesFiles);
  }
}

TEST(RosterpatchCheckAndApply, AMissingGameFolderDoesNothingAndCreatesNothing) {
  TempFolder folder;
  testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({Entry(1, 0, 1)}));
  for (const char* command : {"check", "apply"}) {
    const ProgramRun run = RunInProcess(std::string(command) + " Patch.rsp --game game", folder.Path());
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.err,
              "Patch not applied\ngame/data: is no folder: the game's files are expected there\n"
              "The patch was not applied; nothing was changed.\n");
    // Neither command creates the missing game folder.
    EXPECT_FALSE(std::filesystem::exists(folder.File("game")));
  }
}

TEST(RosterpatchCheck, TellsWhatEachEntryWouldDoInTheCurrentFolder) {
  TempFolder folder;
  testsupport::WriteGame(folder.Path(), appliertest::MakeGame({{0, 1, 2}, {3, 4}}));
  testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({Entry(1, 0, 1), Entry(5, 0, 1), Entry(3, -3, 1),
                                                                Entry(7, -3, 0), Entry(1, 1, 0, 0)}));
  // With no --game the working folder is the game; status 2 comes from entry 5's other version.
  const ProgramRun run = RunInProcess("check Patch.rsp", folder.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "entry 1: moves player 1 from club 0 slot 1 to club 1 slot 2\n"
            "entry 2: passed over, showing \"Can not execute\":\n" +
                Indented(applier::NotInSquadMessage(5)) +
                "entry 3: passed over without a message: club 1 already lists player 3\n"
                "entry 4: moves player 7 (no old club) to club 0 slot 1\n"
                "entry 5: stops the run, showing \"Wrong Version!\":\n" +
                Indented(applier::VersionMessage(4)) +
                "check: 2 carried out, 2 passed over, then stopped at an entry of another version; no file was "
                "changed.\n");
}

TEST(RosterpatchShow, ListsEntriesWithNamesInUtf8) {
  TempFolder folder;
  auto game = appliertest::MakeGame({{0, 1, 2}, {3, 4}});
  game.firstNames = {"Ann", "Jos\xE9"};
  game.clubs[1] = testsupport::MakeClub("M\xFCnster   ", {3, 4});
  testsupport::WriteGame(folder.Path(), game);
  testsupport::WriteBytes(folder.File("Patch.rsp"), PatchBytes({Entry(1, 0, 1), Entry(0, -3, 7), Entry(5, 1, 0, 2)}));

  const ProgramRun plain = RunInProcess("show Patch.rsp", folder.Path());
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.out,
            "entry 1: version 1, staff index 1, staff id 1, old club 0, new club 1\n"
            "entry 2: version 1, staff index 0, staff id 0, old club -3, new club 7\n"
            "entry 3: version 2, staff index 5, staff id 5, old club 1, new club 0\n");

  // Names by the indexes of the record the patch carries; an index outside its
  // file (name 5, club 7) gives the empty text.
  const ProgramRun named = RunInProcess("show Patch.rsp --game .", folder.Path());
  // An entry with an out-of-range club still prints with status 0 and nothing on standard error.
  EXPECT_EQ(named.exitCode, 0);
  EXPECT_EQ(named.err, "");
  EXPECT_EQ(named.out,
            "entry 1: version 1, staff index 1, staff id 1, old club 0, new club 1, player \"Jos\xC3\xA9 'Ace' Dunn\", "
            "from \"Club 0\" to \"M\xC3\xBCnster\"\n"
            "entry 2: version 1, staff index 0, staff id 0, old club -3, new club 7, player \"Ann Cole\", "
            "from no club to \"\"\n"
            "entry 3: version 2, staff index 5, staff id 5, old club 1, new club 0, player \" \", "
            "from \"M\xC3\xBCnster\" to \"Club 0\"\n");

  // club.dat is not a whole number of patch entries, so show reports it as damaged with status 3.
  const ProgramRun damaged = RunInProcess("show data/club.dat", folder.Path());
  EXPECT_EQ(damaged.exitCode, 3);
  EXPECT_TRUE(damaged.err.starts_with("Patch not shown\ndata/club.dat: is damaged")) << damaged.err;
}

}  // namespace
}  // namespace rosterpatchtest
