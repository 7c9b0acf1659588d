#include "maker/load_game.h"

#include <memory>
#include <tuple>

#include "database_loader.h"
#include "gamedata/game_files.h"
#include "player_loader.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_messages.h"

namespace maker {
namespace {

// The maker never changes the game's files, so it cannot put back a patch run
// that was interrupted; it loads nothing until Rosterstamp or rosterpatch has.
filekit::Status RefuseUnfinishedRun(filekit::FileSystem& files, const std::string& gameFolder) {
  const undorecord::UnfinishedRun unfinished = undorecord::FindUnfinishedRun(files, gameFolder);
  switch (unfinished.kind) {
    case undorecord::UnfinishedRun::Kind::Interrupted:
      return filekit::FileError{
          unfinished.file.path,
          "records a patch run that was interrupted: " + unfinished.record.run.patchName +
              "\nThe game's files may be torn. Starting Rosterstamp in the game's folder, or running "
              "\"rosterpatch recover\" there, puts them back as they were before that run."};
    case undorecord::UnfinishedRun::Kind::Damaged:
      return filekit::FileError{
          unfinished.damage.path,
          unfinished.damage.problem + "\n" + std::string(undorecord::UnreadableRecordAdvice(unfinished.damage)),
          unfinished.damage.kind};
    case undorecord::UnfinishedRun::Kind::None: break;
  }
  return filekit::Ok();
}

// A shared hold on the lock that a patch run keeps for its whole run, so that
// no run changes the game's files while they are read. A run makes the undo
// folder and the lock file before it changes anything, and neither goes away
// again: without them no run has ever held the game, and there is no lock to
// take (an empty hold).
filekit::Result<std::unique_ptr<filekit::FileLock>> ShareRunLock(filekit::FileSystem& files,
                                                                 const std::string& gameFolder) {
  if (!files.IsFolder(undorecord::UndoFolderPath(gameFolder))) return std::unique_ptr<filekit::FileLock>();
  auto held = files.ShareLock(undorecord::LockFilePath(gameFolder));
  if (!held && held.error().kind == filekit::FileErrorKind::Missing) return std::unique_ptr<filekit::FileLock>();
  return held;
}

filekit::Result<Database> ReadGame(filekit::FileSystem& files, const std::string& gameFolder,
                                   const LoadProgress& progress) {
  auto open = [&](std::string_view name) {
    return files.Open(gamedata::DataFilePath(gameFolder, name), filekit::OpenMode::Read);
  };
  Database db;
  {
    // All three name files are opened first and stay open until the three are read.
    auto first = open(gamedata::kFirstNamesFile);
    if (!first) return first.error();
    auto second = open(gamedata::kSecondNamesFile);
    if (!second) return second.error();
    auto common = open(gamedata::kCommonNamesFile);
    if (!common) return common.error();
    const std::tuple<std::string_view, filekit::RandomAccessFile&, std::int32_t, NameTable&> tables[] = {
        {"LOADING FIRST NAMES", **first, 2, db.FirstNames},
        {"LOADING SECOND NAMES", **second, 0, db.SecondNames},
        {"LOADING COMMON NAMES", **common, 0, db.CommonNames}};
    for (const auto& [status, file, firstLoaded, table] : tables) {
      progress.onStep(status);
      auto loaded = LoadNameTable(file, firstLoaded);
      if (!loaded) return loaded.error();
      table = std::move(*loaded);
    }
  }
  progress.onStep("LOADING CLUBS...");
  {
    auto clubs = open(gamedata::kClubFile);
    if (!clubs) return clubs.error();
    if (auto loaded = LoadClubs(**clubs, db, progress.onClubRow); !loaded) return loaded.error();
  }
  auto staff = open(gamedata::kStaffFile);
  if (!staff) return staff.error();
  progress.onStep("LOADING PLAYERS...");
  if (auto loaded = LoadPlayers(**staff, db); !loaded) return loaded.error();
  return db;
}

}  // namespace

filekit::Result<Database> LoadGame(filekit::FileSystem& files, const std::string& gameFolder,
                                   const LoadProgress& progress) {
  const std::string dataFolder = gamedata::JoinPath(gameFolder, gamedata::kDataFolder);
  if (!files.IsFolder(dataFolder)) return filekit::FileError{dataFolder, "the game's data folder does not exist"};
  auto held = ShareRunLock(files, gameFolder);
  if (!held) return held.error();
  if (auto torn = RefuseUnfinishedRun(files, gameFolder); !torn) return torn.error();
  auto loaded = ReadGame(files, gameFolder, progress);
  if (loaded && !*held) {
    // Read with no lock to hold: the first run ever may have begun meanwhile.
    // It made the lock file before changing anything, so the lock file tells.
    if (auto now = ShareRunLock(files, gameFolder); !now || *now) {
      return filekit::FileError{undorecord::LockFilePath(gameFolder),
                                "was made by a patch run that began while the game was being read",
                                filekit::FileErrorKind::Busy};
    }
  }
  return loaded;
}

std::string LoadFailedText(const std::string& gameFolder, const filekit::FileError& error) {
  return "The game could not be loaded from " + gameFolder + "\n" + error.Describe();
}

std::string GameInUseText(const std::string& gameFolder) {
  return "A patch run is changing the game's files in " + gameFolder + " right now.\nTry again when it has ended.";
}

}  // namespace maker
