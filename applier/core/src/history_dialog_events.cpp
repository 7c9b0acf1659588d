#include "applier/history_dialog_events.h"

#include <cstdint>
#include <utility>

#include "applier/game.h"
#include "applier/history_dialog_rows.h"
#include "undo_last_run.h"
#include "undorecord/undo.h"

namespace applier {

using formkit::Effects;
using formkit::Window;

struct HistoryDialogHandlers {
  static Effects Form_Load(HistoryDialogEvents& dialog, Window& window) {
    ShowRuns(dialog, window);
    return {};
  }

  static Effects cmdUndo_Click(HistoryDialogEvents& dialog, Window& window) {
    Game game(dialog.files_, dialog.gameFolder_);
    Effects effects = UndoLastRun(game, window);
    // Refilled before its messages show, so that they speak of what the list shows.
    ShowRuns(dialog, window);
    return effects;
  }

  static Effects Close(HistoryDialogEvents&, Window&) { return {formkit::CloseDialog{}}; }

  // The runs anew, and Undo for the newest run not undone, if any, with its row selected.
  static void ShowRuns(HistoryDialogEvents& dialog, Window& window) {
    Game game(dialog.files_, dialog.gameFolder_);
    const auto history = game.History();
    window.ClearRows("lstRuns");
    for (const std::string& row : HistoryDialogRows(history, LocalTime)) window.AddRow("lstRuns", row);
    window.ShowAddedRows("lstRuns");
    // Read once: the run to undo is picked from the history the list shows.
    const undorecord::RunToUndo next = history ? undorecord::RunToUndoIn(*history) : undorecord::RunToUndo{};
    window.SetEnabled("cmdUndo", next.record.has_value());
    if (!next.record) return;
    for (std::size_t row = 0; row < history->size(); ++row) {
      const auto& record = (*history)[row].record;
      if (record && record->run.sequence == next.record->run.sequence) {
        window.PickRow("lstRuns", static_cast<std::int32_t>(row));
        return;
      }
    }
  }
};

namespace {

using formkit::Event;

constexpr formkit::Handler<HistoryDialogEvents> kHandlers[] = {
    {"frmHistory", Event::Load, HistoryDialogHandlers::Form_Load},
    {"frmHistory", Event::Unload, HistoryDialogHandlers::Close},
    {"cmdUndo", Event::Click, HistoryDialogHandlers::cmdUndo_Click},
    {"cmdClose", Event::Click, HistoryDialogHandlers::Close},
};

}  // namespace

HistoryDialogEvents::HistoryDialogEvents(filekit::FileSystem& files, std::string gameFolder)
    : files_(files), gameFolder_(std::move(gameFolder)), table_(*this, kHandlers) {}

}  // namespace applier
