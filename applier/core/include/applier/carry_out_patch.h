#pragma once
// Carries a patch file out, in place, on the game's club.dat and staff.dat.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "applier/entry_plan.h"
#include "filekit/disk_file_system.h"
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

struct PatchRunOptions {
  // Where the files are opened: the disk, an in-memory overlay for a dry run,
  // or a test double.
  filekit::FileSystem& files = filekit::DiskFileSystem();
  // Told about each entry once it has been handled, before the next one is read.
  std::function<void(const EntryReport&)> onEntry;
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

// The applier's Apply: the patch `patchName` in `folder`, on folder/data/club.dat
// and folder/data/staff.dat.
PatchRunResult CarryOutPatch(const std::string& folder, const std::string& patchName,
                             const PatchRunOptions& options = {});

// The same run for a patch file that may lie anywhere.
PatchRunResult CarryOutPatchFile(const std::string& patchPath, const std::string& gameFolder,
                                 const PatchRunOptions& options = {});

// The same run for a patch already read into memory; `patchPath` names it in messages.
PatchRunResult CarryOutPatchBytes(const std::string& patchPath, std::vector<gamedata::Byte> patch,
                                  const std::string& gameFolder, const PatchRunOptions& options = {});

}  // namespace applier
