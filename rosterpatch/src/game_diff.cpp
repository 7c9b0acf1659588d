#include "rosterpatch/game_diff.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <span>

#include "applier/entry_plan.h"
#include "gamedata/bytes.h"
#include "gamedata/game_files.h"
#include "gamedata/text1252.h"
#include "maker/player_matcher.h"
#include "rosterpatch/game_text.h"

namespace rosterpatch {
namespace {

std::size_t At(std::int32_t index) { return static_cast<std::size_t>(index); }

std::string PlayerText(const maker::Database& db, std::int32_t staff) {
  return "staff " + std::to_string(staff) + " (" +
         gamedata::Cp1252ToUtf8(maker::FoundRowText(db, db.Players[At(staff)])) + ")";
}

std::string ClubText(const maker::Database& db, std::int32_t club) {
  return "club " + std::to_string(club) + " (" + gamedata::Cp1252ToUtf8(ShownClubName(db.ClubName(club))) + ")";
}

std::span<const std::int32_t> UsedSlots(const gamedata::ClubRecord& club) {
  return std::span(club.SquadSlots).first(gamedata::kSquadSlotsUsed);
}

// For each player, the clubs whose slots 0 to 50 list him, once per slot.
std::vector<std::vector<std::int32_t>> SquadsOfPlayers(const maker::Database& db) {
  std::vector<std::vector<std::int32_t>> squads(At(db.PlayerMax + 1));
  for (std::int32_t club = 0; club < db.ClubRowCount(); ++club) {
    for (const std::int32_t staff : UsedSlots(db.Clubs[At(club)])) {
      if (staff >= 0 && staff <= db.PlayerMax) squads[At(staff)].push_back(club);
    }
  }
  return squads;
}

std::string ClubList(const maker::Database& db, const std::vector<std::int32_t>& clubs) {
  std::string text;
  for (const auto club : clubs) text += (text.empty() ? "" : ", ") + ClubText(db, club);
  return text;
}

// A move and the slot of his new club that AFTER shows him in.
struct Move {
  gamedata::PatchHeader header;
  int slot = 0;
};

// The change of one player, or why no entry can carry it; nothing when he did not change.
struct PlayerChange {
  std::optional<Move> move;
  std::string leftOut;
};

PlayerChange ChangeOf(const maker::Database& before, const maker::Database& after, std::int32_t staff,
                      const std::vector<std::int32_t>& was, const std::vector<std::int32_t>& is) {
  const auto& old = before.Players[At(staff)];
  const auto& now = after.Players[At(staff)];
  const bool squadChanged = was != is;
  const bool clubChanged = old.ClubIndex != now.ClubIndex;
  const std::string who = PlayerText(after, staff) + ": ";
  if (!squadChanged && !clubChanged) {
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
  const std::int32_t from = was.empty() ? gamedata::kNoOldClub : was.front();
  const auto slots = UsedSlots(after.Clubs[At(is.front())]);
  const int slot = static_cast<int>(std::find(slots.begin(), slots.end(), staff) - slots.begin());
  return {Move{{gamedata::kPatchVersion, staff, from, is.front()}, slot}, {}};
}

// Orders the moves by carrying them out on a copy of BEFORE's clubs with the
// applier's own rule. A move whose new club's first free slot is the one that
// AFTER shows him in goes at once. Otherwise a move waits until every player
// who leaves its new club has left. When moves wait on one another, the first
// that finds a free slot goes; when every new club is full, a player goes to
// the no-team club and on from there once his club has room.
class EntryOrder {
 public:
  EntryOrder(const maker::Database& before, const maker::Database& after, GameDiff& diff)
      : before_(before),
        after_(after),
        diff_(diff),
        clubs_(before.Clubs),
        leavers_(before.Clubs.size(), 0),
        waiting_(before.Clubs.size()),
        joinerAt_(before.Clubs.size()),
        carried_(before.Players.size(), false) {}

  void Add(const Move& move) {
    moves_.push_back(move);
    if (Leaves(move.header)) ++leavers_[At(move.header.OldClub)];
  }

  void Run() {
    done_.assign(moves_.size(), false);
    for (std::size_t i = 0; i < moves_.size(); ++i) {
      Queue(i);
      joinerAt_[At(moves_[i].header.NewClub)][At(moves_[i].slot)] = i + 1;
    }
    for (std::int32_t club = 0; club < static_cast<std::int32_t>(clubs_.size()); ++club) CheckExact(club);
    for (;;) {
      if (!exact_.empty()) {
        const std::size_t i = exact_.front();
        // The slot he leaves would come before the one that a player who may
        // land in his own slot there is to take: that player goes first.
        const auto first = done_[i] ? std::nullopt : ExactJoiner(moves_[i].header.OldClub);
        if (first && *first != i) {
          GoNow(*first);
          continue;
        }
        exact_.pop_front();
        if (!done_[i] && ExactJoiner(moves_[i].header.NewClub) == i) GoNow(i);
      } else if (!ready_.empty()) {
        const std::size_t i = ready_.front();
        // The player whose own slot is his new club's first free one goes first.
        const auto first = done_[i] ? std::nullopt : ExactJoiner(moves_[i].header.NewClub);
        if (first && *first != i) {
          GoNow(*first);
          continue;
        }
        ready_.pop_front();
        if (!done_[i] && Apply(moves_[i].header)) Done(i);
      } else if (pending_ == 0 || !GoFirst()) {
        break;
      }
    }
    for (std::int32_t club = 0; club < after_.ClubRowCount(); ++club) Reseat(club);
    for (std::size_t i = 0; i < moves_.size(); ++i) {
      if (done_[i]) continue;
      const auto& move = moves_[i].header;
      diff_.leftOut.push_back(PlayerText(after_, move.StaffIndex) + ": " + ClubText(after_, move.NewClub) +
                              " has no free slot for him in any order of the entries");
    }
  }

  const std::vector<gamedata::ClubRecord>& Clubs() const { return clubs_; }

 private:
  static bool Leaves(const gamedata::PatchHeader& move) { return move.OldClub >= 0 && move.OldClub != move.NewClub; }

  // A move is due once no one is left to leave its new club.
  void Queue(std::size_t i) {
    ++pending_;
    const auto& move = moves_[i].header;
    if (leavers_[At(move.NewClub)] == 0) {
      ready_.push_back(i);
    } else {
      waiting_[At(move.NewClub)].push_back(i);
    }
  }

  applier::EntryPlan Plan(const gamedata::PatchHeader& move) const {
    applier::EntryRecords records;
    if (move.OldClub >= 0) records.oldClub = clubs_[At(move.OldClub)];
    records.newClub = clubs_[At(move.NewClub)];
    records.foundStaffId = before_.Players[At(move.StaffIndex)].StaffId;
    return applier::PlanEntry({move, after_.Players[At(move.StaffIndex)]}, records);
  }

  // Carries the move out when the applier would; answers whether it did.
  bool Apply(const gamedata::PatchHeader& move) {
    const applier::EntryPlan plan = Plan(move);
    if (plan.fate != applier::EntryFate::Moved) return false;
    if (plan.oldClub) clubs_[At(move.OldClub)] = *plan.oldClub;
    clubs_[At(move.NewClub)] = plan.newClub;
    diff_.entries.push_back(move);
    carried_[At(move.StaffIndex)] = true;
    if (move.OldClub >= 0) CheckExact(move.OldClub);
    CheckExact(move.NewClub);
    if (Leaves(move) && --leavers_[At(move.OldClub)] == 0) {
      for (const std::size_t waiter : waiting_[At(move.OldClub)]) ready_.push_back(waiter);
      waiting_[At(move.OldClub)].clear();
    }
    return true;
  }

  // A player in the club whom AFTER shows in another of its slots is taken out
  // and put back (an entry from the club to itself, as Rosterwright makes for a
  // transfer to a player's own club) where that lands him in his own slot. Only
  // a player whose record the patch may carry: one moved, or one unchanged.
  void Reseat(std::int32_t club) {
    const auto want = UsedSlots(after_.Clubs[At(club)]);
    for (bool reseated = true; reseated;) {
      reseated = false;
      for (std::size_t slot = 0; slot < want.size(); ++slot) {
        const std::int32_t staff = want[slot];
        const auto now = UsedSlots(clubs_[At(club)]);
        if (staff < 0 || staff > after_.PlayerMax || now[slot] == staff) continue;
        if (std::find(now.begin(), now.end(), staff) == now.end()) continue;
        if (!carried_[At(staff)] && !(before_.Players[At(staff)] == after_.Players[At(staff)])) continue;
        const gamedata::PatchHeader move{gamedata::kPatchVersion, staff, club, club};
        if (Plan(move).newSlot != static_cast<int>(slot)) continue;
        Apply(move);
        reseated = true;
      }
    }
  }

  // The move still to come that AFTER shows in the club's first free slot.
  std::optional<std::size_t> JoinerOfFirstFreeSlot(std::int32_t club) const {
    if (club < 0) return std::nullopt;
    const auto slots = UsedSlots(clubs_[At(club)]);
    const auto free = std::find(slots.begin(), slots.end(), gamedata::kEmptySlot);
    if (free == slots.end()) return std::nullopt;
    const std::size_t joiner = joinerAt_[At(club)][At(static_cast<std::int32_t>(free - slots.begin()))];
    if (joiner == 0 || done_[joiner - 1]) return std::nullopt;
    return joiner - 1;
  }

  // That move, when it may land in its own slot now.
  std::optional<std::size_t> ExactJoiner(std::int32_t club) const {
    const auto joiner = JoinerOfFirstFreeSlot(club);
    if (!joiner) return std::nullopt;
    const applier::EntryPlan plan = Plan(moves_[*joiner].header);
    if (plan.fate != applier::EntryFate::Moved || plan.newSlot != moves_[*joiner].slot) return std::nullopt;
    return joiner;
  }

  void CheckExact(std::int32_t club) {
    if (const auto joiner = JoinerOfFirstFreeSlot(club)) exact_.push_back(*joiner);
  }

  void Done(std::size_t i) {
    done_[i] = true;
    --pending_;
  }

  // Moves wait on one another (or on a full club): lets one go. False when none can.
  bool GoFirst() {
    std::optional<std::size_t> anySlot;
    for (std::size_t i = 0; i < moves_.size(); ++i) {
      if (done_[i]) continue;
      const applier::EntryPlan plan = Plan(moves_[i].header);
      if (plan.fate != applier::EntryFate::Moved) continue;
      if (plan.newSlot == moves_[i].slot) return GoNow(i);
      if (!anySlot) anySlot = i;
    }
    if (anySlot) return GoNow(*anySlot);
    return Detour();
  }

  bool GoNow(std::size_t i) {
    Apply(moves_[i].header);
    Done(i);
    return true;
  }

  // Every waiting move's new club is full: one player goes to the no-team club,
  // which frees his slot, and waits there for his own club.
  bool Detour() {
    const std::int32_t noTeam = before_.NoTeamIndex;
    for (std::size_t i = 0; i < moves_.size(); ++i) {
      auto& move = moves_[i].header;
      if (done_[i] || move.OldClub < 0 || move.OldClub == noTeam || move.NewClub == noTeam) continue;
      if (!Apply({gamedata::kPatchVersion, move.StaffIndex, move.OldClub, noTeam})) return false;
      move.OldClub = noTeam;
      ++leavers_[At(noTeam)];
      return true;
    }
    return false;
  }

  const maker::Database& before_;
  const maker::Database& after_;
  GameDiff& diff_;
  std::vector<gamedata::ClubRecord> clubs_;
  std::vector<Move> moves_;
  std::vector<int> leavers_;                       // by club: moves still to leave it
  std::vector<std::vector<std::size_t>> waiting_;  // by club: moves waiting for its leavers
  // By club and slot: 1 + the move that AFTER shows there, or 0.
  std::vector<std::array<std::size_t, gamedata::kSquadSlotsUsed>> joinerAt_;
  std::deque<std::size_t> exact_;  // moves that may land in their own slot
  std::deque<std::size_t> ready_;  // moves whose new club no one is left to leave
  std::vector<bool> done_;
  std::vector<bool> carried_;  // by staff index: an entry carries his record
  std::size_t pending_ = 0;
};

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
  for (std::int32_t club = 0; club < after.ClubRowCount(); ++club) {
    const auto& mine = applied[At(club)];
    const auto& theirs = after.Clubs[At(club)];
    // The no-team club's stored name is held apart: in memory it is "No Team".
    const bool renamed = club == after.NoTeamIndex && before.NoTeamStoredName != after.NoTeamStoredName;
    if (renamed || DiffersOutsideSquad(before.Clubs[At(club)], theirs)) {
      diff.leftOut.push_back(ClubText(after, club) +
                             ": its record changed outside squad slots 0 to 50; a patch only moves players");
    }
    const auto a = UsedSlots(mine);
    const auto b = UsedSlots(theirs);
    if (std::equal(a.begin(), a.end(), b.begin())) continue;
    std::vector<std::int32_t> sortedA(a.begin(), a.end()), sortedB(b.begin(), b.end());
    std::sort(sortedA.begin(), sortedA.end());
    std::sort(sortedB.begin(), sortedB.end());
    if (sortedA == sortedB) {
      SlotDifference difference{club, {}};
      for (std::size_t slot = 0; slot < a.size(); ++slot) {
        if (a[slot] != b[slot]) difference.slots.push_back(static_cast<int>(slot));
      }
      diff.slotsDiffer.push_back(std::move(difference));
      continue;
    }
    std::vector<std::int32_t> unexplained;
    std::set_symmetric_difference(sortedA.begin(), sortedA.end(), sortedB.begin(), sortedB.end(),
                                  std::back_inserter(unexplained));
    // An empty slot more or less goes with a player told of.
    const bool explained = std::all_of(unexplained.begin(), unexplained.end(), [&](std::int32_t value) {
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
  explicit UnkeptRecords(const DiffedGame& game) : game_(game), first_(UnkeptStaffOffset(game.db) / kRecordBytes) {}

  std::int64_t FileLength() const { return first_ * kRecordBytes + std::ssize(game_.unkeptStaff); }
  std::int64_t First() const { return first_; }
  std::int64_t End() const { return (FileLength() + kRecordBytes - 1) / kRecordBytes; }
  // Record `index`, First() <= index < End(); fewer bytes when the file cuts it off.
  std::span<const gamedata::Byte> Record(std::int64_t index) const {
    const auto from = static_cast<std::size_t>((index - first_) * kRecordBytes);
    return std::span(game_.unkeptStaff).subspan(from, std::min(At(kRecordBytes), game_.unkeptStaff.size() - from));
  }

 private:
  static constexpr std::int32_t kRecordBytes = static_cast<std::int32_t>(gamedata::kStaffRecordSize);
  const DiffedGame& game_;
  std::int64_t first_;
};

// Whether only its bytes tell whether record `index` changed: the load keeps
// no record after the players', and holds the end marker's own one blank.
bool ComparedAsBytes(const maker::Database& before, const maker::Database& after, std::int64_t index) {
  if (index > before.PlayerMax) return true;
  const gamedata::StaffRecord blank{};
  return before.Players[static_cast<std::size_t>(index)] == blank &&
         after.Players[static_cast<std::size_t>(index)] == blank;
}

std::string UnkeptRecordText(const maker::Database& db, std::int64_t index, std::size_t size) {
  const char* where = size < static_cast<std::size_t>(gamedata::kStaffRecordSize) ? "cut off at the end of the file"
                      : index > db.PlayerMax                                      ? "after the end marker"
                                                                                  : "which holds the end marker";
  return "record " + std::to_string(index) + " of staff.dat, " + where;
}

// Tells each record of staff.dat that the load does not keep and that
// changed: no entry carries it.
void CompareUnkeptRecords(const DiffedGame& beforeGame, const DiffedGame& afterGame, GameDiff& diff) {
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

std::int64_t UnkeptStaffOffset(const maker::Database& db) {
  return std::max<std::int64_t>(db.PlayerMax, 0) * gamedata::kStaffRecordSize;
}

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
    if (!ComparedAsBytes(before, after, index) || was.size() < sizeof(std::int32_t)) continue;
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
  std::vector<bool> toldOf(was.size(), false);  // players with a move or left out
  EntryOrder order(before, after, diff);
  for (std::int32_t staff = 0; staff <= before.PlayerMax; ++staff) {
    PlayerChange change = ChangeOf(before, after, staff, was[At(staff)], is[At(staff)]);
    toldOf[At(staff)] = change.move || !change.leftOut.empty();
    if (change.move) order.Add(*change.move);
    if (!change.leftOut.empty()) diff.leftOut.push_back(std::move(change.leftOut));
  }
  order.Run();
  CompareClubs(order.Clubs(), before, after, toldOf, diff);
  CompareUnkeptRecords(beforeGame, afterGame, diff);
  return diff;
}

}  // namespace rosterpatch
