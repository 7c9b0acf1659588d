#include "win32kit/layout.h"

#include <commctrl.h>
#include <string>

#include "win32kit/accessible_name.h"
#include "win32kit/text.h"

namespace win32kit {
namespace {

constexpr wchar_t kToolTipsProperty[] = L"win32kit.ToolTips";

struct ControlClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

using formkit::ControlKind;

ControlClass ClassOf(ControlKind kind) {
  constexpr DWORD focusable = WS_TABSTOP | WS_GROUP;
  switch (kind) {
    case ControlKind::Label:
      // One line, cut where it ends (never wrapped out of sight); SS_NOPREFIX: a
      // game's name with "&" shows it; SS_NOTIFY: the tooltip sees the mouse.
      return {WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, 0};
    case ControlKind::Frame: return {WC_BUTTONW, BS_GROUPBOX, WS_EX_TRANSPARENT};
    case ControlKind::ListBox:
    case ControlKind::FileList:
      // Unsorted (a row's number is an index); every row one line high.
      return {WC_LISTBOXW, focusable | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
              WS_EX_CLIENTEDGE};
    case ControlKind::OptionButton: return {WC_BUTTONW, WS_TABSTOP | BS_AUTORADIOBUTTON, 0};
    case ControlKind::Button: return {WC_BUTTONW, focusable | BS_PUSHBUTTON, 0};
    case ControlKind::TextBox: return {WC_EDITW, focusable | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::FolderTree:
      // A narrow tree of deep folders: no sideways scrolling, which would hide
      // where each folder sits; long names are cut instead.
      return {WC_TREEVIEWW,
              focusable | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_NOHSCROLL,
              WS_EX_CLIENTEDGE};
  }
  return {WC_STATICW, 0, 0};
}

// The control's rectangle in the window's client area.
RECT ClientRect(const formkit::Form& form, const formkit::Control& control, const TwipScale& twips) {
  const formkit::Twips at = formkit::ClientPlace(form, control);
  return {twips(at.left), twips(at.top), twips(at.left) + twips(at.width), twips(at.top) + twips(at.height)};
}

// A screen reader names a box or a list by the label made just before it: a
// control with no label of its own beside it gets a hidden one.
void MakeHiddenLabel(HWND window, const formkit::Control& control, HINSTANCE instance) {
  if (!NamedByLabelBefore(control.kind) || control.accessibleName.empty() || !control.label.empty()) return;
  CreateWindowExW(0, WC_STATICW, Wide(control.accessibleName).c_str(), WS_CHILD | SS_NOPREFIX, 0, 0, 0, 0, window,
                  nullptr, instance, nullptr);
}

// A label made just before the control it names lies above it in the z-order;
// where its place runs into the control's (as "Hits:" does into lstFound) it
// keeps to the part outside, so that it never paints over the control.
void KeepLabelOffControl(HWND label, const RECT& labelAt, const RECT& controlAt) {
  RECT overlap{};
  if (!IntersectRect(&overlap, &labelAt, &controlAt)) return;
  HRGN shown = CreateRectRgn(0, 0, labelAt.right - labelAt.left, labelAt.bottom - labelAt.top);
  HRGN covered = CreateRectRgn(overlap.left - labelAt.left, overlap.top - labelAt.top, overlap.right - labelAt.left,
                               overlap.bottom - labelAt.top);
  CombineRgn(shown, shown, covered, RGN_DIFF);
  DeleteObject(covered);
  SetWindowRgn(label, shown, FALSE);  // the label owns the region from here on
}

}  // namespace

TwipScale ScreenTwipScale() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return TwipScale(dpi > 0 ? dpi : 96);
}

RECT WindowRectForClient(int left, int top, int width, int height, DWORD style, const TwipScale& twips) {
  RECT rect{twips(left), twips(top), twips(left) + twips(width), twips(top) + twips(height)};
  AdjustWindowRectEx(&rect, style, FALSE, 0);
  return rect;
}

HFONT CreateControlFont(const formkit::Form& form, const TwipScale& twips) {
  return CreateFontW(-MulDiv(form.font ? form.font->points : 8, twips.Dpi(), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, kDialogFace);
}

void CreateControls(HWND window, const formkit::Form& form, int firstId, const TwipScale& twips, HFONT font) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HWND toolTips =
      CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
  SendMessageW(toolTips, TTM_SETMAXTIPWIDTH, 0, twips(6000));
  SetPropW(window, kToolTipsProperty, toolTips);
  const formkit::Control* previous = nullptr;
  HWND previousMade = nullptr;
  RECT previousAt{};
  for (const formkit::Control* place : formkit::MakingOrder(form)) {
    ControlClass kind = ClassOf(place->kind);
    // Option buttons in a row form one group: the first starts it and takes the
    // tab stop, the arrow keys move between them.
    const bool option = place->kind == ControlKind::OptionButton;
    if (option && (previous == nullptr || previous->kind != ControlKind::OptionButton)) {
      kind.style |= WS_GROUP;
    } else if (option) {
      kind.style &= ~static_cast<DWORD>(WS_TABSTOP);
    }
    if (!place->enabled) kind.style |= WS_DISABLED;
    const RECT at = ClientRect(form, *place, twips);
    const int id = firstId + static_cast<int>(place - form.controls.data());
    MakeHiddenLabel(window, *place, instance);
    HWND control = CreateWindowExW(kind.exStyle, kind.name, Wide(place->text).c_str(),
                                   WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style, at.left, at.top,
                                   at.right - at.left, at.bottom - at.top, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Where the system cannot take the name, the control says its text.
    if (NeedsGivenName(*place)) GiveAccessibleName(control, place->accessibleName);
    if (previous != nullptr && !place->label.empty() && place->label == previous->name) {
      KeepLabelOffControl(previousMade, previousAt, at);
    }
    previous = place;
    previousMade = control;
    previousAt = at;
    if (place->checked) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
    if (place->kind == ControlKind::FolderTree) {
      SendMessageW(control, TVM_SETINDENT, static_cast<WPARAM>(twips(150)), 0);
    }
    if (!place->toolTip.empty()) {
      const std::wstring toolTip = Wide(place->toolTip);  // the tooltips keep their own copy
      TTTOOLINFOW tool{};
      tool.cbSize = sizeof tool;
      // The message loop relays the mouse to the tooltips (RelayToToolTips):
      // a subclassed control would pay for every message it gets.
      tool.uFlags = TTF_IDISHWND;
      tool.hwnd = window;
      tool.uId = reinterpret_cast<UINT_PTR>(control);
      tool.lpszText = const_cast<wchar_t*>(toolTip.c_str());
      SendMessageW(toolTips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }
}

void ForgetToolTips(HWND window) { RemovePropW(window, kToolTipsProperty); }

void RelayToToolTips(const MSG& message) {
  if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST || message.hwnd == nullptr) return;
  if (HWND toolTips = static_cast<HWND>(GetPropW(GetAncestor(message.hwnd, GA_ROOT), kToolTipsProperty))) {
    SendMessageW(toolTips, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
  }
}

}  // namespace win32kit
