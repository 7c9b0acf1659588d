#pragma once
// The game's folder is the one that holds its data folder. Rosterstamp lying
// there lists its own folder; one installed elsewhere asks the user for it.

#include <functional>
#include <optional>
#include <string>

#include "applier/patch_messages.h"
#include "filekit/file_system.h"

namespace applier {

bool HoldsGame(filekit::FileSystem& files, const std::string& folder);

// The user chose `folder` as the game's folder, but it holds no data folder.
gamedata::Message NoGameMessage(const std::string& folder);

// Asks the user for the game's folder, starting at `from`; an empty answer
// means the user cancelled.
using GameFolderChooser = std::function<std::string(const std::string& from)>;

// Asks until the user chooses a folder that holds the game (each other choice
// is told why it will not do, and asked again from there) or cancels: then
// nothing, and the program is to end.
std::optional<std::string> AskForGameFolder(filekit::FileSystem& files, const std::string& askFirstFrom,
                                            const GameFolderChooser& choose, const gamedata::ShowMessage& showMessage);

}  // namespace applier
