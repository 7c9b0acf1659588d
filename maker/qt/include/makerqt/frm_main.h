#pragma once
// Rosterwright's only window on Qt: frmMain as maker/frm_main_form.h describes
// it, drawn by qtkit, its events handled by maker/frm_main_events.h.

#include <QString>
#include <QWidget>
#include <functional>

#include "maker/frm_main_events.h"
#include "maker/maker.h"
#include "qtkit/form_widget.h"
#include "qtkit/game_folder_dialog.h"

namespace makerqt {

class FrmMain : public qtkit::FormWidget {
 public:
  // `programFolder` is where the game is looked for first; `endProgram` ends
  // the program (when the window closes, or when no game folder was chosen).
  FrmMain(const QString& programFolder, std::function<void()> endProgram,
          qtkit::GameFolderChooser chooseGameFolder = qtkit::AskForGameFolder, QWidget* parent = nullptr);

  const maker::Maker& Logic() const { return events_.Logic(); }

 private:
  maker::FrmMainEvents events_;
};

}  // namespace makerqt
