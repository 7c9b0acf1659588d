#pragma once
// A row of a window test's own table of what a drawn window must show: each
// control where it belongs, written down by hand apart from the code's own
// description of the window, so that a slip in either shows up.

namespace formkittest {

enum class Kind { Label, Frame, TextBox, Button, OptionButton, ListBox, FileList, FolderTree };

// A rectangle in the window's client area, in pixels.
struct Pixels {
  long left, top, right, bottom;
};

struct ExpectedControl {
  const char* name;
  Kind kind;
  const char* text;              // once the window is up; nullptr: a list's rows, checked elsewhere
  int left, top, width, height;  // twips; in a frame relative to the frame
  Pixels at96Dpi;                // the same place at 96 dots per inch, frame added
};

}  // namespace formkittest
