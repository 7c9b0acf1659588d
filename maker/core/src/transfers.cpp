/*
 * Handles the two transfer commands. One adds a transfer from a selected found row to a selected
 * club row; the other writes every transfer held so far to a patch file. Each refusal becomes a
 * Failed answer that carries a message for the window.
 */
#include "busy_scope.h"
#include "gamedata/game_files.h"
#include "maker/maker.h"
#include "maker/patch_writer.h"

namespace maker {
namespace {

constexpr std::string_view kTransferTitle = "Transfer";

}  // namespace

CommandAnswer Maker::AddTransfer(std::optional<std::int32_t> foundRow, std::optional<std::int32_t> clubRow) {
  if (!CanStart()) return {CommandResult::Refused, std::nullopt};
  auto refuse = [](std::string_view text) {
    return CommandAnswer{CommandResult::Failed, gamedata::Message{std::string(text), std::string(kTransferTitle),
                                                                  gamedata::MessageIcon::Exclamation}};
  };
  const FoundRow* player = found_.At(foundRow);
  if (!player) return refuse("Select a player in the list of hits first.");
  // A club row is valid from 0 to ClubRowCount() - 1: with 5 rows, both 5 and -1 are refused.
  if (!clubRow || *clubRow < 0 || *clubRow >= db_.ClubRowCount()) {
    return refuse("Select the club he goes to in the club list first.");
  }
  // Once kTransferSlots transfers are held, no more are taken, and the message tells the user to
  // make the patch now.
  if (transfers_.Count() >= kTransferSlots) {
    return refuse("The transfer list is full: it holds " + std::to_string(kTransferSlots) +
                  " transfers.\nMake the patch now; no further transfer can be added to it.");
  }
  transfers_.Add(db_, player->staffIndex, *clubRow);
  return {CommandResult::Done, std::nullopt};
}

CommandAnswer Maker::WritePatchFile(const std::string& folder, const std::string& fileName) {
  if (busy_) return {CommandResult::Refused, std::nullopt};
  if (transfers_.Count() == 0) return {CommandResult::Done, std::nullopt};  // nothing to write, nothing touched
  const std::string path = gamedata::JoinPath(folder, fileName);
  // An empty file name is reported through the same failure message as a write error, with the
  // joined path in it.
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
  return {CommandResult::Done, std::nullopt};
}

}  // namespace maker
