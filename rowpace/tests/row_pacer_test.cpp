/*
 * Checks the wait RowPacer gives after a row is added: the list last grew at a fixed start, and
 * the row comes some time later. Also checks that Reset forgets the last growth, so the next row
 * shows at once.
 */
#include "rowpace/row_pacer.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace std::chrono_literals;
using rowpace::RowPacer;

TEST(RowPacer, ARowWaitsOnlyWhileTheListGrewLessThanOnePaceAgo) {
  const RowPacer::Clock::time_point start{};
  struct Case {
    const char* what;
    std::optional<std::chrono::microseconds> grownAgo;  // none: never grew since it was emptied
    std::optional<std::chrono::milliseconds> wait;
  };
  const Case cases[] = {
      {"an empty list shows its first row at once", std::nullopt, std::nullopt},
      {"just grown: the row waits a whole pace", 0ms, 40ms},
      {"grown 10 ms ago: the row waits the rest of the pace", 10ms, 30ms},
      {"grown 39.9 ms ago: still waits", 39900us, 1ms},
      {"grown one pace ago: shows at once", 40ms, std::nullopt},
      {"grown long ago: shows at once", 5000ms, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RowPacer pacer;
    if (c.grownAgo) pacer.Grown(start);
    EXPECT_EQ(pacer.WaitAfterAdding(start + c.grownAgo.value_or(0us)), c.wait);
  }
}

TEST(RowPacer, AnEmptiedListShowsItsNextRowAtOnce) {
  const RowPacer::Clock::time_point start{};
  // A pace of one hour leaves a row added 1 s after the growth well inside the pace: it waits 3600
  // − 1 = 3599 s.
  RowPacer pacer(1h);
  pacer.Grown(start);
  EXPECT_EQ(pacer.WaitAfterAdding(start + 1s), 3599s);
  pacer.Reset();
  EXPECT_EQ(pacer.WaitAfterAdding(start + 1s), std::nullopt);
}

}  // namespace
