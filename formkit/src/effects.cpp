/*
 * Carries out a handler's answer on a window. Each effect, in order, becomes the one Window call
 * that its alternative names. EndProgram and CloseDialog end the walk, so any step listed after
 * either of them never reaches the window.
 */
#include "formkit/effects.h"

#include <type_traits>

namespace formkit {

void Apply(const Effects& effects, Window& window) {
  for (const Effect& effect : effects) {
    const bool ended = std::visit(
        [&window](const auto& step) {
          using Step = std::decay_t<decltype(step)>;
          if constexpr (std::is_same_v<Step, SetText>) {
            window.SetText(step.control, step.text);
          } else if constexpr (std::is_same_v<Step, Enable>) {
            // Enable only ever turns a control on; this function never calls SetEnabled with
            // false.
            window.SetEnabled(step.control, true);
          } else if constexpr (std::is_same_v<Step, PickRow>) {
            window.PickRow(step.control, step.row);
          } else if constexpr (std::is_same_v<Step, ShowFolder>) {
            window.ShowFolder(step.control, step.folder);
          } else if constexpr (std::is_same_v<Step, ShowAddedRows>) {
            window.ShowAddedRows(step.control);
          } else if constexpr (std::is_same_v<Step, ShowMessage>) {
            window.ShowMessage(step.message);
          } else if constexpr (std::is_same_v<Step, EndProgram>) {
            window.EndProgram();
            return true;
          } else {
            // Any alternative not matched above lands here, so adding a kind of step to Effect
            // without its own branch stops this from compiling.
            static_assert(std::is_same_v<Step, CloseDialog>);
            window.CloseDialog();
            return true;
          }
          return false;
        },
        effect);
    if (ended) return;
  }
}

}  // namespace formkit
