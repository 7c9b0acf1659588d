/*
 * Turns transfer headers into patch entries and writes them as one file. WritePatch pairs each
 * header with the staff record at its StaffIndex and hands the list to WritePatchEntries.
 * WritePatchEntries refuses a folder, or any of the five game data files in the given game
 * folders, before writing. The entries are written in order from offset 0 through ReplaceFile, and
 * a failure comes back as a FileError naming the path.
 */
#include "maker/patch_writer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "filekit/replace_file.h"
#include "gamedata/game_files.h"

namespace maker {
namespace {

// True when path is the same file as any of the five game data files in gameFolder as SameFile
// judges it, so a path written another way is caught too.
bool IsGameFile(filekit::FileSystem& files, const std::string& gameFolder, const std::string& path) {
  constexpr std::array<std::string_view, 5> kGameFiles = {gamedata::kFirstNamesFile, gamedata::kSecondNamesFile,
                                                          gamedata::kCommonNamesFile, gamedata::kClubFile,
                                                          gamedata::kStaffFile};
  return std::any_of(kGameFiles.begin(), kGameFiles.end(), [&](std::string_view name) {
    return files.SameFile(path, gamedata::DataFilePath(gameFolder, name));
  });
}

}  // namespace

filekit::Status WritePatch(filekit::FileSystem& files, const std::string& gameFolder, const std::string& path,
                           std::span<const gamedata::PatchHeader> transfers, const Database& db) {
  std::vector<gamedata::PatchEntry> entries;
  entries.reserve(transfers.size());
  // Each entry carries the player's record as it stands in db when the patch is written.
  for (const auto& header : transfers)
    entries.push_back({header, db.Players[static_cast<std::size_t>(header.StaffIndex)]});
  return WritePatchEntries(files, std::span(&gameFolder, 1), path, entries);
}

filekit::Status WritePatchEntries(filekit::FileSystem& files, std::span<const std::string> gameFolders,
                                  const std::string& path, std::span<const gamedata::PatchEntry> entries) {
  if (files.IsFolder(path))
    return filekit::FileError{path, "it is a folder, not a file", filekit::FileErrorKind::Other};
  // Renaming the new patch over a game file would destroy that file.
  for (const auto& gameFolder : gameFolders) {
    if (IsGameFile(files, gameFolder, path)) {
      return filekit::FileError{path, "it is one of the game's own files, which Rosterwright never changes",
                                filekit::FileErrorKind::Other};
    }
  }

  // A failed write never loses the old patch.
  auto written = filekit::ReplaceFile(files, path, [&](filekit::RandomAccessFile& file) -> filekit::Status {
    std::int64_t position = 0;
    // The first entry that fails ends the write and its status is returned, so ReplaceFile sees
    // the failure.
    for (const auto& entry : entries) {
      if (auto s = gamedata::WritePatchEntry(file, position, entry.Header, entry.Record); !s) return s;
    }
    return filekit::Ok();
  });
  // The error is rebuilt to name the patch path while keeping its original kind.
  if (!written) return filekit::FileError{path, written.error().Describe(), written.error().kind};
  return filekit::Ok();
}

std::string PatchNotWrittenText(const std::string& path, std::string_view reason) {
  return "The patch file " + path + " could not be written:\n" + std::string(reason);
}

}  // namespace maker
