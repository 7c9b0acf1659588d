#pragma once
// The name a screen reader says for a control. A box or a list takes it from
// the label made just before it; a label, button or frame says its own text,
// so one whose name is not that text is given its name through Active
// Accessibility's dynamic annotation.

#include <windows.h>

#include <string_view>

#include "formkit/form.h"

namespace win32kit {

// Whether a screen reader names a control of this kind by the label made just before it.
bool NamedByLabelBefore(formkit::ControlKind kind);
// Whether the control has an accessible name that only GiveAccessibleName can give it.
bool NeedsGivenName(const formkit::Control& control);

// Gives the control `name` as the name of its client object. COM must be up on
// this thread (InitializeWindowing). A system that cannot annotate (Wine 8.0
// answers E_NOTIMPL) leaves the control named by its text: the window works on
// without it. Whether the system took the name.
bool GiveAccessibleName(HWND control, std::string_view name);

}  // namespace win32kit
