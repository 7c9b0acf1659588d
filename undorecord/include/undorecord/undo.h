#pragma once
// Takes back the newest patch run not yet undone, from its undo record. The
// undo is a run of its own: locked, recorded and saved to disk the same way,
// so a crash cannot tear it either.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filekit/file_system.h"
#include "gamedata/message.h"
#include "undorecord/run_history.h"
#include "undorecord/undo_record.h"

namespace undorecord {

enum class UndoOutcome {
  Undone,                 // every record the run changed holds again what it held before
  NothingToUndo,          // no run left to undo; nothing was written
  Refused,                // a record no longer holds what the run wrote, or a record is damaged; nothing was written
  StoppedByFile,          // a file error stopped the undo; an interrupted undo is taken back at the next start
  InterruptedRunPutBack,  // an interrupted run (or undo) was put back, which was all this call undid
};

struct UndoResult {
  UndoOutcome outcome = UndoOutcome::Undone;
  // What it did, or why not; none when putting back an interrupted run was all
  // it did, which `notices` was told.
  std::optional<gamedata::Message> message;
};

// The run UndoNewestRun would take back now, read without taking the lock; or,
// when there is none, what it would answer instead (nothing to undo, a
// damaged record in the way).
struct RunToUndo {
  std::optional<UndoRecord> record;
  std::optional<UndoResult> otherwise;
};
RunToUndo NewestRunToUndo(filekit::FileSystem& files, const std::string& gameFolder);
// The same, picked from the runs ReadRunHistory read (newest first).
RunToUndo RunToUndoIn(const std::vector<RunHistoryEntry>& history);

// `notices` hears, when it happens, that an interrupted run was put back first.
// With `expectedRun`, the run the user was asked about, the undo is refused
// when the newest run not undone is another one by the time the lock is held:
// another program may have applied or undone a run while the question was open.
UndoResult UndoNewestRun(filekit::FileSystem& files, const std::string& gameFolder,
                         const gamedata::ShowMessage& notices, std::optional<std::uint32_t> expectedRun = std::nullopt);

}  // namespace undorecord
