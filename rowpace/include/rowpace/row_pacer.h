#pragma once
// When rows that a long operation adds one by one, pausing for window events
// after each, reach a list on screen. Rows that come faster than the eye can
// follow reach the list together: a row shows at once when the list last grew
// at least one pace ago, otherwise with the rows that follow it, within one
// pace. So the list grows and repaints while the operation runs, yet each row
// costs no layout and no repaint of its own. A window's list keeps the
// waiting rows and a timer of its toolkit; the pacer says when they go in.

#include <chrono>
#include <optional>

namespace rowpace {

class RowPacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kPace{40};

  explicit RowPacer(std::chrono::milliseconds pace = kPace) : pace_(pace) {}

  // A row joined the waiting ones at `now` while no timer runs for them:
  // nothing means put the waiting rows into the list now; a wait means start a
  // timer that puts them in when the wait is over.
  std::optional<std::chrono::milliseconds> WaitAfterAdding(Clock::time_point now) const {
    if (!grownAt_) return std::nullopt;
    const auto grownAgo = std::chrono::duration_cast<std::chrono::milliseconds>(now - *grownAt_);
    if (grownAgo >= pace_) return std::nullopt;
    return pace_ - grownAgo;
  }
  // The waiting rows went into the list at `now`.
  void Grown(Clock::time_point now) { grownAt_ = now; }
  // The list was emptied: its next row shows at once.
  void Reset() { grownAt_.reset(); }

 private:
  std::chrono::milliseconds pace_;
  std::optional<Clock::time_point> grownAt_;  // none: the next row shows at once
};

}  // namespace rowpace
