#pragma once
// Whether a control's caption fits it in the window's dialog font at a given
// number of dots per inch, however many the running screen has.

#include <string>

#include "formkit/form.h"
#include "formkittest/expected_control.h"

namespace win32kittest {

struct CaptionFit {
  int needed;         // pixels: the caption, with an option button's box and gap or a button's edges
  int room;           // pixels: the control's width
  std::wstring face;  // the face the font was drawn in
};

// `text` is UTF-8; `widthTwips` the control's width in twips.
CaptionFit FitAt(const formkit::Form& form, formkittest::Kind kind, const std::string& text, int widthTwips, int dpi);

}  // namespace win32kittest
