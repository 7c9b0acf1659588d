#pragma once
// A window's controls from its formkit description: kind, text, place and size
// in twips (1440 to the inch, 15 to the pixel at 96 dots per inch), the frame
// it sits in and its tooltip. A frame is a group box; the controls in it are
// placed relative to it but are the window's own children, so that their
// notifications reach the window.

#include <windows.h>

#include "formkit/form.h"

namespace win32kit {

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

// The window whose client area lies at (left, top) twips from the screen's top
// left and measures width × height twips, for `style` without a menu.
RECT WindowRectForClient(int left, int top, int width, int height, DWORD style, const TwipScale& twips);

// The dialog face that the controls' fixed sizes were made for.
inline constexpr wchar_t kDialogFace[] = L"MS Sans Serif";

// The small font the controls' fixed sizes were made for (kDialogFace, 8
// points unless the form states its own, scaled to the dots per inch). The
// caller deletes it.
HFONT CreateControlFont(const formkit::Form& form, const TwipScale& twips);

// Creates every control of the form in the window, control i with the id
// firstId + i, in formkit::MakingOrder: that is the tab order, so focusable
// controls come first and frames last. Where two controls overlap, the one
// made first is drawn (a label never covers a list, a frame never its
// controls). Each control gets `font`, its tooltip and its state at start; a
// box or list with an accessible name and no label beside it gets a hidden
// label of that name, made just before it, which a screen reader reads; any
// other control with an accessible name is given it (GiveAccessibleName).
void CreateControls(HWND window, const formkit::Form& form, int firstId, const TwipScale& twips, HFONT font);

// Takes the tooltips off the window that CreateControls gave them to; a
// window's properties must go before it is destroyed.
void ForgetToolTips(HWND window);

// Hands a mouse message of a control to its window's tooltips, which show
// when the mouse rests on the control. The message loop calls it.
void RelayToToolTips(const MSG& message);

}  // namespace win32kit
