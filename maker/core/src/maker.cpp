#include "maker/maker.h"

#include "busy_scope.h"
#include "maker/load_game.h"

namespace maker {

Maker::Maker(MakerWindow& window, filekit::FileSystem& files) : window_(window), files_(files) {}

CommandResult Maker::LoadDatabase(const std::string& gameFolder) {
  if (loaded_ || busy_) return CommandResult::Refused;
  BusyScope busy(busy_);
  window_.ShowFolder(gameFolder);
  window_.ProcessEvents();
  window_.SetBusyPointer(true);
  window_.SetStatusColour(StatusColour::Red);
  window_.ProcessEvents();

  auto loaded = LoadGame(files_, gameFolder,
                         {.onStep =
                              [this](std::string_view status) {
                                window_.SetStatusText(status);
                                window_.ProcessEvents();
                              },
                          .onClubRow = [this](std::string_view row) { window_.AddClubRow(row); }});
  if (loaded) window_.SetStatusText("READY");
  window_.SetBusyPointer(false);
  if (!loaded) {
    // Nothing of a failed load stays, the club rows already added included.
    window_.ClearClubRows();
    window_.ShowMessage({LoadFailedText(gameFolder, loaded.error()), std::string(kLoadFailedTitle),
                         gamedata::MessageIcon::Exclamation});
    return CommandResult::Failed;
  }
  window_.SetStatusColour(StatusColour::Blue);
  db_ = std::move(*loaded);
  gameFolder_ = gameFolder;
  loaded_ = true;
  return CommandResult::Done;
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
