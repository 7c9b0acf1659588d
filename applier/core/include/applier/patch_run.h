#pragma once
// What a patch run tells: how each entry fared and how the run ended.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "applier/entry_plan.h"
#include "filekit/result.h"
#include "gamedata/message.h"
#include "gamedata/patch_format.h"

namespace applier {

enum class PatchOutcome {
  Completed,        // the whole patch was consumed; refused entries showed their messages
  VersionRejected,  // an entry of another version was met and reported: the program is to end
  NotStarted,       // a missing, unwritable or damaged file; nothing was changed
  StoppedByFile,    // a read or write failed part-way; the message says how far the run got
};

// What became of one entry, for callers that list the run entry by entry.
struct EntryReport {
  std::int64_t number = 0;  // 1 for the first entry of the file
  gamedata::PatchHeader header;
  std::int32_t recordStaffId = 0;  // StaffId of the record the entry carries
  EntryFate fate = EntryFate::Moved;
  int oldSlot = -1;  // for a Moved entry: the slot cleared in the old club, -1 if he had none
  int newSlot = -1;  // for a Moved entry: the slot filled in the new club
  // What the user is to be shown for this entry, when it was not carried out
  // and says why (an entry the new club already lists passes over silently).
  std::optional<gamedata::Message> message;
};

// How the run ended, with the message of the run itself (it could not start,
// a file stopped it, or the written records could not be saved) if any. The
// entries' own messages came in their reports.
struct PatchRunResult {
  PatchOutcome outcome = PatchOutcome::Completed;
  std::optional<gamedata::Message> message;
  // NotStarted, StoppedByFile: the file error behind it.
  std::optional<filekit::FileError> fileError;
};

// Told about each entry once it has been handled, before the next one is read.
using EntryListener = std::function<void(const EntryReport&)>;

}  // namespace applier
