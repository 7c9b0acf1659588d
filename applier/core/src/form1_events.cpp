/*
 * Connects the main window's events to handlers through a table of control name, event and static
 * handler. Each handler works on the Form1Events state (the file system, the program folder, the
 * folder to ask from first and the patch choice) and answers with effects for the window to carry
 * out. Load lists the program folder's patches when that folder holds a game. Shown asks for a
 * game folder if none is chosen yet, then runs start-up recovery. Apply, Undo and History each act
 * on the folder chosen at the moment of the click.
 */
#include "applier/form1_events.h"

#include <optional>
#include <utility>

#include "applier/game.h"
#include "applier/game_folder.h"
#include "applier/history_dialog_events.h"
#include "applier/history_dialog_form.h"
#include "applier/menu_texts.h"
#include "undo_last_run.h"

namespace applier {

using formkit::Effects;
using formkit::Window;

struct Form1Handlers {
  static Effects Form_Load(Form1Events& form, Window&) {
    // With no game here, choice_ stays without a folder, which is how Shown knows it must ask.
    if (!HoldsGame(form.files_, form.programFolder_)) return {};  // asked for once the window is shown
    return ShowPatchFolder(form, form.programFolder_);
  }

  static Effects Form_Shown(Form1Events& form, Window& window) {
    Effects effects;
    if (form.choice_.Folder().empty()) {
      const std::optional<std::string> folder = AskForGameFolder(
          form.files_, form.askFirstFrom_, [&window](const std::string& from) { return window.ChooseFolder(from); },
          [&window](const gamedata::Message& message) { window.ShowMessage(message); });
      // Cancelling the folder chooser ends the program rather than leaving a window with no game.
      if (!folder) return {formkit::EndProgram{}};
      effects = ShowPatchFolder(form, *folder);
    }
    // An interrupted patch run is put back before anything is applied.
    Game(form.files_, form.choice_.Folder()).StartUp([&effects](const gamedata::Message& message) {
      effects.emplace_back(formkit::ShowMessage{message});
    });
    return effects;
  }

  // Closing the window ends the program.
  static Effects Form_Unload(Form1Events&, Window&) { return {formkit::EndProgram{}}; }

  static Effects FileBox_Click(Form1Events& form, Window& window) {
    const auto row = window.SelectedRow("FileBox");
    // A click that selects no row changes nothing.
    if (!row) return {};
    form.choice_.Select(window.RowText("FileBox", *row));
    // The button and the menu item both start disabled and are enabled together, so either one can
    // apply.
    return {formkit::Enable{"cmdApply"}, formkit::Enable{"mnuApply"}};
  }

  static Effects cmdApply_Click(Form1Events& form, Window& window) {
    const bool ends =
        form.choice_.Apply(form.files_, [&window](const gamedata::Message& message) { window.ShowMessage(message); });
    // Apply reports whether the program should end; otherwise the window stays open for another
    // patch.
    if (!ends) return {};
    return {formkit::EndProgram{}};
  }

  static Effects mnuApply_Click(Form1Events& form, Window& window) { return cmdApply_Click(form, window); }

  static Effects mnuUndo_Click(Form1Events& form, Window& window) {
    // A Game is built on each click from the current folder, so no state is held between undos.
    Game game(form.files_, form.choice_.Folder());
    return UndoLastRun(game, window);
  }

  // The dialog is modal: this returns once it is closed.
  static Effects mnuHistory_Click(Form1Events& form, Window& window) {
    HistoryDialogEvents dialog(form.files_, form.choice_.Folder());
    window.ShowDialog(HistoryDialogForm(), dialog.Events());
    return {};
  }

  static Effects mnuExit_Click(Form1Events&, Window&) { return {formkit::EndProgram{}}; }

  static Effects mnuAbout_Click(Form1Events& form, Window&) {
    return {formkit::ShowMessage{AboutMessage(form.choice_.Folder())}};
  }

  static Effects ShowPatchFolder(Form1Events& form, const std::string& folder) {
    // The choice is loaded before the list is pointed at the folder, so a later click selects
    // within that folder.
    form.choice_.Load(folder);
    return {formkit::ShowFolder{"FileBox", folder}};
  }
};

namespace {

using formkit::Event;

constexpr formkit::Handler<Form1Events> kHandlers[] = {
    {"Form1", Event::Load, Form1Handlers::Form_Load},
    {"Form1", Event::Shown, Form1Handlers::Form_Shown},
    {"Form1", Event::Unload, Form1Handlers::Form_Unload},
    {"FileBox", Event::Click, Form1Handlers::FileBox_Click},
    {"cmdApply", Event::Click, Form1Handlers::cmdApply_Click},
    {"mnuApply", Event::Click, Form1Handlers::mnuApply_Click},
    {"mnuUndo", Event::Click, Form1Handlers::mnuUndo_Click},
    {"mnuHistory", Event::Click, Form1Handlers::mnuHistory_Click},
    {"mnuExit", Event::Click, Form1Handlers::mnuExit_Click},
    {"mnuAbout", Event::Click, Form1Handlers::mnuAbout_Click},
};

}  // namespace

Form1Events::Form1Events(filekit::FileSystem& files, std::string programFolder, std::string askFirstFrom)
    : files_(files),
      programFolder_(std::move(programFolder)),
      askFirstFrom_(std::move(askFirstFrom)),
      table_(*this, kHandlers) {}

}  // namespace applier
