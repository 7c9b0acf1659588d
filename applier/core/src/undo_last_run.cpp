#include "undo_last_run.h"

#include "applier/menu_texts.h"
#include "applier/run_history_rows.h"

namespace applier {

formkit::Effects UndoLastRun(Game& game, formkit::Window& window) {
  const undorecord::RunToUndo next = game.NextUndo();
  if (!next.record) {
    if (next.otherwise && next.otherwise->message) return {formkit::ShowMessage{*next.otherwise->message}};
    return {};
  }
  if (!window.AskYesNo(UndoQuestion(*next.record, LocalTime))) return {};
  formkit::Effects effects;
  window.SetBusyPointer(true);
  // The run asked about, or none: another program may have changed the runs while the question was open.
  const undorecord::UndoResult undo =
      game.Undo([&effects](const gamedata::Message& notice) { effects.emplace_back(formkit::ShowMessage{notice}); },
                next.record->run.sequence);
  window.SetBusyPointer(false);
  if (undo.message) effects.emplace_back(formkit::ShowMessage{*undo.message});
  return effects;
}

}  // namespace applier
