#include "applier/game_folder.h"

#include "gamedata/game_files.h"

namespace applier {

bool HoldsGame(const std::string& folder, filekit::FileSystem& files) {
  return files.IsFolder(gamedata::JoinPath(folder, gamedata::kDataFolder));
}

gamedata::Message NoGameMessage(const std::string& folder) {
  return {folder + " holds no data folder.\nChoose the game's folder, the one that holds data.", "No Game Found",
          gamedata::MessageIcon::Exclamation};
}

std::optional<std::string> AskForGameFolder(const std::string& askFirstFrom, const GameFolderChooser& choose,
                                            const gamedata::ShowMessage& showMessage, filekit::FileSystem& files) {
  std::string folder = askFirstFrom;
  for (;;) {
    folder = choose(folder);
    if (folder.empty()) return std::nullopt;
    if (HoldsGame(folder, files)) return folder;
    showMessage(NoGameMessage(folder));
  }
}

}  // namespace applier
