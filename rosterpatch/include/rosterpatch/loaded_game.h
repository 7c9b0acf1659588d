#pragma once
// The game of --game (the current folder when not given), loaded as
// Rosterwright loads it.

#include <optional>
#include <ostream>
#include <string>

#include "maker/database.h"
#include "rosterpatch/command_line.h"

namespace rosterpatch {

std::string GameFolder(const Arguments& arguments);

// Before a command reads the game: an interrupted patch run there is put back,
// and said so on `err`. False, after saying why, when the game's files cannot
// be read safely (a damaged undo record, a run going on, a failed roll-back).
bool RecoverGame(const std::string& gameFolder, std::ostream& err);

// The database; when it cannot be loaded, tells why on `err` and answers nothing.
std::optional<maker::Database> LoadGameOf(const Arguments& arguments, std::ostream& err);
std::optional<maker::Database> LoadGameFrom(const std::string& folder, std::ostream& err);

}  // namespace rosterpatch
