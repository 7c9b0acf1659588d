#pragma once
// The controls' names as a screen reader reads them, through Active
// Accessibility, beside the names that the window's description gives them.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formkit/form.h"

namespace win32kittest {

// The name of the control's client object; none where the system gives none
// (Wine 8.0 gives a list box none).
std::optional<std::wstring> ReadAccessibleName(HWND control);

// Whether a name given with win32kit::GiveAccessibleName is the name read back:
// not under Wine 8.0, which annotates nothing.
bool GivenNamesAreRead();

struct ReadName {
  std::string control;
  std::wstring read;
  std::wstring described;  // the description's accessible name, or else the control's text
};

// Every control of `form` whose name the system reads, `item` giving its
// window. A given name counts only where GivenNamesAreRead. A label's closing
// colon is left out on both sides: it is punctuation, not part of the name.
std::vector<ReadName> ReadNames(const formkit::Form& form, const std::function<HWND(std::string_view)>& item);

}  // namespace win32kittest
