/*
 * Builds a game folder on disk with a run history for tests. WriteHistoryGame writes the game and
 * its patch, keeps the club and staff bytes as they stood, and only when `withRuns` is set adds
 * the history through WriteRunHistory. That history is an interrupted run 1 rolled back, Patch.rsp
 * carried out, then Other.rsp carried out and undone as run 3, and any outcome other than the
 * expected one throws std::runtime_error. GameBytes joins the club file and then the staff file
 * into one buffer for comparing.
 */
#include "appliertest/run_history_fixture.h"

#include <stdexcept>

#include "applier/game.h"
#include "appliertest/patch_fixture.h"
#include "filekit/disk_file_system.h"
#include "gamedata/game_files.h"

namespace appliertest {
namespace {

// Messages and entry reports are dropped; only the outcome is checked, so setup fails loudly
// instead of leaving a half-built history.
void ApplyRecorded(applier::Game& game, const std::string& patch) {
  const auto run = game.Apply(
      gamedata::JoinPath(game.Folder(), patch), [](const gamedata::Message&) {}, [](const applier::EntryReport&) {});
  if (run.outcome != applier::PatchOutcome::Completed) throw std::runtime_error(patch + " not carried out");
}

}  // namespace

void WriteRunHistory(const std::string& gameFolder) {
  applier::Game game(filekit::DiskFileSystem(), gameFolder);
  WriteInterruptedRun(gameFolder);
  // The interrupted record written just before must be rolled back by Recover before runs 2 and 3
  // are added on top of it.
  if (game.Recover().kind != undorecord::Recovery::Kind::RolledBack) throw std::runtime_error("run 1 not rolled back");
  ApplyRecorded(game, "Patch.rsp");
  // Player 3 is all that Patch.rsp leaves in club 0.
  testsupport::WriteBytes(gamedata::JoinPath(gameFolder, "Other.rsp"), PatchBytes({Entry(3, 0, 2)}));
  ApplyRecorded(game, "Other.rsp");
  if (game.Undo([](const gamedata::Message&) {}).outcome != undorecord::UndoOutcome::Undone) {
    throw std::runtime_error("run 3 not undone");
  }
}

// The bytes are read after the game and patch are written but before any run, so they show the
// game as the history found it.
Bytes WriteHistoryGame(const std::string& gameFolder, bool withRuns) {
  WriteGameWithPatch(gameFolder);
  Bytes before = GameBytes(gameFolder);
  if (withRuns) WriteRunHistory(gameFolder);
  return before;
}

Bytes GameBytes(const std::string& gameFolder) {
  // Club bytes come first and staff bytes after, so two results compare equal only if both files
  // match.
  Bytes all = testsupport::ReadBytes(gamedata::DataFilePath(gameFolder, gamedata::kClubFile));
  const Bytes staff = testsupport::ReadBytes(gamedata::DataFilePath(gameFolder, gamedata::kStaffFile));
  all.insert(all.end(), staff.begin(), staff.end());
  return all;
}

}  // namespace appliertest
