#pragma once
// Rosterwright's logic, with no window: load the game's database, browse clubs
// and squads, search players, collect transfers and write a patch file.
//
// The window's handlers (frm_main_events.h) own one Maker for the window's
// whole life and call its commands. The Maker fills lstTeams and lstFound and shows status through the
// MakerWindow it was given; each command answers its result and the message
// the user is to read, which the window shows once the command has returned.
// Row numbers are those of the window's lists.
// Its rules live in parts that rosterpatch shares: load_game.h, club_search.h,
// player_matcher.h, transfer_list.h and patch_writer.h.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "filekit/file_system.h"
#include "gamedata/message.h"
#include "gamedata/patch_format.h"
#include "maker/database.h"
#include "maker/found_list.h"
#include "maker/maker_window.h"
#include "maker/transfer_list.h"

namespace maker {

enum class CommandResult {
  Done,     // carried out
  Failed,   // not carried out; a message told the user why, nothing changed
  Refused,  // another command is still running (or nothing is loaded): ignored
  // The load alone: a patch run is changing the game's files right now.
  // Nothing was loaded; the message asks to try again once the run has ended.
  GameInUse,
};

// What a command answers: its result and, when the user is to read something
// (why it failed, or that nothing more was found), the message.
template <class Result>
struct Answer {
  Result result;
  std::optional<gamedata::Message> message;
};
using CommandAnswer = Answer<CommandResult>;

// What a window does with a command's answer: shows its message, when it has
// one, with `show`, and goes on with its result.
template <class Result>
Result Shown(Answer<Result> answer, const gamedata::ShowMessage& show) {
  if (answer.message) show(*answer.message);
  return std::move(answer.result);
}

inline constexpr std::string_view kSearchCaption = "Search";
inline constexpr std::string_view kSearchNextCaption = "Search Next";
inline constexpr std::size_t kTransferSlots = 51;

// What a club search answers: the row it found, or why there is none.
enum class ClubSearchOutcome { Found, NotFound, Refused };
struct ClubSearch {
  ClubSearchOutcome outcome;
  std::optional<std::int32_t> row;  // with Found only
};

// What cmdTeams does: optTeams(0) "Display Squad" or optTeams(1) "Transfer To Club".
enum class ListMode { DisplaySquad, TransferToClub };

// The captions of lblName and lblClub, Windows-1252. Club is all 52 characters
// of the name; the window shows what comes before a NUL.
struct FoundPlayer {
  std::string Name;
  std::string Club;
};

class Maker {
 public:
  Maker(MakerWindow& window, filekit::FileSystem& files);

  // Form_Activate's load from gameFolder/data/. On failure the message names
  // the file and the fault, nothing stays loaded and the load may be tried
  // again (with another folder, say); GameInUse while a patch run holds the
  // game. Once loaded, further calls are refused.
  CommandAnswer LoadDatabase(const std::string& gameFolder);
  bool Loaded() const { return loaded_; }

  // The next club row below `selectedRow` whose text holds `searchText`
  // (Windows-1252, case ignored); NotFound and the "Not Found" message when
  // none is left. Refused, silently, while a command runs or before the load.
  Answer<ClubSearch> FindNextClub(std::string_view searchText, std::optional<std::int32_t> selectedRow);

  void SetListMode(ListMode mode) { listMode_ = mode; }
  ListMode Mode() const { return listMode_; }

  // Fills the found list with the squad of the club in `clubRow`.
  CommandAnswer ShowSquad(std::optional<std::int32_t> clubRow);

  // Fills the found list with the players who meet all four criteria boxes
  // (MakerWindow::ReadSearchCriteria, read again after every pause for events),
  // up to the hit limit read from `hitLimitText` (UTF-8, leniently: "12abc" is 12).
  CommandAnswer SearchPlayers(std::string_view hitLimitText);

  // Nothing for a row outside the found list: the labels stay as they are.
  std::optional<FoundPlayer> ShowFoundPlayer(std::optional<std::int32_t> foundRow) const;

  // Moves the player of the found row to the club of the club row (in memory).
  CommandAnswer AddTransfer(std::optional<std::int32_t> foundRow, std::optional<std::int32_t> clubRow);

  // Writes every transfer since start to folder/fileName; with none, writes nothing.
  // A name that leads to one of the game's own files is refused.
  CommandAnswer WritePatchFile(const std::string& folder, const std::string& fileName);

  const NameTable& FirstNames() const { return db_.FirstNames; }
  const NameTable& SecondNames() const { return db_.SecondNames; }
  const NameTable& CommonNames() const { return db_.CommonNames; }
  const std::vector<gamedata::ClubRecord>& Clubs() const { return db_.Clubs; }
  const std::vector<gamedata::StaffRecord>& Players() const { return db_.Players; }
  std::int16_t NoTeamIndex() const { return db_.NoTeamIndex; }
  std::int32_t PlayerMax() const { return db_.PlayerMax; }

  // The found list: row r of lstFound is Found().Rows()[r].
  const FoundList& Found() const { return found_; }
  // The same list by the window's names: FoundIndex has one entry for each row
  // the list has room for, row r's staff index at r and 0 behind the rows.
  std::vector<std::int32_t> FoundIndex() const;
  std::int16_t FoundCount() const { return static_cast<std::int16_t>(found_.Rows().size()); }
  std::vector<std::string> FoundRows() const;

  std::span<const gamedata::PatchHeader> Transfers() const { return transfers_.Entries(); }
  std::int16_t TransferCount() const { return static_cast<std::int16_t>(transfers_.Count()); }
  // The transfers made since the last patch file that was written whole:
  // closing the window would drop them.
  std::int16_t UnwrittenTransferCount() const {
    return static_cast<std::int16_t>(transfers_.Count() - writtenTransfers_);
  }

 private:
  class BusyScope;

  void ResetFoundList(std::size_t room);
  void AddFoundRow(FoundRow row);
  bool CanStart() const { return loaded_ && !busy_; }

  MakerWindow& window_;
  filekit::FileSystem& files_;
  bool loaded_ = false;
  bool busy_ = false;
  std::string gameFolder_;  // the folder the game was loaded from
  Database db_;
  ListMode listMode_ = ListMode::DisplaySquad;
  FoundList found_;
  TransferList transfers_;            // at most kTransferSlots
  std::size_t writtenTransfers_ = 0;  // how many of them the last patch written whole holds
};

}  // namespace maker
