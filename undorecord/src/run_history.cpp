/*
 * Builds the run history newest first by reading every listed undo record file; a file that fails
 * to read stays in the history with its damage instead of stopping the read. A completed undo run
 * maps the sequence it undoes to its own sequence. A second pass then marks each apply run with
 * the undo that reversed it, and undoneBy stays 0 when none did.
 */
#include "undorecord/run_history.h"

#include <map>
#include <utility>

#include "undorecord/undo_record_reader.h"

namespace undorecord {

filekit::Result<std::vector<RunHistoryEntry>> ReadRunHistory(filekit::FileSystem& files,
                                                             const std::string& gameFolder) {
  auto listed = ListUndoRecords(files, gameFolder);
  if (!listed) return listed.error();
  std::vector<RunHistoryEntry> history;
  // emplace keeps the first mapping made for a sequence, and the walk goes newest first, so the
  // newest completed undo of a run is the one kept.
  std::map<std::uint32_t, std::uint32_t> undoneBy;
  for (auto it = listed->rbegin(); it != listed->rend(); ++it) {
    RunHistoryEntry entry{.file = *it, .record = {}, .damage = {}, .undoneBy = 0};
    auto record = ReadUndoRecord(files, it->path);
    if (record) {
      if (record->run.kind == RunKind::Undo && record->state == RecordState::Completed) {
        undoneBy.emplace(record->run.undoes, record->run.sequence);
      }
      entry.record = std::move(*record);
    } else {
      entry.damage = record.error();
    }
    history.push_back(std::move(entry));
  }
  for (RunHistoryEntry& entry : history) {
    if (!entry.record || entry.record->run.kind != RunKind::Apply) continue;
    if (const auto found = undoneBy.find(entry.record->run.sequence); found != undoneBy.end()) {
      entry.undoneBy = found->second;
    }
  }
  return history;
}

}  // namespace undorecord
