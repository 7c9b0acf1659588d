/*
 * Prepares a game folder for timed runs. CopyAppliedFiles puts fresh copies of the club and staff
 * data files into the target folder, and ClearUndoRecords empties the undo folder. Both stop at
 * the first failure and return it, leaving done what was already done.
 */
#include "game_copy.h"

#include <filesystem>

#include "filekit/disk_file_system.h"
#include "gamedata/game_files.h"
#include "undorecord/undo_folder.h"

namespace bench {

filekit::Status CopyAppliedFiles(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The data folder must exist first, because copy_file does not create parent folders.
  fs::create_directories(gamedata::JoinPath(to, gamedata::kDataFolder), error);
  if (error) return filekit::FileError{to, "cannot hold a data folder: " + error.message()};
  for (const auto name : {gamedata::kClubFile, gamedata::kStaffFile}) {
    const std::string target = gamedata::DataFilePath(to, name);
    fs::copy_file(gamedata::DataFilePath(from, name), target, fs::copy_options::overwrite_existing, error);
    if (error) return filekit::FileError{target, "cannot be copied: " + error.message()};
    // The copy is reopened read-write only so that it can be flushed.
    auto copy = filekit::DiskFileSystem().Open(target, filekit::OpenMode::ReadWrite);
    if (!copy) return copy.error();
    if (auto flushed = (*copy)->Flush(); !flushed) return flushed;
  }
  return filekit::Ok();
}

filekit::Status ClearUndoRecords(const std::string& gameFolder) {
  auto& disk = filekit::DiskFileSystem();
  // The folder is made before listing, so a game without one ends with an empty undo folder.
  if (auto made = disk.CreateFolder(undorecord::UndoFolderPath(gameFolder)); !made) return made;
  auto records = undorecord::ListUndoRecords(disk, gameFolder);
  if (!records) return records.error();
  for (const auto& record : *records) {
    if (auto removed = disk.Remove(record.path); !removed) return removed;
  }
  return filekit::Ok();
}

}  // namespace bench
