#pragma once
// A patch run that a crash cannot tear and that can be undone. Before its first
// record write the run knows, from a dry run, every record it will write, and
// saves their bytes to an undo record in the game's undo folder; then it writes
// the records, saves the game's files, and marks the undo record complete with
// the bytes it left. The run holds the game's lock from start to end, and puts
// back an interrupted earlier run before it begins. Its entries' reports and
// its outcome are those of CarryOutPatch; a run that could not begin because of
// its undo record (another run holds the game, the record cannot be written)
// says so in its own message. `notices` tells, when they happen, that an
// interrupted run was put back first, or that the record of this one could
// not be marked complete.

#include <string>

#include "applier/carry_out_patch.h"

namespace applier {

PatchRunResult CarryOutJournaledPatch(const std::string& patchPath, const std::string& gameFolder,
                                      const gamedata::ShowMessage& notices, const PatchRunOptions& options = {});

}  // namespace applier
