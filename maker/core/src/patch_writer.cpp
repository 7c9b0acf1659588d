#include "makercore/patch_writer.h"

#include <algorithm>
#include <array>

#include "gamedata/game_files.h"

namespace maker {
namespace {

// The new patch is written beside the old one under this suffix and renamed
// over it only when complete, so a failed write never loses the old patch.
constexpr std::string_view kPartialSuffix = ".partial";

bool IsGameFile(gamedata::FileSystem& files, const std::string& gameFolder, const std::string& path) {
  constexpr std::array<std::string_view, 5> kGameFiles = {gamedata::kFirstNamesFile, gamedata::kSecondNamesFile,
                                                          gamedata::kCommonNamesFile, gamedata::kClubFile,
                                                          gamedata::kStaffFile};
  return std::any_of(kGameFiles.begin(), kGameFiles.end(), [&](std::string_view name) {
    return files.SameFile(path, gamedata::DataFilePath(gameFolder, name));
  });
}

}  // namespace

std::optional<std::string> WritePatch(gamedata::FileSystem& files, const std::string& gameFolder,
                                      const std::string& path, std::span<const gamedata::PatchHeader> transfers,
                                      const Database& db) {
  if (files.IsFolder(path)) return "it is a folder, not a file";
  // Renaming the new patch over a game file would destroy that file.
  if (IsGameFile(files, gameFolder, path)) return "it is one of the game's own files, which Rosterwright never changes";

  const std::string partial = path + std::string(kPartialSuffix);
  auto write = [&]() -> gamedata::Status {
    auto file = files.Open(partial, gamedata::OpenMode::CreateTruncate);
    if (!file) return file.error();
    std::int64_t position = 0;
    for (const auto& header : transfers) {
      const auto& record = db.Players[static_cast<std::size_t>(header.StaffIndex)];
      if (auto s = gamedata::WritePatchEntry(**file, position, header, record); !s) return s;
    }
    return (*file)->Flush();
  };
  auto written = write();
  if (written) written = files.Rename(partial, path);
  if (!written) {
    (void)files.Remove(partial);  // whatever was begun goes; the old patch stays
    return written.error().Describe();
  }
  return std::nullopt;
}

std::string PatchNotWrittenText(const std::string& path, std::string_view reason) {
  return "The patch file " + path + " could not be written:\n" + std::string(reason);
}

}  // namespace maker
