/*
 * Undoes the newest completed apply run that no completed undo has taken back. It first holds the
 * game through HoldGame, and if that puts back an interrupted run, that alone answers the request.
 * Otherwise it reads the history and picks the target. It checks that the target's record is held
 * and that every record the run wrote still holds its after bytes. Only then does it write a new
 * undo record that plans each record's before bytes, and carries it out on the recorded path. Each
 * way out shows one message and returns one UndoOutcome.
 */
#include "applier/undo_run.h"

#include <set>

#include "applier/journal_messages.h"
#include "applier/recovery.h"
#include "applier/run_history.h"
#include "journal_store.h"

namespace applier {
namespace {

using gamedata::Journal;
using gamedata::JournalRecord;

// Every refusal tells the user the game's files were left as they were, under the same title and
// icon.
gamedata::Message Refusal(const std::string& text) {
  return {text + "\nNothing was changed.", "Undo Refused", gamedata::MessageIcon::Exclamation};
}

// Why `record` of the undone run no longer holds what that run wrote: the
// newest later run that changed it, if one did.
gamedata::Message ChangedSinceMessage(const std::vector<RunHistoryEntry>& history, const Journal& target,
                                      const JournalRecord& record) {
  // The change is blamed on an outside program unless a later completed run wrote this same file
  // and index with after bytes different from its before bytes.
  std::string since = "a program other than Rosterstamp changed it since";
  for (const RunHistoryEntry& entry : history) {
    if (!entry.journal || entry.journal->run.sequence <= target.run.sequence) continue;
    if (entry.journal->state != gamedata::JournalState::Completed) continue;
    for (const JournalRecord& later : entry.journal->records) {
      if (later.file == record.file && later.index == record.index && later.after != later.before) {
        since = DescribeRun(entry.journal->run) + " changed it since";
        break;
      }
    }
    // The default text starts "a program", so a `since` that now starts "run" means a later run
    // was named, and the search over later entries ends.
    if (since.starts_with("run")) break;
  }
  return Refusal("Cannot undo " + DescribeRun(target.run) + ": " + RecordName(record) +
                 " no longer holds what that run wrote; " + since + ", and undoing would lose that change.");
}

gamedata::Message UndoneMessage(const Journal& target) {
  int clubs = 0, staff = 0;
  // Each record counts as a club record if its file is Club and as a staff record otherwise.
  // Records for club, club and staff give "2 club records and 1 staff records".
  for (const JournalRecord& record : target.records) ++(record.file == gamedata::GameFile::Club ? clubs : staff);
  return {"Undid " + DescribeRun(target.run) + ", which carried out " + std::to_string(target.carriedOut) + " of " +
              std::to_string(target.run.patchEntries) + " entries: restored " + std::to_string(clubs) +
              " club records and " + std::to_string(staff) + " staff records as they were before it.",
          "Patch Run Undone", gamedata::MessageIcon::Information};
}

}  // namespace

UndoOutcome UndoNewestRun(const std::string& gameFolder, const gamedata::ShowMessage& showMessage,
                          filekit::FileSystem& files) {
  const auto show = [&](const gamedata::Message& message) { showMessage(message); };
  // With no undo folder there is no record to undo, and the lock is not taken.
  if (!files.IsFolder(gamedata::UndoFolderPath(gameFolder))) {
    show({"No patch run to undo: this game has no undo records.", "Nothing To Undo",
          gamedata::MessageIcon::Information});
    return UndoOutcome::NothingToUndo;
  }
  // HoldGame takes the lock and puts back any interrupted run, sending its notice to showMessage.
  // A refusal comes back without a lock.
  const GameHold hold = HoldGame(files, gameFolder, showMessage);
  if (!hold.lock) {
    if (hold.refusal) show(*hold.refusal);
    return UndoOutcome::Refused;
  }
  // Putting back an interrupted run is the undo the user asked for: the run
  // before it stays.
  if (hold.rolledBack) return UndoOutcome::InterruptedRunPutBack;

  // The history is read after recovery, so it shows the runs as they stand under the lock.
  auto history = ReadRunHistory(files, gameFolder);
  if (!history) {
    show(DamagedJournalMessage(history.error()));
    return UndoOutcome::Refused;
  }
  const Journal* target = nullptr;
  // The target is the first completed apply run in history order that nothing undid. Undo runs and
  // interrupted runs are passed over. An unreadable record met before the target refuses the undo.
  for (const RunHistoryEntry& entry : *history) {
    if (!entry.journal) {
      show(DamagedJournalMessage({entry.file.path, entry.damage}));
      return UndoOutcome::Refused;
    }
    const Journal& journal = *entry.journal;
    if (journal.run.kind == gamedata::JournalKind::Apply && journal.state == gamedata::JournalState::Completed &&
        entry.undoneBy == 0) {
      target = &journal;
      break;
    }
  }
  if (!target) {
    show({"No patch run to undo: every run kept in the undo records is undone already.", "Nothing To Undo",
          gamedata::MessageIcon::Information});
    return UndoOutcome::NothingToUndo;
  }

  auto game = journal::GameRecords::Open(files, gameFolder);
  if (!game) {
    show(Refusal("Cannot undo " + DescribeRun(target->run) + ":\n" + game.error().Describe()));
    return UndoOutcome::Refused;
  }
  // The target is looked for under its placed path, built from its sequence.
  const std::string targetPath = gamedata::JournalPath(gameFolder, target->run.sequence);
  if (auto held = game->CheckHeld(targetPath, *target); !held) {
    show(DamagedJournalMessage(held.error()));
    return UndoOutcome::Refused;
  }
  // Every record the target wrote must still hold exactly its after bytes. The first one that does
  // not refuses the undo, and a later run is named when one can be found.
  for (const JournalRecord& record : target->records) {
    auto now = game->Read(record.file, record.index);
    if (!now) {
      show(Refusal("Cannot undo " + DescribeRun(target->run) + ":\n" + now.error().Describe()));
      return UndoOutcome::Refused;
    }
    if (*now != record.after) {
      show(ChangedSinceMessage(*history, *target, record));
      return UndoOutcome::Refused;
    }
  }

  // A failed NextSequence is carried into `begun`, so it is reported by the same message as a
  // record that could not be written.
  auto sequence = journal::NextSequence(files, gameFolder);
  Journal undo;
  // The undo copies the target's run details, such as patch name, hash and entry count. It takes
  // its own kind, target, time and sequence.
  undo.run = target->run;
  undo.run.kind = gamedata::JournalKind::Undo;
  undo.run.undoes = target->run.sequence;
  undo.run.time = journal::Now();
  if (sequence) undo.run.sequence = *sequence;
  // Before and after swap roles. What the target left is the undo's before, and what the target
  // found becomes the undo's planned bytes.
  for (const JournalRecord& record : target->records) {
    undo.records.push_back(
        {.file = record.file, .index = record.index, .before = record.after, .planned = record.before, .after = {}});
  }
  filekit::Status begun = sequence ? journal::Begin(files, gameFolder, undo) : filekit::Status(sequence.error());
  if (!begun) {
    show(JournalNotWrittenMessage(begun.error()));
    return UndoOutcome::Refused;
  }
  const std::string undoPath = gamedata::JournalPath(gameFolder, undo.run.sequence);
  // putBack tells whether a failed undo was rolled back at once. That chooses between the two
  // endings of the message.
  const journal::Carried carried = journal::CarryOutRecorded(files, undoPath, *game, undo);
  if (!carried.status) {
    show({"The undo of " + DescribeRun(target->run) + " stopped:\n" + carried.status.error().Describe() +
              (carried.putBack
                   ? "\nThe game's files are as they were before the undo."
                   : "\nThe game's files could not be put back at once. The next start of Rosterstamp or "
                     "rosterpatch sets them right; \"rosterpatch history\" then says whether the undo counts."),
          "Undo Stopped", gamedata::MessageIcon::Exclamation});
    return UndoOutcome::StoppedByFile;
  }
  // Records are pruned only after an undo that completed.
  journal::Prune(files, gameFolder);
  show(UndoneMessage(*target));
  return UndoOutcome::Undone;
}

}  // namespace applier
