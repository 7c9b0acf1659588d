#pragma once
// What a window does with the answer of the logic behind a handler, as data:
// the handler returns these steps, and the window takes them in order once
// the handler has returned. Control names are those of the form's description.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formkit/window.h"
#include "gamedata/message.h"

namespace formkit {

struct SetText {
  std::string_view control;
  std::string text;
};
struct Enable {
  std::string_view control;
};
// Selects a row as the user would: the list's click handler runs next.
struct PickRow {
  std::string_view control;
  std::int32_t row;
};
struct ShowFolder {
  std::string_view control;
  std::string folder;
};
struct ShowAddedRows {
  std::string_view control;
};
struct ShowMessage {
  gamedata::Message message;
};
// The last step: the program ends and the window closes.
struct EndProgram {};
// The last step of a dialog's handler: the dialog closes; the program goes on.
struct CloseDialog {};

using Effect = std::variant<SetText, Enable, PickRow, ShowFolder, ShowAddedRows, ShowMessage, EndProgram, CloseDialog>;
using Effects = std::vector<Effect>;

// Takes the steps on `window`, in order; nothing after EndProgram or CloseDialog.
void Apply(const Effects& effects, Window& window);

}  // namespace formkit
