#pragma once
// One game, as every program that changes it sees it: its files (the disk, or
// a double in tests) and its folder, the one that holds data/. Every change
// goes under an undo record, so a crash cannot tear it and it can be undone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "applier/patch_run.h"
#include "filekit/file_system.h"
#include "gamedata/message.h"
#include "undorecord/recovery.h"
#include "undorecord/run_history.h"
#include "undorecord/undo.h"

namespace applier {

class Game {
 public:
  Game(filekit::FileSystem& files, std::string folder);

  const std::string& Folder() const { return folder_; }

  // Puts back an interrupted patch run (or undo), taking the game's lock for
  // as long as it takes; a game without undo records is left as it is.
  undorecord::Recovery Recover();
  // Rosterstamp's start: Recover, and say what it did or why it could not.
  void StartUp(const gamedata::ShowMessage& showMessage);
  // Carries the patch file at `patchPath` out on the game's files under an
  // undo record. `notices` hears, when it happens, that an interrupted run was
  // put back first; each entry's report goes to `onEntry`.
  PatchRunResult Apply(const std::string& patchPath, const gamedata::ShowMessage& notices,
                       const EntryListener& onEntry);
  // The same run on in-memory copies of the game's files: it tells what each
  // entry would do and changes no file.
  PatchRunResult Check(const std::string& patchPath, const EntryListener& onEntry);
  // Takes back the newest patch run not yet undone; with `expectedRun`, only
  // when that run is still the one (see undorecord::UndoNewestRun).
  undorecord::UndoResult Undo(const gamedata::ShowMessage& notices,
                              std::optional<std::uint32_t> expectedRun = std::nullopt);
  // The run Undo would take back now, or what it would say instead.
  undorecord::RunToUndo NextUndo();
  // The runs its undo records tell of, newest first.
  filekit::Result<std::vector<undorecord::RunHistoryEntry>> History();

 private:
  filekit::FileSystem& files_;
  std::string folder_;
};

}  // namespace applier
