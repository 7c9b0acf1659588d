#pragma once
// Form1's handlers, once for both toolkits: the one table that says, for each
// event of the window, what the applier does and what the window then does
// with the answer (formkit::Effects).
//
//   Form1 Load       -> FileBox lists the program's folder when the game lies there
//   Form1 Shown      -> otherwise the game's folder is asked for (Cancel ends the program);
//                       then an interrupted patch run is put back and said so
//   Form1 Unload     -> the program ends
//   FileBox Click    -> the file is chosen; cmdApply and mnuApply enabled
//   cmdApply Click   -> the chosen patch is carried out; a patch of another version ends the program
//   mnuApply Click   -> as cmdApply
//   mnuUndo Click    -> the newest run not undone is named and, on Yes, undone; a refusal is shown
//   mnuHistory Click -> the kept runs in the modal "Patch Run History" dialog (history_dialog_events.h)
//   mnuExit Click    -> the program ends
//   mnuAbout Click   -> the program, its version and where patch runs are kept for undo
//
// The whole run happens in cmdApply's handler: no events are taken but those
// of its message boxes, and the mouse pointer stays as it is. An undo happens
// in mnuUndo's (or the history dialog's Undo), under the busy pointer.

#include <string>

#include "applier/patch_choice.h"
#include "filekit/file_system.h"
#include "formkit/event_table.h"
#include "formkit/window.h"

namespace applier {

class Form1Events {
 public:
  // The game's files are opened through `files`. `programFolder` is the folder that holds the program, and the game's
  // folder when the program lies in it; `askFirstFrom` is where the question
  // for the game's folder starts otherwise (UTF-8).
  Form1Events(filekit::FileSystem& files, std::string programFolder, std::string askFirstFrom);
  Form1Events(const Form1Events&) = delete;
  Form1Events& operator=(const Form1Events&) = delete;

  // What the window's builder hands the controls' events to.
  formkit::Events& Events() { return table_; }

 private:
  friend struct Form1Handlers;

  filekit::FileSystem& files_;
  PatchChoice choice_;
  std::string programFolder_;
  std::string askFirstFrom_;
  formkit::EventTable<Form1Events> table_;
};

}  // namespace applier
