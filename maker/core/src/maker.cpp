/*
 * Carries out the window's commands against the loaded database, the hits list and the transfer
 * list. The club, squad, search and transfer commands are refused while CanStart is false. A
 * command that pumps the window's events holds BusyScope on busy_, so a command arriving then is
 * refused. Found rows go into the FoundList model and the window together. Transfers gather in
 * transfers_ across every patch, and WritePatchFile records how many were written.
 */
#include "maker/maker.h"

#include <algorithm>

#include "busy_scope.h"
#include "gamedata/game_files.h"
#include "maker/club_search.h"
#include "maker/hit_limit.h"
#include "maker/load_game.h"
#include "maker/patch_writer.h"
#include "maker/player_matcher.h"
#include "maker/squad_rows.h"

namespace maker {
namespace {
constexpr std::string_view kTransferTitle = "Transfer";

constexpr std::string_view kNotFoundText = "No more teams that\nmatch the query could\nbe found.";
constexpr std::string_view kNotFoundTitle = "Not Found";

}  // namespace

Maker::Maker(MakerWindow& window, filekit::FileSystem& files) : window_(window), files_(files) {}

CommandAnswer Maker::LoadDatabase(const std::string& gameFolder) {
  // At most one load succeeds. A call after that, or one arriving while a command pumps events, is
  // refused.
  if (loaded_ || busy_) return {CommandResult::Refused, std::nullopt};
  BusyScope busy(busy_);
  window_.ShowFolder(gameFolder);
  // Events are pumped after showing the folder and again after setting the pointer and the red
  // status, so each change is drawn before the long read.
  window_.ProcessEvents();
  window_.SetBusyPointer(true);
  window_.SetStatusColour(StatusColour::Red);
  window_.ProcessEvents();

  // Each load step sets the status text and pumps events, and each club row goes to the window as
  // soon as it is read.
  auto loaded = LoadGame(files_, gameFolder,
                         {.onStep =
                              [this](std::string_view status) {
                                window_.SetStatusText(status);
                                window_.ProcessEvents();
                              },
                          .onClubRow = [this](std::string_view row) { window_.AddClubRow(row); }});
  // READY is shown only on success, but the busy pointer is cleared either way.
  if (loaded) window_.SetStatusText("READY");
  window_.SetBusyPointer(false);
  if (!loaded) {
    // Nothing of a failed load stays, the club rows already added included.
    window_.ClearClubRows();
    // A Busy error, such as a patch run that began during the read, is reported as GameInUse
    // rather than Failed.
    if (loaded.error().kind == filekit::FileErrorKind::Busy) {
      return {CommandResult::GameInUse, gamedata::Message{GameInUseText(gameFolder), std::string(kGameInUseTitle),
                                                          gamedata::MessageIcon::Exclamation}};
    }
    return {CommandResult::Failed,
            gamedata::Message{LoadFailedText(gameFolder, loaded.error()), std::string(kLoadFailedTitle),
                              gamedata::MessageIcon::Exclamation}};
  }
  // The database, the folder and loaded_ change only on success, so a failed load leaves the Maker
  // unloaded and a later call may try again.
  window_.SetStatusColour(StatusColour::Blue);
  db_ = std::move(*loaded);
  gameFolder_ = gameFolder;
  loaded_ = true;
  return {CommandResult::Done, std::nullopt};
}

void Maker::ResetFoundList(std::size_t room) {
  // The model and the window list are cleared together, so their row indexes agree.
  found_.Reset(room);
  window_.ClearFoundRows();
}

void Maker::AddFoundRow(FoundRow row) {
  // The window gets a row only when the model kept it, so both lists hold the same rows in the
  // same order.
  if (const FoundRow* added = found_.Add(std::move(row))) window_.AddFoundRow(added->text);
}

std::vector<std::int32_t> Maker::FoundIndex() const {
  // Sized to the room, not to the rows. With room 21 and 3 hits, the result holds 3 staff indexes
  // followed by 18 zeros.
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

Answer<ClubSearch> Maker::FindNextClub(std::string_view searchText, std::optional<std::int32_t> selectedRow) {
  // While the load is still filling the club list there is nothing to search yet.
  if (!CanStart()) return {{ClubSearchOutcome::Refused, std::nullopt}, std::nullopt};
  // The selected row itself is never tested again; the search never wraps round.
  const auto first = static_cast<std::int32_t>(
      std::min<std::int64_t>(selectedRow && *selectedRow >= 0 ? *selectedRow + 1LL : 0, db_.ClubRowCount()));
  if (const auto row = NextMatchingClubRow(db_, searchText, first)) {
    return {{ClubSearchOutcome::Found, row}, std::nullopt};
  }
  return {
      {ClubSearchOutcome::NotFound, std::nullopt},
      gamedata::Message{std::string(kNotFoundText), std::string(kNotFoundTitle), gamedata::MessageIcon::Information}};
}

CommandAnswer Maker::ShowSquad(std::optional<std::int32_t> clubRow) {
  if (!CanStart()) return {CommandResult::Refused, std::nullopt};
  // The refusal check comes before the range check; a row outside the club list gives the Display
  // Squad message.
  if (!clubRow || *clubRow < 0 || *clubRow >= db_.ClubRowCount()) {
    return {CommandResult::Failed, gamedata::Message{"Select a club in the club list first.", "Display Squad",
                                                     gamedata::MessageIcon::Exclamation}};
  }
  BusyScope busy(busy_);
  // The hits list holds at most kSquadSlotsUsed rows; AddFoundRow drops any later squad rows.
  ResetFoundList(gamedata::kSquadSlotsUsed);
  // Pumped while busy_ is set, so the cleared list is drawn and any command arriving now is
  // refused.
  window_.ProcessEvents();
  for (auto& row : SquadRows(db_, *clubRow)) AddFoundRow(std::move(row));
  return {CommandResult::Done, std::nullopt};
}

CommandAnswer Maker::SearchPlayers(std::string_view hitLimitText) {
  if (!CanStart()) return {CommandResult::Refused, std::nullopt};
  const auto limit = ParseHitLimit(hitLimitText);
  // A bad limit fails before busy_ is set, with a message that quotes the typed text.
  if (!limit) {
    return {CommandResult::Failed,
            gamedata::Message{"The number of hits must be a whole number from 1 to " + std::to_string(kMaxHitLimit) +
                                  ".\n\"" + std::string(hitLimitText) + "\" is not.",
                              "Max # of hits", gamedata::MessageIcon::Exclamation}};
  }
  BusyScope busy(busy_);
  window_.SetBusyPointer(true);
  // The room is one more than the limit, and the scan callback stops once FoundCount reaches the
  // limit; with 20 typed, the room is 21.
  ResetFoundList(static_cast<std::size_t>(*limit) + 1);
  window_.SetStatusColour(StatusColour::Red);
  window_.SetStatusText("SEARCHING");
  PlayerMatcher matcher(db_);
  window_.ProcessEvents();
  // Criteria are read after the pump and again after each hit, so text typed during the search
  // applies to the players still to scan.
  matcher.Use(window_.ReadSearchCriteria());

  ScanPlayers(db_, matcher, [&](std::int32_t staffIndex) {
    AddFoundRow({staffIndex, FoundRowText(db_, db_.Players[static_cast<std::size_t>(staffIndex)])});
    window_.ProcessEvents();
    matcher.Use(window_.ReadSearchCriteria());
    // Returning false ends the scan.
    return FoundCount() < *limit;
  });
  window_.SetStatusColour(StatusColour::Blue);
  window_.SetStatusText("READY");
  window_.SetBusyPointer(false);
  return {CommandResult::Done, std::nullopt};
}

std::optional<FoundPlayer> Maker::ShowFoundPlayer(std::optional<std::int32_t> foundRow) const {
  // Needs no load check: with no hits, At gives null and so does this.
  const FoundRow* row = found_.At(foundRow);
  if (!row) return std::nullopt;
  const auto& player = db_.Players[static_cast<std::size_t>(row->staffIndex)];
  // The club name follows the player's current ClubIndex; an index outside Clubs gives an empty
  // name.
  return FoundPlayer{row->text, std::string(db_.ClubName(player.ClubIndex))};
}

CommandAnswer Maker::AddTransfer(std::optional<std::int32_t> foundRow, std::optional<std::int32_t> clubRow) {
  if (!CanStart()) return {CommandResult::Refused, std::nullopt};
  auto refuse = [](std::string_view text) {
    return CommandAnswer{CommandResult::Failed, gamedata::Message{std::string(text), std::string(kTransferTitle),
                                                                  gamedata::MessageIcon::Exclamation}};
  };
  const FoundRow* player = found_.At(foundRow);
  // The checks run player, then club, then room, so the first missing choice is the one reported.
  if (!player) return refuse("Select a player in the list of hits first.");
  if (!clubRow || *clubRow < 0 || *clubRow >= db_.ClubRowCount()) {
    return refuse("Select the club he goes to in the club list first.");
  }
  // Once kTransferSlots transfers are held, every new one is refused until the program restarts,
  // since a write keeps them all.
  if (transfers_.Count() >= kTransferSlots) {
    return refuse("The transfer list is full: it holds " + std::to_string(kTransferSlots) +
                  " transfers.\nMake the patch now; no further transfer can be added to it.");
  }
  transfers_.Add(db_, player->staffIndex, *clubRow);
  return {CommandResult::Done, std::nullopt};
}

CommandAnswer Maker::WritePatchFile(const std::string& folder, const std::string& fileName) {
  // Only busy_ is checked, not CanStart. With no transfers the result is Done and no file is
  // touched.
  if (busy_) return {CommandResult::Refused, std::nullopt};
  if (transfers_.Count() == 0) return {CommandResult::Done, std::nullopt};  // nothing to write, nothing touched
  const std::string path = gamedata::JoinPath(folder, fileName);
  // An empty file name fails before WritePatch is called.
  const filekit::Status written =
      fileName.empty() ? filekit::Status(filekit::FileError{
                             path, "the file has no name; type one such as " + std::string(gamedata::kDefaultPatchName),
                             filekit::FileErrorKind::Other})
                       : WritePatch(files_, gameFolder_, path, transfers_.Entries(), db_);
  if (!written) {
    return {CommandResult::Failed,
            gamedata::Message{PatchNotWrittenText(path, written.error().problem), std::string(kPatchNotWrittenTitle),
                              gamedata::MessageIcon::Exclamation}};
  }
  // Transfers stay after a write, so every patch holds all of them; writtenTransfers_ keeps how
  // many the last written patch held.
  writtenTransfers_ = transfers_.Count();
  return {CommandResult::Done, std::nullopt};
}

}  // namespace maker
