/*
 * Gives one game folder a single handle for its patch operations. Apply goes through a recorded
 * run that keeps an undo record. Check runs the same patch over an overlay file system, so the
 * game's files stay as they were. Undo, history and recovery go through undorecord with the same
 * file system and folder.
 */
#include "applier/game.h"

#include <utility>

#include "carry_out_patch.h"
#include "filekit/overlay_file_system.h"
#include "recorded_run.h"

namespace applier {

// The file system is held by reference and must outlive the Game.
Game::Game(filekit::FileSystem& files, std::string folder) : files_(files), folder_(std::move(folder)) {}

undorecord::Recovery Game::Recover() { return undorecord::RecoverInterruptedRun(files_, folder_); }

void Game::StartUp(const gamedata::ShowMessage& showMessage) {
  const undorecord::Recovery recovery = Recover();
  // A message is shown only when recovery produced one; an ordinary start stays silent.
  if (recovery.message) showMessage(*recovery.message);
}

PatchRunResult Game::Apply(const std::string& patchPath, const gamedata::ShowMessage& notices,
                           const EntryListener& onEntry) {
  return CarryOutRecordedPatch(files_, patchPath, folder_, notices, onEntry);
}

PatchRunResult Game::Check(const std::string& patchPath, const EntryListener& onEntry) {
  // The overlay lives only for this call, so everything the check wrote is dropped on return.
  filekit::OverlayFileSystem copies(files_);
  return CarryOutPatchFile(patchPath, folder_, {.files = copies, .onEntry = onEntry});
}

undorecord::UndoResult Game::Undo(const gamedata::ShowMessage& notices, std::optional<std::uint32_t> expectedRun) {
  return undorecord::UndoNewestRun(files_, folder_, notices, expectedRun);
}

undorecord::RunToUndo Game::NextUndo() { return undorecord::NewestRunToUndo(files_, folder_); }

filekit::Result<std::vector<undorecord::RunHistoryEntry>> Game::History() {
  return undorecord::ReadRunHistory(files_, folder_);
}

}  // namespace applier
