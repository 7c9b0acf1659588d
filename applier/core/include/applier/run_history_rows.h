#pragma once
// The patch runs kept for undo as rows of text, newest first: what
// `rosterpatch history` prints and Rosterstamp's history dialog lists.

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "undorecord/run_history.h"

namespace applier {

// Seconds since 1970 as text: UTC for scripts, local time for a window.
using TimeText = std::string (*)(std::int64_t seconds);

struct RunHistoryRow {
  std::string run;         // its number
  std::string time;        // when it began; empty for a damaged record
  std::string patchName;   // empty for a damaged record
  std::string shaStart;    // the first 12 hex digits of the patch's SHA-256
  std::string carriedOut;  // "51 of 51" for a completed patch run, else empty
  std::string state;       // "applied", "undone by run 4", "undo of run 3", "interrupted, rolled back", ...
};

std::vector<RunHistoryRow> RunHistoryRows(const std::vector<undorecord::RunHistoryEntry>& history, TimeText timeText);

// "13 Dec 2026 14:02" in the computer's time zone.
std::string LocalTime(std::int64_t seconds);
// A broken-down time as LocalTime writes it.
std::string ShortTime(const std::tm& time);

}  // namespace applier
