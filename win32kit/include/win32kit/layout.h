#pragma once
// A window's controls from one table: kind, text, place and size in twips
// (1440 to the inch, 15 to the pixel at 96 dots per inch), the frame it sits
// in and its tooltip. A frame is a group box; the controls in it are placed
// relative to it but are the window's own children, so that their
// notifications reach the window.

#include <windows.h>

#include <span>

namespace win32kit {

enum class ControlKind { Label, Frame, List, Option, Button, TextBox, FolderTree };

struct ControlPlace {
  int id;
  ControlKind kind;
  const wchar_t* text;
  int left, top, width, height;  // twips; relative to the frame when there is one
  int frame = 0;                 // id of the frame the control sits in; 0 for none
  const wchar_t* toolTip = nullptr;
};

class TwipScale {
 public:
  explicit TwipScale(int dpi) : dpi_(dpi) {}
  int operator()(int twips) const { return MulDiv(twips, dpi_, 1440); }
  int Dpi() const { return dpi_; }

 private:
  int dpi_;
};

// The dots per inch of the screen, which DPI awareness makes the true one.
TwipScale ScreenTwipScale();

// The control's rectangle in the window's client area.
RECT ClientRect(const ControlPlace& place, std::span<const ControlPlace> table, const TwipScale& twips);

// The window whose client area lies at (left, top) twips from the screen's top
// left and measures width × height twips, for `style` without a menu.
RECT WindowRectForClient(int left, int top, int width, int height, DWORD style, const TwipScale& twips);

// The small font the controls' fixed sizes were made for (8 points, the
// system's message face). The caller deletes it.
HFONT CreateControlFont(const TwipScale& twips);

// Creates every control of `table` in the window, in table order: that is the
// tab order, so focusable controls come first and frames last. Where two
// controls overlap, the one made first is drawn (a label never covers a list,
// a frame never its controls). Each control gets `font` and its tooltip.
void CreateControls(HWND window, std::span<const ControlPlace> table, const TwipScale& twips, HFONT font);

// Hands a mouse message of a control to its window's tooltips, which show
// when the mouse rests on the control. The message loop calls it.
void RelayToToolTips(const MSG& message);

}  // namespace win32kit
