/*
 * Compares two states of one game, BEFORE and AFTER, and tells the difference as patch entries
 * plus texts of what no entry can carry. Comparable checks first that the two are states of one
 * game: the same club count, PlayerMax, StaffIds and staff.dat length. DiffGames indexes both
 * games by BEFORE's counts, so it expects games that Comparable accepts. It finds each player's
 * squads in both games and turns each player into a move or a left-out text, then checks the clubs
 * the ordered entries leave against AFTER's. The players told of are shared with that club check,
 * so a squad difference they explain is not told twice.
 */
#include "rosterpatch/game_diff.h"

#include <algorithm>
#include <optional>
#include <span>

#include "diff_texts.h"
#include "entry_order.h"
#include "gamedata/bytes.h"
#include "gamedata/game_files.h"

namespace rosterpatch {
namespace {

// Turns a signed index into a vector index, with no check of its own.
std::size_t At(std::int32_t index) { return static_cast<std::size_t>(index); }

// For each player, the clubs whose slots 0 to 50 list him, once per slot.
std::vector<std::vector<std::int32_t>> SquadsOfPlayers(const maker::Database& db) {
  // One list per staff index 0 to PlayerMax, and slot values outside that range, such as the empty
  // slot, are skipped. A player listed in two slots of club 4 gets {4, 4}, which ChangeOf reports
  // as more than one squad.
  std::vector<std::vector<std::int32_t>> squads(At(db.PlayerMax + 1));
  for (std::int32_t club = 0; club < db.ClubRowCount(); ++club) {
    for (const std::int32_t staff : UsedSlots(db.Clubs[At(club)])) {
      if (staff >= 0 && staff <= db.PlayerMax) squads[At(staff)].push_back(club);
    }
  }
  return squads;
}

// Joins the clubs' texts with ", ", and an empty list gives an empty text.
std::string ClubList(const maker::Database& db, const std::vector<std::int32_t>& clubs) {
  std::string text;
  for (const auto club : clubs) text += (text.empty() ? "" : ", ") + ClubText(db, club);
  return text;
}

// The change of one player, or why no entry can carry it; nothing when he did not change.
struct PlayerChange {
  // Set when one entry can carry him, and leftOut is then empty; both are empty when nothing of
  // his changed.
  std::optional<Move> move;
  std::string leftOut;
};

// Decides from his squads in both games (was and is, from SquadsOfPlayers) and his loaded records.
// A change to his record alone is left out, as is being listed more than once or in no squad in
// AFTER. Otherwise he becomes a move into the one squad AFTER lists him in.
PlayerChange ChangeOf(const maker::Database& before, const maker::Database& after, std::int32_t staff,
                      const std::vector<std::int32_t>& was, const std::vector<std::int32_t>& is) {
  const auto& old = before.Players[At(staff)];
  const auto& now = after.Players[At(staff)];
  // Comparing whole lists counts a second listing in the same club as a change.
  const bool squadChanged = was != is;
  const bool clubChanged = old.ClubIndex != now.ClubIndex;
  const std::string who = PlayerText(after, staff) + ": ";
  if (!squadChanged && !clubChanged) {
    // Equal records and equal squads mean there is nothing to tell, so he is not told of.
    if (old == now) return {};
    return {{}, who + "his record changed, but not his club; a patch only moves players"};
  }
  if (was.size() > 1) return {{}, who + "in more than one squad in BEFORE: " + ClubList(before, was)};
  if (is.size() > 1) return {{}, who + "in more than one squad in AFTER: " + ClubList(after, is)};
  if (is.empty()) {
    return {{},
            who +
                (was.empty() ? "his club changed, but he is in no squad in either game"
                             : "in no squad in AFTER, having left " + ClubText(before, was.front())) +
                "; a patch puts every player it moves into a squad"};
  }
  // Taken from his one BEFORE squad, or kNoOldClub when no squad listed him. The move follows the
  // squads, not ClubIndex, so a player whose ClubIndex alone changed gets a move from his club to
  // the same club.
  const std::int32_t from = was.empty() ? gamedata::kNoOldClub : was.front();
  const auto slots = UsedSlots(after.Clubs[At(is.front())]);
  // AFTER lists him exactly once in this club, so the search finds him: the third of the used
  // slots gives slot 2.
  const int slot = static_cast<int>(std::find(slots.begin(), slots.end(), staff) - slots.begin());
  // The header is built from the patch version, his staff index, the old club and the new one, in
  // that order.
  return {Move{{gamedata::kPatchVersion, staff, from, is.front()}, slot}, {}};
}

// Whether the two clubs differ outside slots 0 to 50, which no patch changes.
bool DiffersOutsideSquad(const gamedata::ClubRecord& a, const gamedata::ClubRecord& b) {
  return a.Bytes0 != b.Bytes0 || a.ClubName != b.ClubName || a.Bytes56 != b.Bytes56 ||
         !std::equal(a.SquadSlots.begin() + gamedata::kSquadSlotsUsed, a.SquadSlots.end(),
                     b.SquadSlots.begin() + gamedata::kSquadSlotsUsed);
}

// Compares the clubs that the entries leave with AFTER's: the same players in
// other slots is a slot difference; anything else is left out, unless a
// player already told of explains it.
void CompareClubs(const std::vector<gamedata::ClubRecord>& applied, const maker::Database& before,
                  const maker::Database& after, const std::vector<bool>& toldOf, GameDiff& diff) {
  // Runs over AFTER's club count; applied and BEFORE hold as many clubs when Comparable accepted
  // the games.
  for (std::int32_t club = 0; club < after.ClubRowCount(); ++club) {
    const auto& mine = applied[At(club)];
    const auto& theirs = after.Clubs[At(club)];
    // The no-team club's stored name is held apart: in memory it is "No Team".
    const bool renamed = club == after.NoTeamIndex && before.NoTeamStoredName != after.NoTeamStoredName;
    // Compares BEFORE with AFTER rather than applied, since the entries change only slots 0 to 50,
    // and outside them applied is BEFORE.
    if (renamed || DiffersOutsideSquad(before.Clubs[At(club)], theirs)) {
      diff.leftOut.push_back(ClubText(after, club) +
                             ": its record changed outside squad slots 0 to 50; a patch only moves players");
    }
    const auto a = UsedSlots(mine);
    const auto b = UsedSlots(theirs);
    // The same players in the same slots leave nothing to tell for the squad.
    if (std::equal(a.begin(), a.end(), b.begin())) continue;
    std::vector<std::int32_t> sortedA(a.begin(), a.end()), sortedB(b.begin(), b.end());
    std::sort(sortedA.begin(), sortedA.end());
    std::sort(sortedB.begin(), sortedB.end());
    // The same values in another order: applied {5, 9, empty} against AFTER {9, 5, empty} gives
    // slots {0, 1}.
    if (sortedA == sortedB) {
      SlotDifference difference{club, {}};
      for (std::size_t slot = 0; slot < a.size(); ++slot) {
        if (a[slot] != b[slot]) difference.slots.push_back(static_cast<int>(slot));
      }
      diff.slotsDiffer.push_back(std::move(difference));
      continue;
    }
    std::vector<std::int32_t> unexplained;
    // Collects the values one side holds and the other lacks, each as often as it is unmatched.
    // Applied {3, 7, empty} against AFTER {3, 8, empty} gives {7, 8}, explained only when players
    // 7 and 8 are both told of.
    std::set_symmetric_difference(sortedA.begin(), sortedA.end(), sortedB.begin(), sortedB.end(),
                                  std::back_inserter(unexplained));
    // An empty slot more or less goes with a player told of.
    const bool explained = std::all_of(unexplained.begin(), unexplained.end(), [&](std::int32_t value) {
      // A value outside the player range that is not the empty slot is never explained.
      return value == gamedata::kEmptySlot ||
             (value >= 0 && value < static_cast<std::int32_t>(toldOf.size()) && toldOf[At(value)]);
    });
    if (!explained) {
      diff.leftOut.push_back(ClubText(after, club) +
                             ": squad slots 0 to 50 hold values that are no player's move to carry");
    }
  }
}

// The records of staff.dat from the end marker's on, which the diff compares
// as bytes: the load keeps none after it.
class UnkeptRecords {
 public:
  // The end marker's record is number PlayerMax (0 when PlayerMax is below 0). With PlayerMax 800
  // the first unkept record is 800, starting at byte 800 times the record size.
  explicit UnkeptRecords(const DiffedGame& game) : game_(game), first_(UnkeptStaffOffset(game.db) / kRecordBytes) {}

  // unkeptStaff holds the file's bytes from that record to its end, so the whole file's length
  // follows.
  std::int64_t FileLength() const { return first_ * kRecordBytes + std::ssize(game_.unkeptStaff); }
  std::int64_t First() const { return first_; }
  // Rounds up, so a cut-off last record is counted: 2.5 records past First() make End() - First()
  // equal 3. With no unkept bytes End() equals First() and loops over the records do nothing.
  std::int64_t End() const { return (FileLength() + kRecordBytes - 1) / kRecordBytes; }
  // Record `index`, First() <= index < End(); fewer bytes when the file cuts it off.
  std::span<const gamedata::Byte> Record(std::int64_t index) const {
    // Clips the view to the bytes that are left, so the last record may be short.
    const auto from = static_cast<std::size_t>((index - first_) * kRecordBytes);
    return std::span(game_.unkeptStaff).subspan(from, std::min(At(kRecordBytes), game_.unkeptStaff.size() - from));
  }

 private:
  static constexpr std::int32_t kRecordBytes = static_cast<std::int32_t>(gamedata::kStaffRecordSize);
  // Only a reference, so the game must outlive this object, as it does in the functions below.
  const DiffedGame& game_;
  std::int64_t first_;
};

// Whether only its bytes tell whether record `index` changed: the load keeps
// no record after the players', and holds the end marker's own one blank.
bool ComparedAsBytes(const maker::Database& before, const maker::Database& after, std::int64_t index) {
  // Past PlayerMax the load keeps nothing. At PlayerMax, where the loops below start, the record
  // is compared as bytes only when both loads hold it blank, and a kept record's change is left to
  // ChangeOf.
  if (index > before.PlayerMax) return true;
  const gamedata::StaffRecord blank{};
  return before.Players[static_cast<std::size_t>(index)] == blank &&
         after.Players[static_cast<std::size_t>(index)] == blank;
}

std::string UnkeptRecordText(const maker::Database& db, std::int64_t index, std::size_t size) {
  // The size check comes first, so a cut-off record is told as cut off even when it lies after the
  // end marker.
  const char* where = size < static_cast<std::size_t>(gamedata::kStaffRecordSize) ? "cut off at the end of the file"
                      : index > db.PlayerMax                                      ? "after the end marker"
                                                                                  : "which holds the end marker";
  return "record " + std::to_string(index) + " of staff.dat, " + where;
}

// Tells each record of staff.dat that the load does not keep and that
// changed: no entry carries it.
void CompareUnkeptRecords(const DiffedGame& beforeGame, const DiffedGame& afterGame, GameDiff& diff) {
  // Runs over BEFORE's records; AFTER's Record(index) is in range because Comparable found the two
  // files of one length.
  const UnkeptRecords wasRecords(beforeGame), isRecords(afterGame);
  for (std::int64_t index = wasRecords.First(); index < wasRecords.End(); ++index) {
    const auto was = wasRecords.Record(index);
    const auto is = isRecords.Record(index);
    if (ComparedAsBytes(beforeGame.db, afterGame.db, index) &&
        !std::equal(was.begin(), was.end(), is.begin(), is.end())) {
      diff.leftOut.push_back(UnkeptRecordText(afterGame.db, index, is.size()) +
                             ": its bytes changed; a patch only moves players");
    }
  }
}

// Two games that are not two states of one: the file in which they differ.
filekit::FileError Mismatch(std::string_view file, std::string problem) {
  return {std::string(file), std::move(problem), filekit::FileErrorKind::Other};
}

}  // namespace

// Gives the byte offset of record max(PlayerMax, 0): PlayerMax 800 gives 800 times the record
// size, the start of the end marker's record.
std::int64_t UnkeptStaffOffset(const maker::Database& db) {
  return std::max<std::int64_t>(db.PlayerMax, 0) * gamedata::kStaffRecordSize;
}

// Checks in order and stops at the first mismatch: club count, PlayerMax, the StaffId of each kept
// record, the staff.dat length, then the StaffId of each record compared as bytes.
filekit::Status Comparable(const DiffedGame& beforeGame, const DiffedGame& afterGame) {
  const maker::Database& before = beforeGame.db;
  const maker::Database& after = afterGame.db;
  if (before.ClubRowCount() != after.ClubRowCount()) {
    return Mismatch(gamedata::kClubFile, "BEFORE has " + std::to_string(before.ClubRowCount()) +
                                             " club records, AFTER " + std::to_string(after.ClubRowCount()));
  }
  if (before.PlayerMax != after.PlayerMax) {
    return Mismatch(gamedata::kStaffFile, "BEFORE has staff records 0 to " + std::to_string(before.PlayerMax) +
                                              " before the end marker, AFTER 0 to " + std::to_string(after.PlayerMax));
  }
  for (std::int32_t staff = 0; staff <= before.PlayerMax; ++staff) {
    const auto was = before.Players[At(staff)].StaffId;
    const auto is = after.Players[At(staff)].StaffId;
    if (was != is) {
      return Mismatch(gamedata::kStaffFile, "staff record " + std::to_string(staff) + " has StaffId " +
                                                std::to_string(was) + " in BEFORE, " + std::to_string(is) +
                                                " in AFTER");
    }
  }
  const UnkeptRecords wasRecords(beforeGame), isRecords(afterGame);
  if (wasRecords.FileLength() != isRecords.FileLength()) {
    // Finds the first record that is not whole in both: lengths of 10 and 10.5 records give
    // shorter / size = 10.
    const auto shorter = std::min(wasRecords.FileLength(), isRecords.FileLength());
    return Mismatch(gamedata::kStaffFile, "staff.dat is " + std::to_string(wasRecords.FileLength()) +
                                              " bytes long in BEFORE, " + std::to_string(isRecords.FileLength()) +
                                              " in AFTER; record " +
                                              std::to_string(shorter / gamedata::kStaffRecordSize) +
                                              " is the first that is not whole in both");
  }
  for (std::int64_t index = wasRecords.First(); index < wasRecords.End(); ++index) {
    const auto was = wasRecords.Record(index);
    const auto is = isRecords.Record(index);
    // Records the load keeps were checked above, and a record shorter than 4 bytes holds no
    // StaffId to read. The lengths are equal, so is is as long as was.
    if (!ComparedAsBytes(before, after, index) || was.size() < sizeof(std::int32_t)) continue;
    // StaffId is read as the record's first 4 bytes, little-endian.
    if (gamedata::GetInt32Le(was, 0) != gamedata::GetInt32Le(is, 0)) {
      return Mismatch(gamedata::kStaffFile, UnkeptRecordText(before, index, was.size()) + ", has StaffId " +
                                                std::to_string(gamedata::GetInt32Le(was, 0)) + " in BEFORE, " +
                                                std::to_string(gamedata::GetInt32Le(is, 0)) + " in AFTER");
    }
  }
  return filekit::Ok();
}

GameDiff DiffGames(const DiffedGame& beforeGame, const DiffedGame& afterGame) {
  const maker::Database& before = beforeGame.db;
  const maker::Database& after = afterGame.db;
  GameDiff diff;
  const auto was = SquadsOfPlayers(before);
  const auto is = SquadsOfPlayers(after);
  // Sized PlayerMax + 1 like the squad lists, so CompareClubs can test any player value against
  // it.
  std::vector<bool> toldOf(was.size(), false);  // players with a move or left out
  std::vector<Move> moves;
  for (std::int32_t staff = 0; staff <= before.PlayerMax; ++staff) {
    PlayerChange change = ChangeOf(before, after, staff, was[At(staff)], is[At(staff)]);
    // A player left out counts as told of too, so the club check does not tell his squad
    // difference again.
    toldOf[At(staff)] = change.move || !change.leftOut.empty();
    if (change.move) moves.push_back(*change.move);
    if (!change.leftOut.empty()) diff.leftOut.push_back(std::move(change.leftOut));
  }
  // OrderEntries adds the entries and its own left-out texts, then returns BEFORE's clubs as the
  // entries leave them, to be checked against AFTER. leftOut thus holds the players' texts first,
  // then OrderEntries', then the clubs', then the unkept records'.
  CompareClubs(OrderEntries(before, after, moves, diff), before, after, toldOf, diff);
  CompareUnkeptRecords(beforeGame, afterGame, diff);
  return diff;
}

}  // namespace rosterpatch
