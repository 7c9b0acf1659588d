// The built rosterpatch's apply killed with SIGKILL at random moments of a long
// run, each kill followed by another command that reads the game: once that
// command has put back what the kill left, the game's files are those before
// the run or those after it, and history and undo agree with the files.

#ifndef _WIN32

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "demogame/demo_game.h"
#include "filekit/disk_file_system.h"
#include "filekit/native_path.h"
#include "gamedata/patch_format.h"
#include "gamedata/staff_record.h"
#include "program_runner.h"
#include "testsupport/test_support.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_reader.h"

extern char** environ;

namespace rosterpatchtest {
namespace {

using testsupport::TempFolder;
using Clock = std::chrono::steady_clock;
// Every file of a game's data folder, by name.
using DataFiles = std::vector<std::pair<std::string, testsupport::Bytes>>;

DataFiles DataFilesOf(const std::string& game) {
  return testsupport::SnapshotFolder(gamedata::JoinPath(game, gamedata::kDataFolder));
}

void CopyGame(const std::string& from, const std::string& to) {
  std::filesystem::copy(filekit::NativePath(from), filekit::NativePath(to), std::filesystem::copy_options::recursive);
}

// Clubs 0 to 46 have players; the demo game's last club record stands for none.
constexpr std::int32_t kClubsWithPlayers = 47;

// Writes a patch that moves each player `by` clubs on from the club the
// entries before left him in.
struct Move {
  std::int32_t player, by;
};
void WritePatch(const std::string& game, const std::string& path, const std::vector<Move>& moves) {
  auto& disk = filekit::DiskFileSystem();
  auto staff = disk.Open(gamedata::DataFilePath(game, gamedata::kStaffFile), filekit::OpenMode::Read);
  auto patch = disk.Open(path, filekit::OpenMode::CreateTruncate);
  ASSERT_TRUE(staff && patch);
  std::map<std::int32_t, gamedata::StaffRecord> records;
  std::int64_t position = 0;
  for (const Move& move : moves) {
    if (!records.contains(move.player)) {
      auto read = gamedata::ReadStaffRecord(**staff, move.player);
      ASSERT_TRUE(read);
      records[move.player] = *read;
    }
    gamedata::StaffRecord& record = records[move.player];
    const std::int32_t from = record.ClubIndex;
    record.ClubIndex = (from + move.by) % kClubsWithPlayers;
    ASSERT_TRUE(gamedata::WritePatchEntry(**patch, position, {1, move.player, from, record.ClubIndex}, record).ok());
  }
}

// How a started program ended.
struct Ending {
  bool killed = false;  // by the test's SIGKILL, before it ended by itself
  int exitCode = -1;
};

// Starts the built rosterpatch with its output thrown away and waits for its
// end; with `killAt`, sends it SIGKILL that long after its start. A program
// that ended before is not yet reaped then, so the signal harms nothing else.
// The time from its start to its end goes to `took`.
Ending RunRosterpatch(std::vector<std::string> arguments, std::optional<Clock::duration> killAt,
                      Clock::duration* took = nullptr) {
  arguments.insert(arguments.begin(), ROSTERPATCH_PROGRAM);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, ROSTERPATCH_PROGRAM, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {};
  if (killAt) {
    std::this_thread::sleep_until(start + *killAt);
    kill(pid, SIGKILL);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (took) *took = Clock::now() - start;
  return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// What the killed run's undo record said when the kill came, read before any
// other program opened the game.
enum class RecordLeft { None, Begun, Completed };

const char* Describe(RecordLeft left) {
  switch (left) {
    case RecordLeft::None: return "no record";
    case RecordLeft::Begun: return "a begun record";
    case RecordLeft::Completed: return "a completed record";
  }
  return "?";
}

RecordLeft RecordLeftBy(const std::string& game, std::uint32_t run) {
  auto& disk = filekit::DiskFileSystem();
  // A record is renamed to .rsj only once it is whole and on disk; a pending one
  // counts once it reads whole.
  const std::string whole = undorecord::UndoRecordPath(game, run);
  if (std::filesystem::exists(filekit::NativePath(whole))) {
    auto record = undorecord::ReadUndoRecord(disk, whole);
    EXPECT_TRUE(record) << whole << ": " << record.error().Describe();
    if (!record) return RecordLeft::None;
    return record->state == undorecord::RecordState::Completed ? RecordLeft::Completed : RecordLeft::Begun;
  }
  return undorecord::ReadUndoRecord(disk, undorecord::PendingUndoRecordPath(game, run)) ? RecordLeft::Begun
                                                                                        : RecordLeft::None;
}

// A row of `history --tsv`.
struct HistoryRow {
  std::string patch, carriedOut, state;
};

std::vector<HistoryRow> ReadHistory(const std::string& tsv) {
  std::vector<HistoryRow> rows;
  std::istringstream lines(tsv);
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    fields.resize(6);
    rows.push_back({fields[2], fields[4], fields[5]});
  }
  return rows;
}

// The state `history` shows for the run that applied `patch` (each case
// applies a patch once at most; an undo's row names the patch it took back);
// "absent" when it lists none.
std::string StateOfRun(const std::vector<HistoryRow>& rows, const std::string& patch) {
  std::string state = "absent";
  for (const HistoryRow& row : rows) {
    if (row.patch != patch || row.state.starts_with("undo of run ")) continue;
    EXPECT_EQ(state, "absent") << patch << " is listed twice";
    state = row.state;
  }
  return state;
}

// A name for each state of the data files that a case may meet.
struct KnownFiles {
  std::string name;
  const DataFiles* files;
};
std::string NameOf(const DataFiles& files, const std::vector<KnownFiles>& known) {
  for (const KnownFiles& candidate : known) {
    if (*candidate.files == files) return candidate.name;
  }
  return "part-way (none of the known states)";
}

constexpr int kLongEntries = 6000;
constexpr int kKills = 40;
constexpr std::string_view kRolledBackNotice = "An interrupted patch run was undone: Long.rsp\n";

TEST(KilledRuns, LeaveTheFilesBeforeOrAfterTheRunAndHistoryAndUndoSayWhich) {
  // The original demo game, with the undo folder made beforehand so that every
  // run takes the game's lock at once; and a copy that a small run changed first.
  TempFolder work;
  const std::string original = work.File("original");
  ASSERT_TRUE(demogame::WriteDemoGame(filekit::DiskFileSystem(), original, {}).ok());
  ASSERT_TRUE(filekit::DiskFileSystem().CreateFolder(undorecord::UndoFolderPath(original)));
  // Players 1197 to 1199 are the earlier run's; the long run leaves them alone.
  const std::string longPatch = work.File("Long.rsp"), earlierPatch = work.File("Earlier.rsp");
  std::vector<Move> longMoves;
  for (int i = 0; i < kLongEntries; ++i) longMoves.push_back({(i * 7) % 1197, 1 + i % 5});
  WritePatch(original, longPatch, longMoves);
  WritePatch(original, earlierPatch, {{1197, 1}, {1198, 2}, {1199, 3}});
  if (testing::Test::HasFatalFailure()) return;
  const std::string earlier = work.File("earlier");
  CopyGame(original, earlier);
  ASSERT_EQ(RunRosterpatch({"apply", earlierPatch, "--game", earlier}, std::nullopt).exitCode, 0);

  // Whole runs of the long patch on both: the states after, and how long a run
  // takes on this machine in this build, over which the kills are spread (the
  // shorter of the two, as the first may meet a cold disk cache).
  const std::string wholeFromOriginal = work.File("whole-original"), wholeFromEarlier = work.File("whole-earlier");
  CopyGame(original, wholeFromOriginal);
  CopyGame(earlier, wholeFromEarlier);
  Clock::duration runLength{}, secondRunLength{};
  ASSERT_EQ(RunRosterpatch({"apply", longPatch, "--game", wholeFromOriginal}, std::nullopt, &runLength).exitCode, 0);
  ASSERT_EQ(RunRosterpatch({"apply", longPatch, "--game", wholeFromEarlier}, std::nullopt, &secondRunLength).exitCode,
            0);
  runLength = std::min(runLength, secondRunLength);
  const std::vector<HistoryRow> wholeHistory = ReadHistory(RunProgram("history --tsv", wholeFromOriginal).out);
  ASSERT_EQ(wholeHistory.size(), 1u);
  ASSERT_EQ(wholeHistory[0].carriedOut, "6000 of 6000");

  const DataFiles atStart = DataFilesOf(original), afterEarlier = DataFilesOf(earlier),
                  afterLong = DataFilesOf(wholeFromOriginal), afterEarlierAndLong = DataFilesOf(wholeFromEarlier);
  ASSERT_NE(atStart, afterEarlier);
  ASSERT_NE(atStart, afterLong);
  ASSERT_NE(afterEarlier, afterEarlierAndLong);
  const std::vector<KnownFiles> known = {{"as before any run", &atStart},
                                         {"as after the earlier run", &afterEarlier},
                                         {"as after the long run", &afterLong},
                                         {"as after the earlier run and the long run", &afterEarlierAndLong}};

  // What the commands that only read print on the game before and after the long run.
  const std::vector<std::string> readers = {"clubs", "check " + longPatch};
  std::map<std::pair<std::string, bool>, ProgramRun> readOn;  // by command and whether after the long run
  for (const std::string& command : readers) {
    readOn[{command, false}] = RunProgram(command, original);
    readOn[{command, true}] = RunProgram(command, wholeFromOriginal);
  }

  // The kills: a fixed draw of moments over the run's length, each followed
  // by one of the commands in turn. An undo is tried on the game the earlier
  // run changed first, so that it shows which run it took back.
  const std::vector<std::string> followUps = {"history --tsv", "clubs", "recover", "check " + longPatch, "undo"};
  std::mt19937 draw(20240611);
  std::map<RecordLeft, int> left;
  int torn = 0, endedFirst = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const double at = static_cast<double>(draw()) / 4294967296.0;
    const std::string& followUp = followUps[static_cast<std::size_t>(kill) % followUps.size()];
    const auto delay = std::chrono::duration_cast<Clock::duration>(runLength * at);
    std::ostringstream trace;
    trace << "kill " << kill << " at " << std::chrono::duration<double, std::milli>(delay).count() << " ms of "
          << std::chrono::duration<double, std::milli>(runLength).count() << ", then rosterpatch " << followUp;
    SCOPED_TRACE(trace.str());

    const bool undo = followUp == "undo";
    const int killedRun = undo ? 2 : 1;
    const std::string before = undo ? "as after the earlier run" : "as before any run";
    const std::string after = undo ? "as after the earlier run and the long run" : "as after the long run";
    TempFolder base;
    const std::string game = base.File("game");
    CopyGame(undo ? earlier : original, game);

    const Ending ending = RunRosterpatch({"apply", longPatch, "--game", game}, delay);
    const RecordLeft recordLeft = RecordLeftBy(game, static_cast<std::uint32_t>(killedRun));
    const std::string killedFiles = NameOf(DataFilesOf(game), known);
    ++left[recordLeft];
    torn += killedFiles != before && killedFiles != after;
    endedFirst += !ending.killed;
    // Nothing is written before the record is whole, and a completed record
    // means that every write is done.
    if (!ending.killed) {
      EXPECT_EQ(ending.exitCode, 0);
      EXPECT_EQ(recordLeft, RecordLeft::Completed);
    }
    if (recordLeft == RecordLeft::None) {
      EXPECT_EQ(killedFiles, before);
    }
    if (recordLeft == RecordLeft::Completed) {
      EXPECT_EQ(killedFiles, after);
    }

    const ProgramRun next = RunProgram(followUp, game);
    const std::string files = NameOf(DataFilesOf(game), known);
    const bool listed = followUp.starts_with("history");
    const std::vector<HistoryRow> history = ReadHistory(listed ? next.out : RunProgram("history --tsv", game).out);
    const std::string killedState = StateOfRun(history, "Long.rsp");
    SCOPED_TRACE(std::string("the kill left ") + Describe(recordLeft) + ", files " + killedFiles);
    // The command says once, and only then, that it put back an interrupted run.
    EXPECT_EQ((next.out + next.err).find(kRolledBackNotice) != std::string::npos, recordLeft == RecordLeft::Begun)
        << next.out << next.err;

    if (!undo) {
      // The files are as before the run or as after it, and history says which.
      EXPECT_TRUE(files == before || files == after) << files;
      if (files == after) {
        EXPECT_EQ(killedState, "applied");
      } else {
        EXPECT_TRUE(killedState == "interrupted, rolled back" || killedState == "absent") << killedState;
      }
      // Which one follows from the record the kill left.
      EXPECT_EQ(files, recordLeft == RecordLeft::Completed ? after : before);
      EXPECT_EQ(killedState, recordLeft == RecordLeft::None    ? "absent"
                             : recordLeft == RecordLeft::Begun ? "interrupted, rolled back"
                                                               : "applied");
      // And the command worked on the files as put back.
      if (followUp == "recover") {
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_EQ(next.out, recordLeft == RecordLeft::Begun ? std::string(kRolledBackNotice)
                                                            : "No interrupted patch run: nothing to put back.\n");
      } else if (listed) {
        EXPECT_EQ(next.exitCode, 0) << next.err;
      } else {
        const ProgramRun& clean = readOn.at({followUp, files == after});
        EXPECT_EQ(next.exitCode, clean.exitCode) << next.err;
        EXPECT_EQ(next.out, clean.out);
      }
      continue;
    }

    // undo takes back the killed run alone: an interrupted run is rolled back,
    // a completed one undone, and the earlier run's changes stay. Only a kill
    // that came before the long run had a record leaves the earlier run newest.
    const std::string earlierState = StateOfRun(history, "Earlier.rsp");
    if (recordLeft == RecordLeft::None) {
      EXPECT_EQ(next.exitCode, 0) << next.err;
      EXPECT_TRUE(next.out.starts_with("Undid run 1 (Earlier.rsp, ")) << next.out;
      EXPECT_EQ(files, "as before any run");
      EXPECT_EQ(earlierState, "undone by run 2");
      EXPECT_EQ(killedState, "absent");
      continue;
    }
    EXPECT_EQ(files, "as after the earlier run")
        << "undo after a killed run must take back that run alone, never the earlier one too";
    EXPECT_EQ(earlierState, "applied") << "undo after a killed run took back the earlier run";
    if (recordLeft == RecordLeft::Begun) {
      EXPECT_EQ(killedState, "interrupted, rolled back");
    } else {
      EXPECT_EQ(next.exitCode, 0) << next.err;
      EXPECT_TRUE(next.out.starts_with("Undid run 2 (Long.rsp, ")) << next.out;
      EXPECT_EQ(killedState, "undone by run 3");
    }
  }
  std::cout << "[ killed  ] " << kKills << " kills over a run of "
            << std::chrono::duration_cast<std::chrono::milliseconds>(runLength).count()
            << " ms: " << left[RecordLeft::None] << " before its record, " << left[RecordLeft::Begun]
            << " with it begun (" << torn << " of them with the files part-way), " << left[RecordLeft::Completed]
            << " with it completed (" << endedFirst << " of them ended before the kill)\n";
}

}  // namespace
}  // namespace rosterpatchtest

#endif
