#include "applier/history_dialog_form.h"

namespace applier {
namespace {

using formkit::ControlKind;

constexpr formkit::Control LstRuns() {
  // A row is long ("Run 12: Summer.rsp, 13 Dec 2026 14:02, 51 of 51 entries, undone by run 13"): the list is wide.
  return formkit::Named(formkit::Plain("lstRuns", ControlKind::ListBox, "", {}, {}, {120, 120, 7200, 2400}, 0),
                        "Patch runs");
}

constexpr formkit::Control CmdUndo() {
  formkit::Control button =
      formkit::Plain("cmdUndo", ControlKind::Button, "&Undo Last Run...",
                     "Take back the newest patch run not yet undone", {}, {120, 2700, 2100, 450}, 1);
  button.enabled = false;  // until the list shows a run to undo
  return button;
}

constexpr formkit::Control kControls[] = {
    LstRuns(),
    CmdUndo(),
    formkit::Plain("cmdClose", ControlKind::Button, "Close", {}, {}, {5985, 2700, 1335, 450}, 2),
};

}  // namespace

const formkit::Form& HistoryDialogForm() {
  static const formkit::Form form{.name = "frmHistory",
                                  .caption = "Patch Run History",
                                  .client = {300, 300, 7440, 3270},
                                  .startsMaximized = false,
                                  .fixedSize = true,
                                  .font = std::nullopt,
                                  .controls = kControls,
                                  .menuBar = {}};
  return form;
}

}  // namespace applier
