// undo, history and recover: the undo records that every patch run leaves in
// the game's rosterstamp-undo folder.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "applier/game.h"
#include "applier/run_history_rows.h"
#include "filekit/disk_file_system.h"
#include "rosterpatch/command.h"
#include "rosterpatch/commands.h"
#include "rosterpatch/entry_lines.h"
#include "rosterpatch/loaded_game.h"
#include "rosterpatch/table.h"
#include "undorecord/undo_record_messages.h"

namespace rosterpatch {
namespace {

// undo and recover: the game only.
struct GameOptions {
  // The game folder, passed to GameFolder whether it is given or not.
  std::optional<std::string> game;
};

// History's options: tsv selects PrintTable's tab-separated layout in place of aligned columns.
struct HistoryOptions {
  std::optional<std::string> game;
  bool tsv = false;
};

// Notices raised during the undo go to err as they arrive. The final message goes to out only when
// the outcome is Undone; for every other outcome, InterruptedRunPutBack included, it goes to err.
int Undo(const GameOptions& options, std::ostream& out, std::ostream& err) {
  const auto [outcome, message] =
      applier::Game(filekit::DiskFileSystem(), GameFolder(options.game)).Undo([&](const gamedata::Message& notice) {
        err << ErrorText(notice) << std::flush;
      });
  // What it did goes to standard output; refusals and faults to standard error.
  if (message && outcome == undorecord::UndoOutcome::Undone) {
    out << message->text << "\n";
  } else if (message) {
    err << ErrorText(*message) << std::flush;
  }
  // Putting back an interrupted run counts as success, like an undo, so both exit kAllCarriedOut.
  // Having nothing to undo and a refusal both exit kNothingDone.
  switch (outcome) {
    case undorecord::UndoOutcome::Undone:
    case undorecord::UndoOutcome::InterruptedRunPutBack: return kAllCarriedOut;
    case undorecord::UndoOutcome::NothingToUndo:
    case undorecord::UndoOutcome::Refused: return kNothingDone;
    case undorecord::UndoOutcome::StoppedByFile: return kStoppedByFile;
  }
  // Reached only for a value outside the listed enumerators, which is then treated as a file stop.
  return kStoppedByFile;
}

int History(const HistoryOptions& options, std::ostream& out, std::ostream& err) {
  const std::string folder = GameFolder(options.game);
  // An interrupted run is put back first, so the history that follows is read after that recovery.
  // On failure RecoverGame has already written its message.
  if (!RecoverGame(folder, err)) return kNothingDone;
  auto history = applier::Game(filekit::DiskFileSystem(), folder).History();
  if (!history) {
    err << ErrorText({history.error().Describe(), "History not shown", gamedata::MessageIcon::Exclamation});
    return kNothingDone;
  }
  std::vector<std::vector<std::string>> rows;
  // RunHistoryRows formats each run with UTC times. Its fields are moved into cells in the same
  // order as the headings passed to PrintTable below.
  for (applier::RunHistoryRow& row : applier::RunHistoryRows(*history, undorecord::UtcTime)) {
    rows.push_back({std::move(row.run), std::move(row.time), std::move(row.patchName), std::move(row.shaStart),
                    std::move(row.carriedOut), std::move(row.state)});
  }
  // The "run" and "carried out" columns are marked as numbers, so they are right-aligned; the
  // other columns are left-aligned.
  PrintTable(out,
             {{"run", true},
              {"time (UTC)", false},
              {"patch", false},
              {"sha-256", false},
              {"carried out", true},
              {"state", false}},
             rows, options.tsv);
  return kAllCarriedOut;
}

// Finding no interrupted run is reported on out and counts as success. When Clear() holds, the
// recovery's message is printed to out; otherwise any message goes to err and the command exits
// kNothingDone.
int Recover(const GameOptions& options, std::ostream& out, std::ostream& err) {
  const undorecord::Recovery recovery = applier::Game(filekit::DiskFileSystem(), GameFolder(options.game)).Recover();
  if (recovery.kind == undorecord::Recovery::Kind::Nothing) {
    out << "No interrupted patch run: nothing to put back.\n";
    return kAllCarriedOut;
  }
  if (recovery.Clear()) {
    // This line reads recovery.message with no check of its own, relying on Clear() having been
    // true.
    out << recovery.message->text << "\n";
    return kAllCarriedOut;
  }
  if (recovery.message) err << ErrorText(*recovery.message);
  return kNothingDone;
}

}  // namespace

// Built once and returned by reference. NothingToCheck is the usage check, since undo takes no
// operand.
const Command& UndoCommand() {
  static const CommandOf<GameOptions> command(
      {
          .name = "undo",
          .summary = "takes back the newest patch run not yet undone",
          .usage = {},
          .notes = {},
          .exits = {{kAllCarriedOut, "undone"},
                    {kNothingDone,
                     "nothing done (no run to undo, a record changed since, a damaged undo record, another run going "
                     "on)"},
                    {kStoppedByFile, "a file error stopped the undo, which the next start puts back"}},
          .examples = {"rosterpatch undo --game ~/game"},
          .description = "Takes back the newest patch run (of Rosterstamp or rosterpatch apply) not yet\n"
                         "undone: every record it changed gets back the bytes it held before, from the\n"
                         "run's undo record in the game's rosterstamp-undo folder. The undo is recorded\n"
                         "too, so a crash cannot tear it. It is refused, and nothing is written, when a\n"
                         "record no longer holds what that run wrote: undoing would lose a later change.\n"
                         "Run it again to undo the run before.\n",
      },
      {GameOption<GameOptions>()}, NothingToCheck<GameOptions>, Undo);
  return command;
}

// History alone among these commands takes --tsv; it exits kNothingDone when the recovery or the
// reading of the history fails.
const Command& HistoryCommand() {
  static const CommandOf<HistoryOptions> command(
      {
          .name = "history",
          .summary = "lists the patch runs kept for undo, newest first",
          .usage = {},
          .notes = {},
          .exits = {{kAllCarriedOut, "listed"}, {kNothingDone, "nothing listed"}},
          .examples = {"rosterpatch history --game ~/game"},
          .description = "Lists the patch runs kept in the game's rosterstamp-undo folder, newest first:\n"
                         "its number, when it began, the patch's name and the start of its SHA-256, the\n"
                         "entries carried out, and whether it was undone. The last 50 runs are kept.\n",
      },
      {GameOption<HistoryOptions>(), TsvOption<HistoryOptions>("tab-separated rows under a header, for scripts")},
      NothingToCheck<HistoryOptions>, History);
  return command;
}

// Recover shares GameOptions and the NothingToCheck usage check with undo.
const Command& RecoverCommand() {
  static const CommandOf<GameOptions> command(
      {
          .name = "recover",
          .summary = "puts back an interrupted patch run, and nothing else",
          .usage = {},
          .notes = {},
          .exits = {{kAllCarriedOut, "put back, or no interrupted run"},
                    {kNothingDone,
                     "it could not be put back (a damaged undo record, another run going on, a file error)"}},
          .examples = {"rosterpatch recover --game ~/game"},
          .description = "Puts back a patch run that was interrupted (a crash, a kill, a power cut)\n"
                         "as it found the game's files, from its undo record; does nothing else. Every\n"
                         "command that reads the game, and Rosterstamp when it starts, does the same.\n",
      },
      {GameOption<GameOptions>()}, NothingToCheck<GameOptions>, Recover);
  return command;
}

}  // namespace rosterpatch
