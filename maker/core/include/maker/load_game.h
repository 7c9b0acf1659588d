#pragma once
// Loads the game's database from gameFolder/data/, with no window: the maker's
// window and the command line both load through it.

#include <functional>
#include <string>
#include <string_view>

#include "filekit/file_system.h"
#include "maker/database.h"

namespace maker {

// What the load tells as it goes.
struct LoadProgress {
  // A step begins: "LOADING FIRST NAMES" to "LOADING PLAYERS...".
  std::function<void(std::string_view status)> onStep = [](std::string_view) {};
  // A club row's text, row after row from club 0 (Windows-1252).
  std::function<void(std::string_view text)> onClubRow = [](std::string_view) {};
};

// The whole database, or the file that could not be used and why. It reads
// under a shared hold on the lock that a patch run keeps for its whole run.
// While a run holds it (or when the first run began during the load) the load
// fails with FileErrorKind::Busy, which no other failure has, having read none
// of the game's files in the first case; it may be tried again once the run
// has ended.
filekit::Result<Database> LoadGame(filekit::FileSystem& files, const std::string& gameFolder,
                                   const LoadProgress& progress = {});

// The message of a load that failed, with its title.
inline constexpr std::string_view kLoadFailedTitle = "Game Not Loaded";
std::string LoadFailedText(const std::string& gameFolder, const filekit::FileError& error);

// The question of a load that a patch run holds off (Busy), with its title.
inline constexpr std::string_view kGameInUseTitle = "Game In Use";
std::string GameInUseText(const std::string& gameFolder);

}  // namespace maker
