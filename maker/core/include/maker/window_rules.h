#pragma once
// What both of Rosterwright's windows (Qt and the Windows API) decide alike,
// so that neither writes the rule again.

#include <functional>
#include <string>

#include "maker/maker.h"

namespace maker {

// Asks the user for the game's folder, starting at `from`; an empty answer
// means the user cancelled.
using GameFolderChooser = std::function<std::string(const std::string& from)>;

// Form_Activate's load: from the program's folder first; when that fails
// (`show` shows why), from the folder the user chooses, asked again after each
// failure, first from `askFirstFrom` and then from the last choice. False when
// the user cancelled: the program is to end.
bool LoadGameAskingForFolder(Maker& maker, const std::string& programFolder, const std::string& askFirstFrom,
                             const GameFolderChooser& choose, const gamedata::ShowMessage& show);

// The caption under Make Patch: "1 transfer", "3 transfers".
std::string TransferCountText(int count);

}  // namespace maker
