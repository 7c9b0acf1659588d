// undo, history and recover: the undo records that every patch run leaves in
// the game's rosterstamp-undo folder.

#include <optional>
#include <string>

#include "applier/game.h"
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
  std::optional<std::string> game;
};

struct HistoryOptions {
  std::optional<std::string> game;
  bool tsv = false;
};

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
  switch (outcome) {
    case undorecord::UndoOutcome::Undone:
    case undorecord::UndoOutcome::InterruptedRunPutBack: return kAllCarriedOut;
    case undorecord::UndoOutcome::NothingToUndo:
    case undorecord::UndoOutcome::Refused: return kNothingDone;
    case undorecord::UndoOutcome::StoppedByFile: return kStoppedByFile;
  }
  return kStoppedByFile;
}

std::string State(const undorecord::RunHistoryEntry& entry) {
  if (!entry.record) return "damaged: " + entry.damage.problem;
  const undorecord::UndoRecord& record = *entry.record;
  if (record.state == undorecord::RecordState::RolledBack) return "interrupted, rolled back";
  if (record.state == undorecord::RecordState::Begun) return "interrupted";
  if (record.run.kind == undorecord::RunKind::Undo) return "undo of run " + std::to_string(record.run.undoes);
  if (entry.undoneBy != 0) return "undone by run " + std::to_string(entry.undoneBy);
  return "applied";
}

int History(const HistoryOptions& options, std::ostream& out, std::ostream& err) {
  const std::string folder = GameFolder(options.game);
  if (!RecoverGame(folder, err)) return kNothingDone;
  auto history = applier::Game(filekit::DiskFileSystem(), folder).History();
  if (!history) {
    err << ErrorText({history.error().Describe(), "History not shown", gamedata::MessageIcon::Exclamation});
    return kNothingDone;
  }
  std::vector<std::vector<std::string>> rows;
  for (const undorecord::RunHistoryEntry& entry : *history) {
    if (!entry.record) {
      rows.push_back({std::to_string(entry.file.sequence), "", "", "", "", State(entry)});
      continue;
    }
    const undorecord::UndoRecord& record = *entry.record;
    const bool completedRun =
        record.run.kind == undorecord::RunKind::Apply && record.state == undorecord::RecordState::Completed;
    rows.push_back(
        {std::to_string(record.run.sequence), undorecord::UtcTime(record.run.time), record.run.patchName,
         gamedata::HexDigest(record.run.patchSha).substr(0, 12),
         completedRun ? std::to_string(record.carriedOut) + " of " + std::to_string(record.run.patchEntries) : "",
         State(entry)});
  }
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

int Recover(const GameOptions& options, std::ostream& out, std::ostream& err) {
  const undorecord::Recovery recovery = applier::Game(filekit::DiskFileSystem(), GameFolder(options.game)).Recover();
  if (recovery.kind == undorecord::Recovery::Kind::Nothing) {
    out << "No interrupted patch run: nothing to put back.\n";
    return kAllCarriedOut;
  }
  if (recovery.Clear()) {
    out << recovery.message->text << "\n";
    return kAllCarriedOut;
  }
  if (recovery.message) err << ErrorText(*recovery.message);
  return kNothingDone;
}

}  // namespace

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
