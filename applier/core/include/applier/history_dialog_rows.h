#pragma once
// The rows of the "Patch Run History" dialog's list: one line of text per
// kept run, newest first, that reads well aloud too:
//   "Run 3: Summer.rsp, 13 Dec 2026 14:02, 51 of 51 entries, applied"
//   "Run 4: Summer.rsp, 13 Dec 2026 14:05, undo of run 3"
//   "Run 5: damaged: is damaged: it is cut short"

#include <string>
#include <vector>

#include "applier/run_history_rows.h"
#include "filekit/result.h"
#include "undorecord/run_history.h"

namespace applier {

// The run's number, then what it has of patch, time and entries carried out, then its state.
std::string HistoryRowText(const RunHistoryRow& row);

// Every kept run's row; with none, one row that says so; when the undo folder
// cannot be read, one row that says why.
std::vector<std::string> HistoryDialogRows(const filekit::Result<std::vector<undorecord::RunHistoryEntry>>& history,
                                           TimeText timeText);

}  // namespace applier
