#include "win32kittest/caption_fit.h"

#include <windows.h>

#include "win32kit/layout.h"
#include "win32kit/text.h"

namespace win32kittest {

CaptionFit FitAt(const formkit::Form& form, formkittest::Kind kind, const std::string& text, int widthTwips, int dpi) {
  const win32kit::TwipScale twips(dpi);
  HFONT font = win32kit::CreateControlFont(form, twips);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  const std::wstring wide = win32kit::Wide(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(font);
  // The system's metrics are those of the running screen: scaled to `dpi`.
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, win32kit::ScreenTwipScale().Dpi()); };
  int needed = static_cast<int>(size.cx);
  switch (kind) {
    case formkittest::Kind::OptionButton:
      // The round box, and the gap the button leaves between it and the caption.
      needed += scaled(GetSystemMetrics(SM_CXMENUCHECK)) + MulDiv(4, dpi, 96);
      break;
    case formkittest::Kind::Button:
      // The raised edge on either side, and the focus rectangle inside it.
      needed += 2 * (scaled(GetSystemMetrics(SM_CXEDGE)) + MulDiv(2, dpi, 96));
      break;
    case formkittest::Kind::Frame:
      // The caption sits in the top line, after a short stretch of it.
      needed += MulDiv(16, dpi, 96);
      break;
    default: break;
  }
  return {needed, twips(widthTwips), face};
}

}  // namespace win32kittest
