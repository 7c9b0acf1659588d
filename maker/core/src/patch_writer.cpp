#include "makercore/patch_writer.h"

#include <array>
#include <filesystem>

#include "gamedata/game_files.h"

namespace maker {
namespace {

// The new patch is written beside the old one under this suffix and renamed
// over it only when complete, so a failed write never loses the old patch.
constexpr std::string_view kPartialSuffix = ".partial";

// The same file by a path with links and "..", when both exist; else by its
// written form made plain.
std::filesystem::path PlainPath(const std::string& path) {
  std::error_code ignored;
  const auto canonical = std::filesystem::weakly_canonical(path, ignored);
  return ignored ? std::filesystem::path(path).lexically_normal() : canonical;
}

bool IsGameFile(const std::string& gameFolder, const std::string& path) {
  constexpr std::array<std::string_view, 5> kGameFiles = {gamedata::kFirstNamesFile, gamedata::kSecondNamesFile,
                                                          gamedata::kCommonNamesFile, gamedata::kClubFile,
                                                          gamedata::kStaffFile};
  const auto target = PlainPath(path);
  for (const auto name : kGameFiles) {
    if (PlainPath(gamedata::DataFilePath(gameFolder, name)) == target) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> WritePatch(gamedata::FileSystem& files, const std::string& gameFolder,
                                      const std::string& path, std::span<const gamedata::PatchHeader> transfers,
                                      const Database& db) {
  if (files.IsFolder(path)) return "it is a folder, not a file";
  // Renaming the new patch over a game file would destroy that file.
  if (IsGameFile(gameFolder, path)) return "it is one of the game's own files, which Rosterwright never changes";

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
