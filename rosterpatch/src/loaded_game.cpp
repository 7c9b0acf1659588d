#include "rosterpatch/loaded_game.h"

#include "filekit/disk_file_system.h"
#include "maker/load_game.h"
#include "rosterpatch/entry_lines.h"

namespace rosterpatch {

std::string GameFolder(const Arguments& arguments) { return arguments.game.value_or("."); }

std::optional<maker::Database> LoadGameOf(const Arguments& arguments, std::ostream& err) {
  const std::string folder = GameFolder(arguments);
  auto loaded = maker::LoadGame(filekit::DiskFileSystem(), folder);
  if (!loaded) {
    err << ErrorText({maker::LoadFailedText(folder, loaded.error()), std::string(maker::kLoadFailedTitle),
                      applier::MessageIcon::Exclamation});
    return std::nullopt;
  }
  return std::move(*loaded);
}

}  // namespace rosterpatch
