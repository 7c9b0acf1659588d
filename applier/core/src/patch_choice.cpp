#include "applier/patch_choice.h"

#include <utility>

#include "applier/journaled_run.h"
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

bool PatchChoice::Apply(const gamedata::ShowMessage& showMessage) const {
  if (!canApply_) return false;
  const PatchRunResult run = CarryOutJournaledPatch(gamedata::JoinPath(folder_, chosen_), folder_, showMessage,
                                                    {.onEntry = [&](const EntryReport& report) {
                                                      if (report.message) showMessage(*report.message);
                                                    }});
  if (run.message) showMessage(*run.message);
  return run.outcome == PatchOutcome::VersionRejected;
}

}  // namespace applier
