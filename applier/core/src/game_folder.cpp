/*
 * Recognises a game folder by its data subfolder, and keeps asking the user for one until they
 * pick a game folder or cancel.
 */
#include "applier/game_folder.h"

#include "gamedata/game_files.h"

namespace applier {

bool HoldsGame(filekit::FileSystem& files, const std::string& folder) {
  return files.IsFolder(gamedata::JoinPath(folder, gamedata::kDataFolder));
}

gamedata::Message NoGameMessage(const std::string& folder) {
  return {folder + " holds no data folder.\nChoose the game's folder, the one that holds data.", "No Game Found",
          gamedata::MessageIcon::Exclamation};
}

std::optional<std::string> AskForGameFolder(filekit::FileSystem& files, const std::string& askFirstFrom,
                                            const GameFolderChooser& choose, const gamedata::ShowMessage& showMessage) {
  std::string folder = askFirstFrom;
  for (;;) {
    // Each ask starts from the last folder picked, so after a wrong pick the chooser opens where
    // the user left off.
    folder = choose(folder);
    // An empty answer means the chooser was cancelled.
    if (folder.empty()) return std::nullopt;
    if (HoldsGame(files, folder)) return folder;
    showMessage(NoGameMessage(folder));
  }
}

}  // namespace applier
