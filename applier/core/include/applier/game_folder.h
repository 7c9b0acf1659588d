#pragma once
// The game's folder is the one that holds its data folder. Rosterstamp lying
// there lists its own folder; one installed elsewhere asks the user for it.

#include <string>

#include "applier/patch_messages.h"
#include "filekit/disk_file_system.h"

namespace applier {

bool HoldsGame(const std::string& folder, filekit::FileSystem& files = filekit::DiskFileSystem());

// The user chose `folder` as the game's folder, but it holds no data folder.
gamedata::Message NoGameMessage(const std::string& folder);

}  // namespace applier
