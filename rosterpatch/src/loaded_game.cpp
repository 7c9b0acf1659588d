#include "rosterpatch/loaded_game.h"

#include "applier/game.h"
#include "filekit/disk_file_system.h"
#include "maker/load_game.h"
#include "rosterpatch/entry_lines.h"

namespace rosterpatch {

std::string GameFolder(const Arguments& arguments) { return arguments.game.value_or("."); }

bool RecoverGame(const std::string& gameFolder, std::ostream& err) {
  const undorecord::Recovery recovery = applier::Game(filekit::DiskFileSystem(), gameFolder).Recover();
  if (recovery.message) err << ErrorText(*recovery.message) << std::flush;
  return recovery.Clear();
}

std::optional<maker::Database> LoadGameOf(const Arguments& arguments, std::ostream& err) {
  return LoadGameFrom(GameFolder(arguments), err);
}

std::optional<maker::Database> LoadGameFrom(const std::string& folder, std::ostream& err) {
  if (!RecoverGame(folder, err)) return std::nullopt;
  auto loaded = maker::LoadGame(filekit::DiskFileSystem(), folder);
  if (!loaded) {
    err << ErrorText({maker::LoadFailedText(folder, loaded.error()), std::string(maker::kLoadFailedTitle),
                      gamedata::MessageIcon::Exclamation});
    return std::nullopt;
  }
  return std::move(*loaded);
}

}  // namespace rosterpatch
