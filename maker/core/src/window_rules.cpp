/*
 * Holds rules on the window's side: a load loop that keeps asking for a game folder, and the texts
 * for captions, transfer counts and the question asked before unwritten transfers are dropped.
 */
#include "maker/window_rules.h"

namespace maker {

bool LoadGameAskingForFolder(Maker& maker, const std::string& programFolder, const std::string& askFirstFrom,
                             const GameFolderChooser& choose, const gamedata::ShowMessage& show,
                             const RetryQuestion& askRetry) {
  std::string gameFolder = programFolder;
  std::string askFrom = askFirstFrom;  // not the program's folder, which may be a system folder
  for (;;) {
    auto answer = maker.LoadDatabase(gameFolder);
    switch (answer.result) {
      case CommandResult::Done:
      case CommandResult::Refused: return true;  // refused: loaded, or loading, already
      case CommandResult::GameInUse:
        // When the game is in use, the same folder is tried again if the user agrees; otherwise
        // loading gives up.
        if (!askRetry(*answer.message)) return false;
        break;
      case CommandResult::Failed:
        if (answer.message) show(*answer.message);
        gameFolder = choose(askFrom);
        if (gameFolder.empty()) return false;
        // Each later choice starts from the folder last picked, and an empty choice means cancel.
        askFrom = gameFolder;
        break;
    }
  }
}

std::string TeamsCaption(std::string_view optionCaption) {
  const std::size_t blank = optionCaption.find(' ');
  // Keeps the first blank, so "Display Squad" gives "Display "; a caption without a blank comes
  // back whole.
  return std::string(blank == std::string_view::npos ? optionCaption : optionCaption.substr(0, blank + 1));
}

std::optional<gamedata::Message> DropTransfersQuestion(int unwritten) {
  if (unwritten <= 0) return std::nullopt;
  const std::string count = unwritten == 1 ? "1 transfer is" : std::to_string(unwritten) + " transfers are";
  return gamedata::Message{count + " not in a patch file yet. Close Rosterwright and drop them?",
                           "Transfers Not Written", gamedata::MessageIcon::Exclamation};
}

std::string TransferCountText(int count) { return std::to_string(count) + (count == 1 ? " transfer" : " transfers"); }

}  // namespace maker
