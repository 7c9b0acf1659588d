/*
 * Keeps the patch folder and the chosen patch between menu actions. Apply does nothing until
 * Select has been called, and Load clears the choice.
 */
#include "applier/patch_choice.h"

#include <utility>

#include "applier/game.h"
#include "gamedata/game_files.h"

namespace applier {

void PatchChoice::Load(std::string folder) {
  folder_ = std::move(folder);
  chosen_.clear();
  canApply_ = false;
}

void PatchChoice::Select(std::string patchName) {
  chosen_ = std::move(patchName);
  canApply_ = true;
}

bool PatchChoice::Apply(filekit::FileSystem& files, const gamedata::ShowMessage& showMessage) const {
  if (!canApply_) return false;
  const PatchRunResult run =
      Game(files, folder_).Apply(gamedata::JoinPath(folder_, chosen_), showMessage, [&](const EntryReport& report) {
        if (report.message) showMessage(*report.message);
      });
  if (run.message) showMessage(*run.message);
  // True only when the run was refused for its version; every other outcome, success included,
  // gives false.
  return run.outcome == PatchOutcome::VersionRejected;
}

}  // namespace applier
