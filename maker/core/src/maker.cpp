#include "maker/maker.h"

#include "busy_scope.h"
#include "maker/load_game.h"

namespace maker {

Maker::Maker(MakerWindow& window, filekit::FileSystem& files) : window_(window), files_(files) {}

CommandAnswer Maker::LoadDatabase(const std::string& gameFolder) {
  if (loaded_ || busy_) return {CommandResult::Refused, std::nullopt};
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
    if (loaded.error().kind == filekit::FileErrorKind::Busy) {
      return {CommandResult::GameInUse, gamedata::Message{GameInUseText(gameFolder), std::string(kGameInUseTitle),
                                                          gamedata::MessageIcon::Exclamation}};
    }
    return {CommandResult::Failed,
            gamedata::Message{LoadFailedText(gameFolder, loaded.error()), std::string(kLoadFailedTitle),
                              gamedata::MessageIcon::Exclamation}};
  }
  window_.SetStatusColour(StatusColour::Blue);
  db_ = std::move(*loaded);
  gameFolder_ = gameFolder;
  loaded_ = true;
  return {CommandResult::Done, std::nullopt};
}

void Maker::ResetFoundList(std::size_t room) {
  found_.Reset(room);
  window_.ClearFoundRows();
}

void Maker::AddFoundRow(FoundRow row) {
  if (const FoundRow* added = found_.Add(std::move(row))) window_.AddFoundRow(added->text);
}

std::vector<std::int32_t> Maker::FoundIndex() const {
  std::vector<std::int32_t> index(found_.Room(), 0);
  for (std::size_t r = 0; r < found_.Rows().size(); ++r) index[r] = found_.Rows()[r].staffIndex;
  return index;
}

std::vector<std::string> Maker::FoundRows() const {
  std::vector<std::string> rows;
  rows.reserve(found_.Rows().size());
  for (const auto& row : found_.Rows()) rows.push_back(row.text);
  return rows;
}

}  // namespace maker
