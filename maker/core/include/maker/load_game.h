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

// The whole database, or the file that could not be used and why.
filekit::Result<Database> LoadGame(filekit::FileSystem& files, const std::string& gameFolder,
                                   const LoadProgress& progress = {});

// The message of a load that failed, with its title.
inline constexpr std::string_view kLoadFailedTitle = "Game Not Loaded";
std::string LoadFailedText(const std::string& gameFolder, const filekit::FileError& error);

}  // namespace maker
