// roster_bench FOLDER: writes a large made-up game into FOLDER/game and
// measures Rosterwright's load, search, squad display and patch writing and
// Rosterstamp's Apply on it, each beside its floor where it has one. Prints its
// rows of the benchmark table; exits 0 when every target is met, 1 when one is
// not, 2 on an error. The game stays for the window's benchmark.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "applier/game.h"
#include "bench_game.h"
#include "carry_out_patch.h"
#include "filekit/disk_file_system.h"
#include "floors.h"
#include "flush_counter.h"
#include "game_copy.h"
#include "gamedata/game_files.h"
#include "gamedata/message.h"
#include "maker/hit_limit.h"
#include "maker/maker.h"
#include "null_window.h"
#include "peak_memory.h"
#include "report.h"
#include "stopwatch.h"

namespace bench {
namespace {

using maker::CommandResult;

constexpr int kLoadRuns = 21;
constexpr int kSearchRuns = 31;
constexpr int kSquadRuns = 21;
constexpr int kSquadCallsPerRun = 1000;
constexpr int kWriteRuns = 11;
constexpr int kApplyRuns = 11;
constexpr std::int32_t kHitLimit = maker::kMaxHitLimit;
constexpr std::int64_t kMemoryAllowance = 8 << 20;
constexpr const char* kPatchName = "Bench.rsp";
// A patch whose records lie all over both files, for the runs with undo records.
constexpr int kSpreadPatchEntries = 6000;
constexpr const char* kSpreadPatchName = "Spread.rsp";

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "roster_bench: %s\n", why.c_str());
  std::exit(2);
}

void Require(const filekit::Status& status) {
  if (!status) Fail(status.error().Describe());
}

void Require(bool holds, const char* what) {
  if (!holds) Fail(std::string("unexpected result: ") + what);
}

double Milliseconds(double seconds) { return seconds * 1e3; }
double Mebibytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

struct Game {
  std::string folder;  // the pristine game, only ever read
  std::string work;    // where Apply's fresh copies and the patch go
  std::vector<std::string> paths;
  std::int64_t bytes = 0;
};

std::unique_ptr<maker::Maker> LoadMaker(NullWindow& window, const Game& game) {
  auto loaded = std::make_unique<maker::Maker>(window, filekit::DiskFileSystem());
  Require(loaded->LoadDatabase(game.folder).result == CommandResult::Done, "the game did not load");
  return loaded;
}

void MeasureLoad(Report& report, const Game& game) {
  NullWindow window;
  std::unique_ptr<maker::Maker> loaded;
  Require(ReadFilesWhole(game.paths));  // into the page cache: every run is a warm one
  std::vector<double> floor, load;
  // Taken in turns, so that a change in the machine's load touches both alike.
  for (int run = 0; run < kLoadRuns; ++run) {
    floor.push_back(SecondsFor([&] { Require(ReadFilesWhole(game.paths)); }));
    loaded.reset();
    load.push_back(SecondsFor([&] { loaded = LoadMaker(window, game); }));
  }
  const double floorTime = Median(floor), loadTime = Median(load);
  report.Figure("floor: read the five files whole", Text("%.2f ms", Milliseconds(floorTime)),
                Text("%.0f MiB/s", Mebibytes(game.bytes) / floorTime));
  report.Checked("load: names, clubs, players, marker scan", Text("%.2f ms", Milliseconds(loadTime)),
                 Text("%.2f x floor", loadTime / floorTime), "<= 2 x floor", loadTime <= 2 * floorTime);
}

// The share of players whose field holds `wanted`.
template <class FieldOf>
double ShareMeeting(const maker::Maker& m, std::string_view wanted, FieldOf fieldOf) {
  std::int64_t meeting = 0;
  for (const auto& player : m.Players()) meeting += fieldOf(player).find(wanted) != std::string_view::npos ? 1 : 0;
  return static_cast<double>(meeting) / static_cast<double>(m.Players().size());
}

double MedianSearch(maker::Maker& m, std::int16_t expectedHits) {
  std::vector<double> times;
  for (int run = 0; run < kSearchRuns; ++run) {
    times.push_back(SecondsFor(
        [&] { Require(m.SearchPlayers(std::to_string(kHitLimit)).result == CommandResult::Done, "search"); }));
    Require(m.FoundCount() == expectedHits, "number of hits");
  }
  return Median(times);
}

void MeasureSearch(Report& report, maker::Maker& m, NullWindow& window) {
  // Three texts that most players meet and, tested before the club, a common
  // name that nobody has: no hit, so every player is tested to the end.
  const maker::SearchCriteria four{.FirstName = "o", .SecondName = "o", .CommonName = "#none#", .Club = "o"};
  const auto first = ShareMeeting(m, four.FirstName, [&](const auto& p) { return m.FirstNames()[p.FirstNameIndex]; });
  const auto second =
      ShareMeeting(m, four.SecondName, [&](const auto& p) { return m.SecondNames()[p.SecondNameIndex]; });
  const auto club = ShareMeeting(m, four.Club, [&](const auto& p) {
    const auto& name = m.Clubs()[static_cast<std::size_t>(p.ClubIndex)].ClubName;
    return std::string_view(name.data(), name.size());
  });
  const double players = m.PlayerMax() + 1.0;
  window.criteria = four;
  const double full = MedianSearch(m, 0);
  report.Checked("search: four criteria, no hit, full scan", Text("%.2f ms", Milliseconds(full)),
                 Text("%.1f ns/player", full * 1e9 / players), "<= 50 ns/player", full * 1e9 / players <= 50);
  report.Figure("  players meeting first/second/club \"o\"",
                Text("%.0f/%.0f/%.0f %%", first * 100, second * 100, club * 100), Text("of %.0f", players));

  window.criteria = {};
  const double empty = MedianSearch(m, static_cast<std::int16_t>(kHitLimit));
  report.Figure(Text("search: all boxes empty, limit %d", kHitLimit), Text("%.2f ms", Milliseconds(empty)),
                Text("%.0f ns/hit", empty * 1e9 / kHitLimit));
}

// The first club whose slots 0 to 50 all hold a player.
std::int32_t FullClub(const maker::Maker& m) {
  for (std::int32_t c = 0; c < m.NoTeamIndex(); ++c) {
    const auto& slots = m.Clubs()[static_cast<std::size_t>(c)].SquadSlots;
    if (std::all_of(slots.begin(), slots.begin() + gamedata::kSquadSlotsUsed,
                    [&](std::int32_t s) { return s >= 0 && s <= m.PlayerMax(); })) {
      return c;
    }
  }
  Fail("the game has no full club");
}

void MeasureSquad(Report& report, maker::Maker& m, std::int32_t fullClub) {
  std::vector<double> times;
  for (int run = 0; run < kSquadRuns; ++run) {
    times.push_back(SecondsFor([&] {
      for (int call = 0; call < kSquadCallsPerRun; ++call) {
        Require(m.ShowSquad(fullClub).result == CommandResult::Done, "squad");
      }
    }));
    Require(m.FoundCount() == static_cast<std::int16_t>(gamedata::kSquadSlotsUsed), "rows of a full squad");
  }
  report.Figure("squad: display of a full club (51 rows)", Text("%.2f us", Median(times) * 1e6 / kSquadCallsPerRun));
}

// Clubs other than `except` and "no club" with a free slot among 0 to 50: one
// for each player of the full squad to move to.
std::vector<std::int32_t> Destinations(const maker::Maker& m, std::int32_t except) {
  std::vector<std::int32_t> clubs;
  for (std::int32_t c = 0; c < m.NoTeamIndex() && clubs.size() < gamedata::kSquadSlotsUsed; ++c) {
    const auto& slots = m.Clubs()[static_cast<std::size_t>(c)].SquadSlots;
    const auto used = slots.begin() + gamedata::kSquadSlotsUsed;
    if (c != except && std::find(slots.begin(), used, gamedata::kEmptySlot) != used) clubs.push_back(c);
  }
  Require(clubs.size() == gamedata::kSquadSlotsUsed, "enough clubs with a free slot");
  return clubs;
}

// Each player of the full club moves to a club of his own; the last run's
// patch stays in the work folder for Apply. Answers the transfers made.
std::vector<gamedata::PatchHeader> MeasureWrite(Report& report, const Game& game, std::int32_t fullClub) {
  NullWindow window;
  std::vector<double> times;
  std::vector<gamedata::PatchHeader> transfers;
  for (int run = 0; run < kWriteRuns; ++run) {
    auto m = LoadMaker(window, game);
    const auto destinations = Destinations(*m, fullClub);
    Require(m->ShowSquad(fullClub).result == CommandResult::Done, "squad");
    times.push_back(SecondsFor([&] {
      for (std::int32_t row = 0; row < static_cast<std::int32_t>(destinations.size()); ++row) {
        Require(m->AddTransfer(row, destinations[static_cast<std::size_t>(row)]).result == CommandResult::Done,
                "transfer");
      }
      Require(m->WritePatchFile(game.work, kPatchName).result == CommandResult::Done, "patch written");
    }));
    transfers.assign(m->Transfers().begin(), m->Transfers().begin() + m->TransferCount());
  }
  report.Figure("write: 51 transfers, then the patch file", Text("%.2f ms", Milliseconds(Median(times))),
                "flushed to disk");
  return transfers;
}

void MeasureApply(Report& report, const Game& game, const std::vector<gamedata::PatchHeader>& transfers) {
  int messages = 0, moved = 0;
  const applier::PatchRunOptions options{.files = filekit::DiskFileSystem(),
                                         .onEntry = [&](const applier::EntryReport& entry) {
                                           moved += entry.fate == applier::EntryFate::Moved;
                                           messages += entry.message ? 1 : 0;
                                         }};
  std::vector<double> floor, apply;
  for (int run = 0; run < kApplyRuns; ++run) {
    Require(CopyAppliedFiles(game.folder, game.work));
    floor.push_back(SecondsFor([&] { Require(TouchPatchRecords(game.work, transfers)); }));
    Require(CopyAppliedFiles(game.folder, game.work));
    messages = moved = 0;
    apply.push_back(SecondsFor([&] {
      const auto result = applier::CarryOutPatchFile(gamedata::JoinPath(game.work, kPatchName), game.work, options);
      messages += result.message ? 1 : 0;
      Require(result.outcome == applier::PatchOutcome::Completed, "patch carried out");
    }));
    Require(messages == 0 && moved == static_cast<int>(transfers.size()), "every entry moves its player");
  }
  const double floorTime = Median(floor), applyTime = Median(apply);
  report.Figure(Text("apply floor: %zu record reads and writes", 6 * transfers.size()),
                Text("%.2f ms", Milliseconds(floorTime)), "two files flushed");
  report.Checked(Text("apply: %zu-entry patch, every player moved", transfers.size()),
                 Text("%.2f ms", Milliseconds(applyTime)), Text("%.2f x floor", applyTime / floorTime), "<= 3 x floor",
                 applyTime <= 3 * floorTime);
}

// The times of a patch's runs, plain and with its undo record, and of the
// undo of each run with its record; and the flushes to disk of each kind of run.
struct RecordedTimes {
  std::vector<double> plain, recorded, undo;
  int plainFlushes = 0, recordedFlushes = 0, undoFlushes = 0;
};

// A plain run and a run with its undo record, each on a fresh copy of the
// files, then the undo of the second; all through a FlushCounter in `mode`.
// Every run finds an undo folder with no record in it.
void TimeRecordedOnce(const Game& game, const std::string& patch, std::size_t entries, FlushMode mode,
                      RecordedTimes& times) {
  auto& disk = filekit::DiskFileSystem();
  std::size_t moved = 0;
  int messages = 0;
  const auto count = [&](const applier::EntryReport& entry) { moved += entry.fate == applier::EntryFate::Moved; };
  const gamedata::ShowMessage show = [&](const gamedata::Message&) { ++messages; };

  Require(CopyAppliedFiles(game.folder, game.work));
  FlushCounter plain(disk, mode);
  times.plain.push_back(SecondsFor([&] {
    Require(applier::CarryOutPatchFile(patch, game.work, {.files = plain, .onEntry = count}).outcome ==
                applier::PatchOutcome::Completed,
            "plain apply");
  }));
  times.plainFlushes = plain.Flushes();
  Require(moved == entries, "every entry of the plain apply moves its player");

  Require(CopyAppliedFiles(game.folder, game.work));
  Require(ClearUndoRecords(game.work));
  moved = 0;
  FlushCounter recorded(disk, mode);
  times.recorded.push_back(SecondsFor([&] {
    Require(applier::Game(recorded, game.work).Apply(patch, show, count).outcome == applier::PatchOutcome::Completed,
            "apply with its undo record");
  }));
  times.recordedFlushes = recorded.Flushes();
  Require(moved == entries && messages == 0, "every entry of the apply with its undo record moves its player");

  FlushCounter undone(disk, mode);
  times.undo.push_back(SecondsFor([&] {
    const undorecord::UndoResult undo = applier::Game(undone, game.work).Undo(show);
    if (undo.message) show(*undo.message);
    Require(undo.outcome == undorecord::UndoOutcome::Undone, "undo");
  }));
  times.undoFlushes = undone.Flushes();
  Require(messages == 1, "one message: the undo's");
}

// The apply with its undo record against the plain apply (applier's
// CarryOutPatchFile), and the undo of that run: as measured, flushes waited
// for, and their CPU part, the same runs with the flushes only counted. The
// two ways are taken in turns, so that a change in the machine's load touches
// both alike. `cpuLimit`: the most the CPU part may take, in plain applies;
// `undoChecked`: whether the undo is held to at most 2 x the apply with its
// record; `sameFlushesAs`: a flush count that the run's must equal, if any.
// Answers the run's flush count.
int MeasureRecordedApply(Report& report, const Game& game, const char* patchName, std::size_t entries, double cpuLimit,
                         bool undoChecked, std::optional<int> sameFlushesAs) {
  const std::string patch = gamedata::JoinPath(game.work, patchName);
  RecordedTimes disk, cpu;
  for (int run = 0; run < kApplyRuns; ++run) {
    TimeRecordedOnce(game, patch, entries, FlushMode::Wait, disk);
    TimeRecordedOnce(game, patch, entries, FlushMode::CountOnly, cpu);
  }
  Require(cpu.recordedFlushes == disk.recordedFlushes && cpu.undoFlushes == disk.undoFlushes,
          "the same flushes counted both ways");
  const double plain = Median(disk.plain), recorded = Median(disk.recorded), undo = Median(disk.undo);
  const double cpuPlain = Median(cpu.plain), cpuRecorded = Median(cpu.recorded), cpuUndo = Median(cpu.undo);

  report.Figure(Text("apply with undo record: %zu entries", entries), Text("%.2f ms", Milliseconds(recorded)),
                Text("%.2f x apply (%.2f ms)", recorded / plain, Milliseconds(plain)));
  report.Checked("  CPU part: flushes counted, not waited for", Text("%.2f ms", Milliseconds(cpuRecorded)),
                 Text("%.2f x apply (%.2f ms)", cpuRecorded / cpuPlain, Milliseconds(cpuPlain)),
                 Text("<= %.1f x apply", cpuLimit), cpuRecorded <= cpuLimit * cpuPlain);
  const std::string flushes = Text("%d", disk.recordedFlushes);
  const std::string others = Text("apply alone %d, undo %d", disk.plainFlushes, disk.undoFlushes);
  if (sameFlushesAs) {
    report.Checked("  flushes to disk in that run", flushes, others, Text("= %d, as for fewer entries", *sameFlushesAs),
                   disk.recordedFlushes == *sameFlushesAs);
  } else {
    report.Figure("  flushes to disk in that run", flushes, others);
  }
  const std::string undoRatio = Text("%.2f x that apply", undo / recorded);
  if (undoChecked) {
    report.Checked("undo: that run taken back", Text("%.2f ms", Milliseconds(undo)), undoRatio, "<= 2 x that apply",
                   undo <= 2 * recorded);
  } else {
    report.Figure("undo: that run taken back", Text("%.2f ms", Milliseconds(undo)), undoRatio);
  }
  report.Figure("  CPU part: flushes counted, not waited for", Text("%.2f ms", Milliseconds(cpuUndo)),
                Text("%.2f x that apply's", cpuUndo / cpuRecorded));
  return disk.recordedFlushes;
}

void MeasureMemory(Report& report, const Game& game) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_load_only";
  const auto peak = PeakResidentBytesOf(program.string(), {game.folder});
  if (!peak) Fail(program.string() + " did not load the game");
  report.Checked("memory: peak resident, load-only process", Text("%.1f MiB", Mebibytes(*peak)),
                 Text("files %.1f MiB", Mebibytes(game.bytes)), "<= files + 8 MiB",
                 *peak <= game.bytes + kMemoryAllowance);
}

int Run(const std::string& folder) {
  Game game{folder + "/game", folder + "/work", {}, 0};
  const auto options = BenchGameOptions();
  std::printf("Writing the benchmark game to %s ...\n", game.folder.c_str());
  std::fflush(stdout);
  auto written = demogame::WriteDemoGame(filekit::DiskFileSystem(), game.folder, options);
  if (!written) Fail(written.error().Describe());
  game.paths = GameFilePaths(game.folder);
  game.bytes = TotalFileBytes(game.paths);
  Require(game.bytes > 0, "the game's files have a size");

  Report report;
  report.Heading(
      Text("Game: %d staff records (end marker after %d players), %d clubs, %d names per file; "
           "five files of %.1f MiB. Warm page cache; each time is the median of several runs.",
           written->staffRecords, written->players, written->clubs, written->namesPerFile, Mebibytes(game.bytes)));
  report.Heading("Rosterwright");
  MeasureLoad(report, game);
  NullWindow window;
  auto m = LoadMaker(window, game);
  MeasureSearch(report, *m, window);
  const std::int32_t fullClub = FullClub(*m);
  MeasureSquad(report, *m, fullClub);
  m.reset();
  Require(CopyAppliedFiles(game.folder, game.work));  // the folder the patch is written to
  const auto transfers = MeasureWrite(report, game, fullClub);
  report.Heading("Rosterstamp");
  MeasureApply(report, game, transfers);
  const int flushes = MeasureRecordedApply(report, game, kPatchName, transfers.size(), 1.5, false, std::nullopt);
  auto spread = WriteSpreadPatch(game.folder, gamedata::JoinPath(game.work, kSpreadPatchName), kSpreadPatchEntries);
  if (!spread) Fail(spread.error().Describe());
  MeasureRecordedApply(report, game, kSpreadPatchName, spread->size(), 1.2, true, flushes);
  report.Heading("Memory");
  MeasureMemory(report, game);
  return report.AllMet() ? 0 : 1;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: roster_bench EMPTY_FOLDER\n");
    return 64;
  }
  return bench::Run(argv[1]);
}
