#pragma once
// frmMain's handlers, once for both toolkits: the one table that says, for
// each event of the window's controls, which of the maker's commands runs and
// what the window then does with its answer (formkit::Effects).
//
//   frmMain Activate      -> LoadGameAskingForFolder, the first time only; Cancel ends the program
//   frmMain Unload        -> the program ends; with transfers in no patch file yet, only if the user says Yes
//   Dir1 Change           -> File1 lists Dir1's folder
//   File1 Click           -> txtFile takes the file's name
//   lstTeams Click        -> cmdTeams enabled
//   optTeams Click        -> SetListMode; cmdTeams's caption from the chosen option's
//   cmdTeams Click        -> ShowSquad (Display Squad) or AddTransfer (Transfer To Club)
//   txtClubSearch Change  -> cmdSearchClub's caption "Search"
//   cmdSearchClub Click   -> FindNextClub; caption "Search Next"; the found row picked
//   Command2 Click        -> SearchPlayers
//   lstFound Click        -> ShowFoundPlayer into lblName and lblClub
//   cmdWritePatch Click   -> WritePatchFile into File1's folder; File1 lists it
// A command's message shows once the command has returned.

#include <string>

#include "filekit/file_system.h"
#include "formkit/event_table.h"
#include "formkit/window.h"
#include "maker/form_maker_window.h"
#include "maker/maker.h"

namespace maker {

class FrmMainEvents {
 public:
  // The drawn window; the game's files, opened through `files`; `programFolder`
  // is where the game is looked for first, `askFirstFrom` where the first
  // question for its folder starts (UTF-8).
  FrmMainEvents(formkit::Window& window, filekit::FileSystem& files, std::string programFolder,
                std::string askFirstFrom);
  FrmMainEvents(const FrmMainEvents&) = delete;
  FrmMainEvents& operator=(const FrmMainEvents&) = delete;

  const Maker& Logic() const { return maker_; }
  // What the window's builder hands the controls' events to.
  formkit::Events& Events() { return table_; }

 private:
  friend struct FrmMainHandlers;

  FormMakerWindow makerWindow_;
  Maker maker_;
  std::string programFolder_;
  std::string askFirstFrom_;
  bool activated_ = false;  // the game loads on the first activation only
  formkit::EventTable<FrmMainEvents> table_;
};

}  // namespace maker
