// undo, history and recover: the undo records that every patch run leaves in
// the game's rosterstamp-undo folder.

#include <CLI/CLI.hpp>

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

int Undo(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const auto [outcome, message] =
      applier::Game(filekit::DiskFileSystem(), GameFolder(arguments)).Undo([&](const gamedata::Message& notice) {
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

int History(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const std::string folder = GameFolder(arguments);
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
             rows, arguments.tsv);
  return kAllCarriedOut;
}

int Recover(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const undorecord::Recovery recovery = applier::Game(filekit::DiskFileSystem(), GameFolder(arguments)).Recover();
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

void DeclareGame(CLI::App& command, Arguments& arguments) { DeclareGameOption(command, arguments); }

void DeclareGameAndTsv(CLI::App& command, Arguments& arguments) {
  DeclareGameOption(command, arguments);
  DeclareTsvOption(command, arguments);
}

std::string NothingToCheck(Arguments&) { return ""; }

constexpr std::string_view kGameOptionHelp =
    "  --game DIR   the game's folder, the one that holds data/ (the current folder\n"
    "               when not given)\n";

}  // namespace

const Command& UndoCommand() {
  static const std::string help =
      "Takes back the newest patch run (of Rosterstamp or rosterpatch apply) not yet\n"
      "undone: every record it changed gets back the bytes it held before, from the\n"
      "run's undo record in the game's rosterstamp-undo folder. The undo is recorded\n"
      "too, so a crash cannot tear it. It is refused, and nothing is written, when a\n"
      "record no longer holds what that run wrote: undoing would lose a later change.\n"
      "Run it again to undo the run before.\n"
      "\n" +
      std::string(kGameOptionHelp) +
      "  -h, --help   shows this help\n"
      "\n"
      "Exit status: 0 undone; 3 nothing done (no run to undo, a record changed since,\n"
      "a damaged undo record, another run going on); 4 a file error stopped the undo,\n"
      "which the next start puts back; 64 wrong usage.\n"
      "\n"
      "Example:\n"
      "  rosterpatch undo --game ~/game\n";
  static const Command command{
      .name = "undo",
      .usage = "rosterpatch undo [--game DIR]",
      .summary = "takes back the newest patch run not yet undone",
      .help = help,
      .declare = DeclareGame,
      .check = NothingToCheck,
      .run = Undo,
  };
  return command;
}

const Command& HistoryCommand() {
  static const std::string help =
      "Lists the patch runs kept in the game's rosterstamp-undo folder, newest first:\n"
      "its number, when it began, the patch's name and the start of its SHA-256, the\n"
      "entries carried out, and whether it was undone. The last 50 runs are kept.\n"
      "\n" +
      std::string(kGameOptionHelp) +
      "  --tsv        tab-separated rows under a header, for scripts\n"
      "  -h, --help   shows this help\n"
      "\n"
      "Exit status: 0 listed; 3 nothing listed; 64 wrong usage.\n"
      "\n"
      "Example:\n"
      "  rosterpatch history --game ~/game\n";
  static const Command command{
      .name = "history",
      .usage = "rosterpatch history [--game DIR] [--tsv]",
      .summary = "lists the patch runs kept for undo, newest first",
      .help = help,
      .declare = DeclareGameAndTsv,
      .check = NothingToCheck,
      .run = History,
  };
  return command;
}

const Command& RecoverCommand() {
  static const std::string help =
      "Puts back a patch run that was interrupted (a crash, a kill, a power cut)\n"
      "as it found the game's files, from its undo record; does nothing else. Every\n"
      "command that reads the game, and Rosterstamp when it starts, does the same.\n"
      "\n" +
      std::string(kGameOptionHelp) +
      "  -h, --help   shows this help\n"
      "\n"
      "Exit status: 0 put back, or no interrupted run; 3 it could not be put back (a\n"
      "damaged undo record, another run going on, a file error); 64 wrong usage.\n"
      "\n"
      "Example:\n"
      "  rosterpatch recover --game ~/game\n";
  static const Command command{
      .name = "recover",
      .usage = "rosterpatch recover [--game DIR]",
      .summary = "puts back an interrupted patch run, and nothing else",
      .help = help,
      .declare = DeclareGame,
      .check = NothingToCheck,
      .run = Recover,
  };
  return command;
}

}  // namespace rosterpatch
