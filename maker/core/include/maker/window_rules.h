#pragma once
// What both of Rosterwright's windows (Qt and the Windows API) decide alike,
// so that neither writes the rule again.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/message.h"
#include "maker/maker.h"

namespace maker {

// Asks the user for the game's folder, starting at `from`; an empty answer
// means the user cancelled.
using GameFolderChooser = std::function<std::string(const std::string& from)>;

// Asks `question` in a modal box with Retry and Cancel buttons; true when the
// user chose Retry.
using RetryQuestion = std::function<bool(const gamedata::Message& question)>;

// Form_Activate's load: from the program's folder first; when that fails
// (`show` shows why), from the folder the user chooses, asked again after each
// failure, first from `askFirstFrom` and then from the last choice. While a
// patch run holds the game, `askRetry` asks whether to load the same folder
// again once the run has ended. False when the user cancelled either: the
// program is to end.
bool LoadGameAskingForFolder(Maker& maker, const std::string& programFolder, const std::string& askFirstFrom,
                             const GameFolderChooser& choose, const gamedata::ShowMessage& show,
                             const RetryQuestion& askRetry);

// cmdTeams's caption for an option's caption: up to and including its first
// blank ("Display " or "Transfer ").
std::string TeamsCaption(std::string_view optionCaption);

// What closing the window asks (Yes closes it) while `unwritten` transfers
// are in no patch file yet; nothing when there are none to lose.
std::optional<gamedata::Message> DropTransfersQuestion(int unwritten);

// The caption under Make Patch: "1 transfer", "3 transfers".
std::string TransferCountText(int count);

}  // namespace maker
