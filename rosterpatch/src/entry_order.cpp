#include "entry_order.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "applier/entry_plan.h"
#include "diff_texts.h"

namespace rosterpatch {
namespace {

std::size_t At(std::int32_t index) { return static_cast<std::size_t>(index); }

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

}  // namespace

std::vector<gamedata::ClubRecord> OrderEntries(const maker::Database& before, const maker::Database& after,
                                               const std::vector<Move>& moves, GameDiff& diff) {
  EntryOrder order(before, after, diff);
  for (const Move& move : moves) order.Add(move);
  order.Run();
  return order.Clubs();
}

}  // namespace rosterpatch
