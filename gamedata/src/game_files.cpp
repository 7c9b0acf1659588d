/*
 * Builds paths under a game folder by joining parts with '/'.
 */
#include "gamedata/game_files.h"

namespace gamedata {

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // The separator is added only to a non-empty folder that lacks one: "game" and "x.dat" give
  // "game/x.dat", while an empty folder gives "x.dat".
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

std::string DataFilePath(std::string_view gameFolder, std::string_view fileName) {
  return JoinPath(JoinPath(gameFolder, kDataFolder), fileName);
}

}  // namespace gamedata
