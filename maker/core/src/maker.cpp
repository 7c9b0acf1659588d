#include "maker/maker.h"

#include <tuple>

#include "busy_scope.h"
#include "database_loader.h"
#include "gamedata/game_files.h"

namespace maker {
namespace {

using gamedata::FileError;
using gamedata::Status;

constexpr std::string_view kLoadFailedTitle = "Game Not Loaded";

}  // namespace

Maker::Maker(MakerWindow& window, gamedata::FileSystem& files) : window_(window), files_(files) {}

CommandResult Maker::LoadDatabase(const std::string& gameFolder) {
  if (loaded_ || busy_) return CommandResult::Refused;
  BusyScope busy(busy_);
  window_.ShowFolder(gameFolder);
  window_.ProcessEvents();
  window_.SetBusyPointer(true);
  window_.SetStatusColour(StatusColour::Red);
  window_.ProcessEvents();

  Database db;
  const Status status = LoadSteps(gameFolder, db);
  window_.SetBusyPointer(false);
  if (!status) {
    // Nothing of a failed load stays, the club rows already added included.
    window_.ClearClubRows();
    window_.ShowMessage("The game could not be loaded from " + gameFolder + "\n" + status.error().Describe(),
                        kLoadFailedTitle, MessageIcon::Exclamation);
    return CommandResult::Failed;
  }
  window_.SetStatusColour(StatusColour::Blue);
  db_ = std::move(db);
  gameFolder_ = gameFolder;
  loaded_ = true;
  return CommandResult::Done;
}

Status Maker::LoadSteps(const std::string& gameFolder, Database& db) {
  const std::string dataFolder = gamedata::JoinPath(gameFolder, gamedata::kDataFolder);
  if (!files_.IsFolder(dataFolder)) return FileError{dataFolder, "the game's data folder does not exist"};
  auto open = [&](std::string_view name) {
    return files_.Open(gamedata::DataFilePath(gameFolder, name), gamedata::OpenMode::Read);
  };
  auto showStep = [this](std::string_view status) {
    window_.SetStatusText(status);
    window_.ProcessEvents();
  };
  {
    // All three name files are opened first and stay open until the three are read.
    auto first = open(gamedata::kFirstNamesFile);
    if (!first) return first.error();
    auto second = open(gamedata::kSecondNamesFile);
    if (!second) return second.error();
    auto common = open(gamedata::kCommonNamesFile);
    if (!common) return common.error();
    const std::tuple<std::string_view, gamedata::RandomAccessFile&, std::int32_t, NameTable&> tables[] = {
        {"LOADING FIRST NAMES", **first, 2, db.FirstNames},
        {"LOADING SECOND NAMES", **second, 0, db.SecondNames},
        {"LOADING COMMON NAMES", **common, 0, db.CommonNames}};
    for (const auto& [status, file, firstLoaded, table] : tables) {
      showStep(status);
      auto loaded = LoadNameTable(file, firstLoaded);
      if (!loaded) return loaded.error();
      table = std::move(*loaded);
    }
  }
  showStep("LOADING CLUBS...");
  {
    auto clubs = open(gamedata::kClubFile);
    if (!clubs) return clubs.error();
    if (auto loaded = LoadClubs(**clubs, db, [this](std::string_view row) { window_.AddClubRow(row); }); !loaded) {
      return loaded;
    }
  }
  auto staff = open(gamedata::kStaffFile);
  if (!staff) return staff.error();
  showStep("LOADING PLAYERS...");
  if (auto loaded = LoadPlayers(**staff, db); !loaded) return loaded;
  window_.SetStatusText("READY");
  return gamedata::Ok();
}

void Maker::ResetFoundList(std::size_t indexEntries) {
  foundIndex_.assign(indexEntries, 0);
  foundCount_ = 0;
  foundRows_.clear();
  window_.ClearFoundRows();
}

void Maker::AddFoundRow(std::int32_t staffIndex, std::string row) {
  foundIndex_[static_cast<std::size_t>(foundCount_)] = staffIndex;
  ++foundCount_;
  window_.AddFoundRow(row);
  foundRows_.push_back(std::move(row));
}

}  // namespace maker
