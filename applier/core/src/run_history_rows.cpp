/*
 * Turns run history entries into rows of text for a table. Each row gets the run's sequence, its
 * time as text from the caller's TimeText, the patch name, a short prefix of the patch hash, a
 * count of entries carried out, and a state phrase. LocalTime and ShortTime give the time text,
 * with English month names.
 */
#include "applier/run_history_rows.h"

#include <array>
#include <cstdio>

#include "gamedata/sha256.h"

namespace applier {
namespace {

// The checks run in a fixed order, so the first one that matches wins. A record that could not be
// read, or one rolled back or only begun, says so before its kind is looked at. A completed undo
// names the run it undid, and a completed apply with undoneBy 7 reads "undone by run 7".
std::string State(const undorecord::RunHistoryEntry& entry) {
  if (!entry.record) return "damaged: " + entry.damage.problem;
  const undorecord::UndoRecord& record = *entry.record;
  if (record.state == undorecord::RecordState::RolledBack) return "interrupted, rolled back";
  if (record.state == undorecord::RecordState::Begun) return "interrupted";
  if (record.run.kind == undorecord::RunKind::Undo) return "undo of run " + std::to_string(record.run.undoes);
  if (entry.undoneBy != 0) return "undone by run " + std::to_string(entry.undoneBy);
  return "applied";
}

}  // namespace

std::vector<RunHistoryRow> RunHistoryRows(const std::vector<undorecord::RunHistoryEntry>& history, TimeText timeText) {
  std::vector<RunHistoryRow> rows;
  for (const undorecord::RunHistoryEntry& entry : history) {
    // An unreadable record has only its file's sequence to show, so every other column stays
    // empty.
    if (!entry.record) {
      rows.push_back({.run = std::to_string(entry.file.sequence),
                      .time = {},
                      .patchName = {},
                      .shaStart = {},
                      .carriedOut = {},
                      .state = State(entry)});
      continue;
    }
    const undorecord::UndoRecord& record = *entry.record;
    // The carried-out count is shown only for a completed apply run, for example "3 of 5". Undo
    // runs and interrupted runs leave it blank.
    const bool completedRun =
        record.run.kind == undorecord::RunKind::Apply && record.state == undorecord::RecordState::Completed;
    rows.push_back(
        {.run = std::to_string(record.run.sequence),
         .time = timeText(record.run.time),
         .patchName = record.run.patchName,
         .shaStart = gamedata::HexDigest(record.run.patchSha).substr(0, 12),
         .carriedOut =
             completedRun ? std::to_string(record.carriedOut) + " of " + std::to_string(record.run.patchEntries) : "",
         .state = State(entry)});
  }
  return rows;
}

std::string LocalTime(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  // Rosterstamp has one thread, so localtime's shared result is safe to read here.
  const std::tm* local = std::localtime(&time);
  // localtime gives null when the time cannot be converted, and then the time column is empty.
  if (local == nullptr) return {};
  return ShortTime(*local);
}

// tm_mon counts from 0 and tm_year counts from 1900. So mday 5, mon 2, year 124, 9:07 gives "5 Mar
// 2024 09:07", with minutes and hours padded to two digits.
std::string ShortTime(const std::tm& time) {
  // The month's English name whatever the user's language, as every other text of the program.
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<char, 40> text{};
  const int length =
      std::snprintf(text.data(), text.size(), "%d %s %d %02d:%02d", time.tm_mday,
                    kMonths.at(static_cast<std::size_t>(time.tm_mon)), time.tm_year + 1900, time.tm_hour, time.tm_min);
  return {text.data(), static_cast<std::size_t>(length)};
}

}  // namespace applier
