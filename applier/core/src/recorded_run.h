#pragma once
// A patch run that a crash cannot tear and that can be undone. The patch is
// read once; a dry run on those bytes tells every record the run will write
// and what each will hold, and both are saved to an undo record in the game's
// undo folder before the first write; then each saved record gets its planned
// bytes, once, the game's files are saved and the undo record is marked
// complete. Any failure after the undo record is on disk puts the run back at
// once (StoppedByFile). The run holds the game's lock from start to end, and
// puts back an interrupted earlier run before it begins. Its entries' reports
// and its outcome are those of the plain run; a run that could not begin
// because of its undo record (another run holds the game, the folder cannot
// be written, the record cannot be written) says so in its own message.
// `notices` tells, when it happens, that an interrupted run was put back first.

#include <string>

#include "applier/patch_run.h"
#include "filekit/file_system.h"

namespace applier {

PatchRunResult CarryOutRecordedPatch(filekit::FileSystem& files, const std::string& patchPath,
                                     const std::string& gameFolder, const gamedata::ShowMessage& notices,
                                     const EntryListener& onEntry);

}  // namespace applier
