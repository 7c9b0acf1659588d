#pragma once
// The patch run itself, with no undo record: it carries a patch file out, in
// place, on the club.dat and staff.dat that `files` holds. Inside the applier
// it is the dry run that tells a recorded run what to write; it changes a real
// game only under an undo record (applier/game.h).

#include <string>
#include <vector>

#include "applier/patch_run.h"
#include "filekit/file_system.h"

namespace applier {

struct PatchRunOptions {
  // Where the files are opened: an in-memory overlay for a dry run, the disk,
  // or a test double.
  filekit::FileSystem& files;
  EntryListener onEntry;
};

// The patch file at `patchPath`, on gameFolder/data/club.dat and gameFolder/data/staff.dat.
PatchRunResult CarryOutPatchFile(const std::string& patchPath, const std::string& gameFolder,
                                 const PatchRunOptions& options);
// The same run for a patch already read into memory; `patchPath` names it in messages.
PatchRunResult CarryOutPatchBytes(const std::string& patchPath, std::vector<gamedata::Byte> patch,
                                  const std::string& gameFolder, const PatchRunOptions& options);

}  // namespace applier
