/*
 * Turns the undo history into list text: one line when it cannot be read, one line when it is
 * empty, and otherwise one line per run.
 */
#include "applier/history_dialog_rows.h"

namespace applier {

std::string HistoryRowText(const RunHistoryRow& row) {
  // Example: run "12", patch "Summer.rsp", an empty time, carriedOut "51 of 51" and state "undone"
  // give "Run 12: Summer.rsp, 51 of 51 entries, undone".
  std::string text = "Run " + row.run + ": ";
  // A damaged record has no patch, time or entries: its state says what is wrong.
  for (const std::string* part : {&row.patchName, &row.time}) {
    if (!part->empty()) text += *part + ", ";
  }
  if (!row.carriedOut.empty()) text += row.carriedOut + " entries, ";
  return text + row.state;
}

std::vector<std::string> HistoryDialogRows(const filekit::Result<std::vector<undorecord::RunHistoryEntry>>& history,
                                           TimeText timeText) {
  if (!history) return {"The undo records cannot be read: " + history.error().Describe()};
  if (history->empty()) return {"No patch runs are kept for undo."};
  std::vector<std::string> rows;
  for (const RunHistoryRow& row : RunHistoryRows(*history, timeText)) rows.push_back(HistoryRowText(row));
  return rows;
}

}  // namespace applier
