#pragma once
// A window described as data, with no toolkit: its caption, client area and
// font, and each control's name, kind, text, tooltip, frame, place, tab stop
// and state at start. qtkit and win32kit each draw such a description; the
// logic behind a window names its controls by the names given here.
//
// Places and sizes are in twips (1440 to the inch); a control in a frame is
// placed relative to the frame. Texts are UTF-8.
//
// A dialog is such a form too, drawn by the same builders and opened over its
// owner by formkit::Window::ShowDialog.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formkit/menu.h"

namespace formkit {

struct Twips {
  int left, top, width, height;
};

enum class ControlKind {
  Label,
  Frame,         // a captioned group box; controls in it name it as their frame
  TextBox,       // one line of editable text
  Button,        // a command button; none reacts to the Enter key
  OptionButton,  // option buttons next to each other form one group
  ListBox,       // unsorted rows (a row's number is an index), filled at a pace a long operation can keep
  FileList,      // the files of one folder that match the control's pattern
  FolderTree,    // the folders, with one of them chosen
};

// The control takes no keyboard focus.
inline constexpr int kNoTabStop = -1;

struct Control {
  std::string_view name;
  ControlKind kind;
  std::string_view text;     // caption, or a text box's text at start
  std::string_view toolTip;  // empty: none
  std::string_view frame;    // the frame it sits in; empty: the window itself
  Twips place;
  int tabIndex;  // the keyboard focus moves up these numbers; kNoTabStop
  bool enabled;
  bool checked;              // an option button chosen at start
  std::string_view pattern;  // a file list's, such as "*.rsp"
  // What a screen reader says the control is; empty: its own caption.
  std::string_view accessibleName;
  // The label that stands beside it and names it (its access key too); empty: none.
  std::string_view label;
};

// What most controls are: enabled, unchecked, no pattern.
constexpr Control Plain(std::string_view name, ControlKind kind, std::string_view text, std::string_view toolTip,
                        std::string_view frame, Twips place, int tabIndex) {
  return {.name = name,
          .kind = kind,
          .text = text,
          .toolTip = toolTip,
          .frame = frame,
          .place = place,
          .tabIndex = tabIndex,
          .enabled = true,
          .checked = false,
          .pattern = {},
          .accessibleName = {},
          .label = {}};
}

// The control with the name a screen reader says, and the label beside it that shows that name.
constexpr Control Named(Control control, std::string_view accessibleName, std::string_view label = {}) {
  control.accessibleName = accessibleName;
  control.label = label;
  return control;
}

struct Font {
  int points;
};

struct Form {
  std::string_view name;
  std::string caption;
  Twips client;  // the restored window's client area, from the screen's top left (a dialog's: from its owner's)
  bool startsMaximized;
  bool fixedSize;  // no maximise or minimise button, no sizing border
  std::optional<Font> font;
  std::span<const Control> controls;  // the control's id in a toolkit is its number here
  std::span<const Menu> menuBar;      // empty: no menu bar; the window grows by its height, the client area does not
};

// The control named `name`, or null.
const Control* Find(const Form& form, std::string_view name);

// The control's place in the window's client area, in twips: its frame's place added.
Twips ClientPlace(const Form& form, const Control& control);

// Whether the control takes the keyboard focus, by the tab stop it was given.
inline bool TakesFocus(const Control& control) { return control.tabIndex != kNoTabStop; }

// The controls that take the focus, in the order it moves.
std::vector<const Control*> TabOrder(const Form& form);

// Every control, in the order a toolkit that stacks controls by their making
// makes them: those in the tab order first, each just after the label that
// names it (a screen reader takes the label made just before a control as its
// name), then the other controls, the frames last, so that nothing is hidden
// behind a frame or a label.
std::vector<const Control*> MakingOrder(const Form& form);

}  // namespace formkit
