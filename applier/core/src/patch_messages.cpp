/*
 * Builds the text, title and icon of the messages a patch run can show: a wrong version, an entry
 * that could not be carried out, an index outside its file, and a run that did not start, stopped,
 * or was not saved. Numbers are written in plain decimal, and lines are parted by a single line
 * feed.
 */
#include "applier/patch_messages.h"

#include <string_view>

#include "gamedata/game_files.h"

namespace applier {
namespace {

constexpr char kLf = '\n';

std::string Decimal(std::int64_t value) { return std::to_string(value); }

}  // namespace

// The first four messages are the ones players of the game already know and
// pass on, so they stand exactly as users have always seen them, odd blanks
// included: "Player 7does", "clubindicated", "patch.This" and "Applied  2"
// are meant.
gamedata::Message VersionMessage(std::int64_t handled) {
  return {std::string("Wrong Rosterstamp version. Contact") + kLf + "author for the latest version." + kLf +
              "See README.TXT for details." + kLf + "Applied " + " " + Decimal(handled) + " changes.",
          "Wrong Version!", gamedata::MessageIcon::Exclamation};
}

gamedata::Message NotInSquadMessage(std::int32_t staffIndex) {
  return {"Player " + Decimal(staffIndex) + "does" + kLf + "not play in the club" + "indicated by the patch." +
              "This version can not move him." + kLf + "Sorry.",
          "Can not execute", gamedata::MessageIcon::Information};
}

gamedata::Message SquadFullMessage(std::int32_t staffIndex) {
  return {std::string("No free spaces in indicated") + kLf + "team for player " + Decimal(staffIndex),
          "Could not execute", gamedata::MessageIcon::Information};
}

gamedata::Message StaffIdMismatchMessage() {
  return {std::string("ERROR") + kLf + "Please report this to author", "ERROR!!", gamedata::MessageIcon::Exclamation};
}

gamedata::Message IndexOutsideMessage(std::int64_t number, IndexRole role, std::int32_t index, std::int64_t records) {
  // The staff role names the staff file, and both club roles name the club file.
  const char* what = role == IndexRole::OldClub ? "old club " : role == IndexRole::NewClub ? "new club " : "player ";
  const std::string_view file = role == IndexRole::Staff ? gamedata::kStaffFile : gamedata::kClubFile;
  // records is the count of records in the file, so the last index is one less: 120 records gives
  // "holds records 0 to 119 only." An empty file gets its own wording instead of "0 to -1".
  const std::string holds =
      records == 0 ? std::string(" holds no record.") : " holds records 0 to " + Decimal(records - 1) + " only.";
  return {"Entry " + Decimal(number) + " names " + what + Decimal(index) + "," + kLf + "but " + std::string(file) +
              holds + kLf + "The entry was passed over; nothing was changed for it.",
          "Could not execute", gamedata::MessageIcon::Information};
}

gamedata::Message NotStartedMessage(const filekit::FileError& error) {
  return {error.Describe() + kLf + "The patch was not applied; nothing was changed.", "Patch not applied",
          gamedata::MessageIcon::Exclamation};
}

gamedata::Message StoppedMessage(const filekit::FileError& error, std::int64_t number, std::int64_t total,
                                 std::int64_t carriedOut, const std::string& undoError) {
  const std::string entry = "entry " + Decimal(number);
  // An empty undoError gives the wording that the entry changed nothing. Any other text is shown
  // below a note that the entry is only partly carried out.
  const std::string fate =
      undoError.empty()
          ? "Entry " + Decimal(number) + " changed nothing; the entries after it were not tried."
          : "Entry " + Decimal(number) + " is only partly carried out, as undoing it failed:" + kLf + undoError;
  // The failing entry is set against the patch's total, as in "stopped at entry 3 of 10."
  return {error.Describe() + kLf + "The patch stopped at " + entry + " of " + Decimal(total) + "." + kLf +
              "Entries carried out before it: " + Decimal(carriedOut) + "." + kLf + fate,
          "Patch stopped", gamedata::MessageIcon::Exclamation};
}

gamedata::Message NotSavedMessage(const filekit::FileError& error, std::int64_t carriedOut, std::int64_t total) {
  // Unlike StoppedMessage, this names no entry. It gives only how many of the total were carried
  // out and warns that the files may not hold them all.
  return {error.Describe() + kLf + "Entries carried out: " + Decimal(carriedOut) + " of " + Decimal(total) + "." + kLf +
              "The game files may not hold all of them: check them before playing.",
          "Patch stopped", gamedata::MessageIcon::Exclamation};
}

}  // namespace applier
