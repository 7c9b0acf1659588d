/*
 * Decides which form controls take an accessible name of their own, and sets that name on a
 * control's window through the accessibility property service.
 */
#include "win32kit/accessible_name.h"

#include <oleacc.h>
#include <string>

#include "win32kit/text.h"

namespace win32kit {

bool NamedByLabelBefore(formkit::ControlKind kind) {
  using formkit::ControlKind;
  return kind != ControlKind::Label && kind != ControlKind::Button && kind != ControlKind::OptionButton &&
         kind != ControlKind::Frame;
}

// Only labels, buttons, option buttons and frames take a given name, and only a non-empty one.
bool NeedsGivenName(const formkit::Control& control) {
  return !NamedByLabelBefore(control.kind) && !control.accessibleName.empty();
}

// The service is created for this one call and released after it; false if creation or the
// property set fails.
bool GiveAccessibleName(HWND control, std::string_view name) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services)))) {
    return false;
  }
  const std::wstring wide = Wide(name);
  const HRESULT outcome =
      services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, wide.c_str());
  services->Release();
  return SUCCEEDED(outcome);
}

}  // namespace win32kit
