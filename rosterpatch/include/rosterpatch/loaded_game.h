#pragma once
// The start-up that every command that opens a game shares: the folder of
// --game (the current folder when not given), an interrupted patch run there
// put back, and the database loaded as Rosterwright loads it. What stops it is
// told on the error stream, the same way for every command.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "consolekit/declared_option.h"
#include "maker/database.h"

namespace rosterpatch {

inline constexpr std::string_view kGameHelp =
    "the game's folder, the one that holds data/ (the current folder when not given)";

// --game DIR, into the command's `game`.
template <class Options>
consolekit::DeclaredOption<Options> GameOption(std::string_view help = kGameHelp) {
  return consolekit::Valued("--game", "DIR", "a folder", help, &Options::game);
}

std::string GameFolder(const std::optional<std::string>& game);

// Before a command reads the game: an interrupted patch run there is put back,
// and said so on `err`. False, after saying why, when the game's files cannot
// be read safely (a damaged undo record, a run going on, a failed roll-back).
bool RecoverGame(const std::string& gameFolder, std::ostream& err);

// The database, once recovered; when it cannot be loaded, tells why on `err`
// and answers nothing.
std::optional<maker::Database> LoadGame(const std::string& gameFolder, std::ostream& err);

}  // namespace rosterpatch
