#pragma once
// Rosterstamp's only window on Qt: Form1 as applier/form1_form.h describes it,
// drawn by qtkit, its events handled by applier/form1_events.h.

#include <QString>
#include <QWidget>
#include <functional>

#include "applier/form1_events.h"
#include "qtkit/form_widget.h"
#include "qtkit/game_folder_dialog.h"

namespace applierqt {

class Form1 : public qtkit::FormWidget {
 public:
  // `programFolder` is the folder that holds the program, and the game's data
  // folder when the program lies in the game's folder; otherwise the window
  // asks for the game's folder once it is shown. `endProgram` ends the program
  // at once (also when the user gives no game's folder).
  Form1(const QString& programFolder, std::function<void()> endProgram,
        qtkit::GameFolderChooser chooseGameFolder = qtkit::AskForGameFolder, QWidget* parent = nullptr);

 private:
  applier::Form1Events events_;
};

}  // namespace applierqt
