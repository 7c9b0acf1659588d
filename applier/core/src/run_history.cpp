/*
 * Builds a game folder's run history from its undo records. Each listed record is read and kept
 * either with its journal or with the problem that stopped the read. Completed undo runs are then
 * matched to the apply runs they took back. The history comes out in the reverse of the order
 * ListJournals gives.
 */
#include "applier/run_history.h"

#include <map>

namespace applier {

filekit::Result<std::vector<RunHistoryEntry>> ReadRunHistory(filekit::FileSystem& files,
                                                             const std::string& gameFolder) {
  // A folder that cannot be listed fails the whole history. One unreadable record does not: it
  // only marks its own entry.
  auto journals = gamedata::ListJournals(files, gameFolder);
  if (!journals) return journals.error();
  std::vector<RunHistoryEntry> history;
  // Maps an undone run's sequence to the sequence of the completed undo that took it back. emplace
  // keeps the first pairing it meets for a sequence.
  std::map<std::uint32_t, std::uint32_t> undoneBy;
  for (auto it = journals->rbegin(); it != journals->rend(); ++it) {
    RunHistoryEntry entry{.file = *it, .journal = {}, .damage = {}, .undoneBy = 0};
    auto journal = gamedata::ReadJournal(files, it->path);
    if (journal) {
      if (journal->run.kind == gamedata::JournalKind::Undo && journal->state == gamedata::JournalState::Completed) {
        undoneBy.emplace(journal->run.undoes, journal->run.sequence);
      }
      entry.journal = std::move(*journal);
    } else {
      entry.damage = journal.error().problem;
    }
    history.push_back(std::move(entry));
  }
  // A second pass is needed because an undo can be read before or after the run it undid. Only
  // apply runs get undoneBy set, and 0 stays for a run no completed undo names.
  for (RunHistoryEntry& entry : history) {
    if (!entry.journal || entry.journal->run.kind != gamedata::JournalKind::Apply) continue;
    if (const auto found = undoneBy.find(entry.journal->run.sequence); found != undoneBy.end()) {
      entry.undoneBy = found->second;
    }
  }
  return history;
}

}  // namespace applier
