/*
 * Prepares and loads the game folder for the commands. The applier's Recover runs first, and the
 * load goes ahead only when it reports clear; any message or load failure goes to err as an error
 * text.
 */
#include "rosterpatch/loaded_game.h"

#include "applier/game.h"
#include "filekit/disk_file_system.h"
#include "maker/load_game.h"
#include "rosterpatch/entry_lines.h"

namespace rosterpatch {

// No --game means the current folder.
std::string GameFolder(const std::optional<std::string>& game) { return game.value_or("."); }

bool RecoverGame(const std::string& gameFolder, std::ostream& err) {
  const undorecord::Recovery recovery = applier::Game(filekit::DiskFileSystem(), gameFolder).Recover();
  // The message is shown whether or not the recovery left the game clear.
  if (recovery.message) err << ErrorText(*recovery.message) << std::flush;
  return recovery.Clear();
}

std::optional<maker::Database> LoadGame(const std::string& gameFolder, std::ostream& err) {
  if (!RecoverGame(gameFolder, err)) return std::nullopt;
  auto loaded = maker::LoadGame(filekit::DiskFileSystem(), gameFolder);
  if (!loaded) {
    err << ErrorText({maker::LoadFailedText(gameFolder, loaded.error()), std::string(maker::kLoadFailedTitle),
                      gamedata::MessageIcon::Exclamation});
    return std::nullopt;
  }
  return std::move(*loaded);
}

}  // namespace rosterpatch
