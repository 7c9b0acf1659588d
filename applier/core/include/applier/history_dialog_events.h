#pragma once
// The "Patch Run History" dialog's handlers, once for both toolkits: the one
// table that says, for each event of frmHistory, what the applier does and
// what the dialog then does.
//
//   frmHistory Load   -> lstRuns lists the kept runs, newest first; cmdUndo is
//                        enabled while there is a run to undo, whose row is selected
//   cmdUndo Click     -> as Form1's Undo Last Run; the list and cmdUndo then anew
//   cmdClose Click    -> the dialog closes
//   frmHistory Unload -> likewise (Escape, the close box)

#include <string>

#include "filekit/file_system.h"
#include "formkit/event_table.h"

namespace applier {

class HistoryDialogEvents {
 public:
  // The game in `gameFolder`, whose files are opened through `files`.
  HistoryDialogEvents(filekit::FileSystem& files, std::string gameFolder);
  HistoryDialogEvents(const HistoryDialogEvents&) = delete;
  HistoryDialogEvents& operator=(const HistoryDialogEvents&) = delete;

  // What the dialog's builder hands the controls' events to.
  formkit::Events& Events() { return table_; }

 private:
  friend struct HistoryDialogHandlers;

  filekit::FileSystem& files_;
  std::string gameFolder_;
  formkit::EventTable<HistoryDialogEvents> table_;
};

}  // namespace applier
