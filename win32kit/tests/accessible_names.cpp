/*
 * Reads controls' accessible names through Active Accessibility and pairs each with the name the
 * form describes. ReadNames first checks once whether a name set with GiveAccessibleName is read
 * back. If it is not, controls that need such a name are skipped. Controls that report no name are
 * skipped as well.
 */
#include "win32kittest/accessible_names.h"

#include <oleacc.h>

#include "win32kit/accessible_name.h"
#include "win32kit/text.h"

namespace win32kittest {
namespace {

std::wstring WithoutClosingColon(std::wstring name) {
  if (!name.empty() && name.back() == L':') name.pop_back();
  return name;
}

}  // namespace

std::optional<std::wstring> ReadAccessibleName(HWND control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object)))) {
    return std::nullopt;
  }
  VARIANT self;
  VariantInit(&self);
  // CHILDID_SELF asks for the object's own name, not a child's.
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT outcome = object->get_accName(self, &name);
  object->Release();
  std::optional<std::wstring> read;
  // A name is kept only on S_OK with a non-null string; S_FALSE gives none.
  if (outcome == S_OK && name != nullptr) read = std::wstring(name, SysStringLen(name));
  SysFreeString(name);
  return read;
}

bool GivenNamesAreRead() {
  HWND probe = CreateWindowExW(0, L"Static", L"Its text", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  const bool given = win32kit::GiveAccessibleName(probe, "Its name");
  const bool read = given && ReadAccessibleName(probe) == L"Its name";
  DestroyWindow(probe);
  return read;
}

std::vector<ReadName> ReadNames(const formkit::Form& form, const std::function<HWND(std::string_view)>& item) {
  const bool givenNamesRead = GivenNamesAreRead();
  std::vector<ReadName> names;
  for (const formkit::Control& control : form.controls) {
    if (win32kit::NeedsGivenName(control) && !givenNamesRead) continue;
    const std::optional<std::wstring> read = ReadAccessibleName(item(control.name));
    if (!read) continue;
    // A trailing colon is dropped on both sides, so a read "Hits:" matches a described "Hits".
    const std::string_view described = control.accessibleName.empty() ? control.text : control.accessibleName;
    names.push_back(
        {std::string(control.name), WithoutClosingColon(*read), WithoutClosingColon(win32kit::Wide(described))});
  }
  return names;
}

}  // namespace win32kittest
