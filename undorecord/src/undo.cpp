/*
 * Undoes the newest completed apply run by writing and carrying out an undo run of its own.
 * UndoNewestRun takes the game lock through HoldGame, which first recovers any interrupted run,
 * then reads the run history and picks the target with PickRun. It refuses when the caller's
 * expected run differs, and CheckRun confirms that every record still holds what the run wrote.
 * Only then does WriteUndo begin the undo record, carry it out and prune. NewestRunToUndo and
 * RunToUndoIn pick the same target without the lock, so the user can be asked first.
 */
#include "undorecord/undo.h"

#include <vector>

#include "undorecord/game_records.h"
#include "undorecord/recovery.h"
#include "undorecord/run_history.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_messages.h"
#include "undorecord/undo_record_store.h"

namespace undorecord {
namespace {

using gamedata::Message;

// Use Refusal only for refusals made before anything is written, because it adds the note that
// nothing was changed.
Message Refusal(const std::string& text) {
  return {text + "\nNothing was changed.", "Undo Refused", gamedata::MessageIcon::Exclamation};
}

UndoResult Refused(Message message) { return {UndoOutcome::Refused, std::move(message)}; }

UndoResult NothingToUndo(const std::string& why) {
  return {UndoOutcome::NothingToUndo,
          Message{"No patch run to undo: " + why, "Nothing To Undo", gamedata::MessageIcon::Information}};
}

UndoResult NoUndoRecords() { return NothingToUndo("this game has no undo records."); }

// The newest run after `target` that completed and changed `record`, if one did.
const RecordedRun* LaterRunThatChanged(const std::vector<RunHistoryEntry>& history, const UndoRecord& target,
                                       const SavedRecord& record) {
  // The history is newest first, so the first match is the newest later run. Damaged entries and
  // runs that did not complete are skipped, and a saved record whose after equals its before
  // counts as not changed by that run.
  for (const RunHistoryEntry& entry : history) {
    if (!entry.record || entry.record->run.sequence <= target.run.sequence) continue;
    if (entry.record->state != RecordState::Completed) continue;
    for (const SavedRecord& later : entry.record->records) {
      // Records are matched by file and index together, because a club record and a staff record
      // can share an index.
      if (later.file == record.file && later.index == record.index && later.after != later.before) {
        return &entry.record->run;
      }
    }
  }
  return nullptr;
}

// Why `record` of the undone run no longer holds what that run wrote.
Message ChangedSinceMessage(const std::vector<RunHistoryEntry>& history, const UndoRecord& target,
                            const SavedRecord& record) {
  const RecordedRun* later = LaterRunThatChanged(history, target, record);
  // When no later completed run in the history changed the record, the change is put on another
  // program.
  const std::string since =
      later ? DescribeRun(*later) + " changed it since" : "a program other than Rosterstamp changed it since";
  return Refusal("Cannot undo " + DescribeRun(target.run) + ": " + RecordName(record) +
                 " no longer holds what that run wrote; " + since + ", and undoing would lose that change.");
}

// expectedRun is the sequence the user was asked about; newest is the run picked now under the
// lock.
Message NotTheAskedRunMessage(std::uint32_t expectedRun, const UndoRecord& newest) {
  return Refusal("Cannot undo run " + std::to_string(expectedRun) +
                 ": another program changed the patch runs while the question was open, and the newest run not "
                 "undone is now " +
                 DescribeRun(newest.run) + ". Choose Undo Last Run again to be asked about that run.");
}

Message UndoneMessage(const UndoRecord& target) {
  int clubs = 0, staff = 0;
  // Each saved record counts as a club record or a staff record; every file other than Club counts
  // as staff.
  for (const SavedRecord& record : target.records) ++(record.file == GameFile::Club ? clubs : staff);
  return {"Undid " + DescribeRun(target.run) + ", which carried out " + std::to_string(target.carriedOut) + " of " +
              std::to_string(target.run.patchEntries) + " entries: restored " + std::to_string(clubs) +
              " club records and " + std::to_string(staff) + " staff records as they were before it.",
          "Patch Run Undone", gamedata::MessageIcon::Information};
}

Message UndoStoppedMessage(const RecordedRun& target, const filekit::FileError& error, bool putBack) {
  // putBack says whether the store already put the files back. If it did not, the message leaves
  // them to the recovery at the next start.
  return {"The undo of " + DescribeRun(target) + " stopped:\n" + error.Describe() +
              (putBack ? "\nThe game's files are as they were before the undo."
                       : "\nThe game's files could not be put back at once. The next start of Rosterstamp or "
                         "rosterpatch sets them right; \"rosterpatch history\" then says whether the undo counts."),
          "Undo Stopped", gamedata::MessageIcon::Exclamation};
}

// Step 1: the run to undo, the newest completed patch run not undone yet. A
// damaged record on the way refuses the undo, since it may be that run's.
struct Picked {
  const UndoRecord* target = nullptr;
  std::optional<UndoResult> otherwise;
};

// Walks newest first, and the first damaged entry refuses at once. Undo runs, runs that did not
// complete and apply runs already undone are passed over. Example: the history [undo 5 of run 4,
// apply 4, apply 3] gives apply 3, because run 4 has undoneBy 5.
Picked PickRun(const std::vector<RunHistoryEntry>& history) {
  for (const RunHistoryEntry& entry : history) {
    if (!entry.record) return {nullptr, Refused(DamagedRecordMessage(entry.damage))};
    const UndoRecord& record = *entry.record;
    if (record.run.kind == RunKind::Apply && record.state == RecordState::Completed && entry.undoneBy == 0) {
      return {&record, std::nullopt};
    }
  }
  return {nullptr, NothingToUndo("every run kept in the undo records is undone already.")};
}

// Step 2: every record of that run still holds what the run left there, so
// undoing it loses no later change. The refusal, if not.
std::optional<UndoResult> CheckRun(GameRecords& game, const std::string& path,
                                   const std::vector<RunHistoryEntry>& history, const UndoRecord& target) {
  // CheckHeld on the target's own record file comes first. After that, each saved record is read
  // from the game as it is now and compared with the after bytes the run left.
  if (auto held = game.CheckHeld(path, target); !held) return Refused(DamagedRecordMessage(held.error()));
  for (const SavedRecord& record : target.records) {
    auto now = game.Read(record.file, record.index);
    if (!now) return Refused(Refusal("Cannot undo " + DescribeRun(target.run) + ":\n" + now.error().Describe()));
    // Any difference refuses the undo, and ChangedSinceMessage then searches the history for the
    // run that made the change.
    if (*now != record.after) return Refused(ChangedSinceMessage(history, target, record));
  }
  return std::nullopt;
}

// The undo as a run of its own: it finds what the run left and is to leave
// what the run found.
UndoRecord UndoRecordOf(const UndoRecord& target, std::uint32_t sequence) {
  UndoRecord undo;
  // Copying the whole run keeps the patch name, length, checksum and entry count, so the undo
  // describes the same patch; kind, undoes, time and sequence are then made its own.
  undo.run = target.run;
  undo.run.kind = RunKind::Undo;
  undo.run.undoes = target.run.sequence;
  undo.run.time = Now();
  undo.run.sequence = sequence;
  for (const SavedRecord& record : target.records) {
    // The roles swap: the undo expects to find the target's after bytes and plans to write the
    // target's before bytes. after is left empty.
    undo.records.push_back(
        {.file = record.file, .index = record.index, .before = record.after, .planned = record.before, .after = {}});
  }
  return undo;
}

// Step 3: the undo's record written, then its records; a failure once the
// record is on disk is rolled back at once by the store, or left for the next start.
UndoResult WriteUndo(UndoRecordStore& store, GameRecords& game, const UndoRecord& target) {
  auto sequence = store.NextSequence();
  // When NextSequence fails, the undo is still built with sequence 0, but the sequence error then
  // stands in for Begin, so nothing is written and the undo is refused.
  UndoRecord undo = UndoRecordOf(target, sequence ? *sequence : 0);
  filekit::Status begun = sequence ? store.Begin(undo) : filekit::Status(sequence.error());
  if (!begun) {
    return Refused(Refusal("Cannot undo " + DescribeRun(target.run) +
                           ": the undo record for this undo could not be written:\n" + begun.error().Describe()));
  }
  // From here on the undo record is on disk, so a failure is reported as stopped rather than
  // refused, because the game's files may already have changed.
  const Carried carried = store.CarryOut(game, undo);
  if (!carried.status) {
    return {UndoOutcome::StoppedByFile, UndoStoppedMessage(target.run, carried.status.error(), carried.putBack)};
  }
  // Prune runs only after the carry-out succeeds.
  store.Prune();
  return {UndoOutcome::Undone, UndoneMessage(target)};
}

}  // namespace

RunToUndo NewestRunToUndo(filekit::FileSystem& files, const std::string& gameFolder) {
  // A game with no undo folder has no records, which is reported as nothing to undo rather than as
  // damage.
  if (!files.IsFolder(UndoFolderPath(gameFolder))) return {std::nullopt, NoUndoRecords()};
  auto history = ReadRunHistory(files, gameFolder);
  if (!history) return {std::nullopt, Refused(DamagedRecordMessage(history.error()))};
  return RunToUndoIn(*history);
}

RunToUndo RunToUndoIn(const std::vector<RunHistoryEntry>& history) {
  const Picked picked = PickRun(history);
  // When there is no target, otherwise holds PickRun's refusal or its nothing-to-undo result.
  if (!picked.target) return {std::nullopt, picked.otherwise};
  return {*picked.target, std::nullopt};
}

UndoResult UndoNewestRun(filekit::FileSystem& files, const std::string& gameFolder,
                         const gamedata::ShowMessage& notices, std::optional<std::uint32_t> expectedRun) {
  if (!files.IsFolder(UndoFolderPath(gameFolder))) return NoUndoRecords();
  // HoldGame takes the lock and recovers first, so the history read below cannot show a half-done
  // run.
  const GameHold hold = HoldGame(files, gameFolder, notices);
  if (!hold.lock) return {UndoOutcome::Refused, hold.refusal};
  // Putting back an interrupted run is the undo the user asked for: the run
  // before it stays.
  if (hold.rolledBack) return {UndoOutcome::InterruptedRunPutBack, std::nullopt};

  auto history = ReadRunHistory(files, gameFolder);
  if (!history) return Refused(DamagedRecordMessage(history.error()));
  const Picked picked = PickRun(*history);
  if (!picked.target) return *picked.otherwise;
  const UndoRecord& target = *picked.target;
  // The runs may have changed between asking the user and undoing. The undo is refused rather than
  // undoing a run the user did not choose.
  if (expectedRun && target.run.sequence != *expectedRun) return Refused(NotTheAskedRunMessage(*expectedRun, target));

  auto game = GameRecords::Open(files, gameFolder);
  if (!game) return Refused(Refusal("Cannot undo " + DescribeRun(target.run) + ":\n" + game.error().Describe()));
  UndoRecordStore store(files, gameFolder);
  // The target's record path, from store.PathOf, is the one CheckRun passes to CheckHeld.
  if (auto refused = CheckRun(*game, store.PathOf(target.run.sequence), *history, target)) return *refused;
  return WriteUndo(store, *game, target);
}

}  // namespace undorecord
