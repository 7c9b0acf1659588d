#pragma once
// A row of a window test's own table of what a screen reader says of each
// control, written down by hand apart from the window's description.

namespace formkittest {

struct ExpectedName {
  const char* control;
  const char* name;   // the accessible name
  const char* label;  // the label beside the control that shows its name; nullptr: none
  // Its name is its caption: a label, button, option button or frame says
  // what it shows. Otherwise the name is a role or the text of a label beside it.
  bool caption;
};

}  // namespace formkittest
