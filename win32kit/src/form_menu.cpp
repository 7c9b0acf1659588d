/*
 * Builds a window's menu bar and shortcut table from a form's menu description. Item i, counted
 * across all menus in order, gets the command id firstId + i, and the name lookups use that same
 * count in both directions. The shortcut table is kept as a property of the window, so the message
 * loop can find it for whichever window it serves; passing a null table removes the property.
 */
#include "win32kit/form_menu.h"

#include <string>
#include <vector>

#include "win32kit/text.h"

namespace win32kit {
namespace {

constexpr wchar_t kAcceleratorsProperty[] = L"Roster.Accelerators";

// "Ctrl+Z" as an accelerator; none for any other form of shortcut.
std::optional<ACCEL> Accelerator(std::string_view shortcut, int id) {
  constexpr std::string_view kCtrl = "Ctrl+";
  // Only "Ctrl+" followed by one character qualifies, so "Ctrl+Z" passes, while "Ctrl+F5" and
  // "Alt+X" give none.
  if (!shortcut.starts_with(kCtrl) || shortcut.size() != kCtrl.size() + 1) return std::nullopt;
  const char key = shortcut.back();
  if (key < 'A' || key > 'Z') return std::nullopt;
  // A capital letter's code is also its virtual-key code, so 'Z' serves as the key itself.
  return ACCEL{.fVirt = FCONTROL | FVIRTKEY, .key = static_cast<WORD>(key), .cmd = static_cast<WORD>(id)};
}

}  // namespace

// An empty description gives no menu bar.
HMENU CreateFormMenu(std::span<const formkit::Menu> menus, int firstId) {
  if (menus.empty()) return nullptr;
  HMENU bar = CreateMenu();
  int id = firstId;
  for (const formkit::Menu& menu : menus) {
    HMENU popup = CreatePopupMenu();
    for (const formkit::MenuItem& item : menu.items) {
      std::string caption(item.caption);
      // The text after the tab is shown right-aligned in the menu, but it is only text: the key
      // works through CreateMenuAccelerators.
      if (!item.shortcut.empty()) caption += "\t" + std::string(item.shortcut);
      AppendMenuW(popup, static_cast<UINT>(MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED)),
                  static_cast<UINT_PTR>(id++), Wide(caption).c_str());
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Wide(menu.caption).c_str());
  }
  return bar;
}

HACCEL CreateMenuAccelerators(std::span<const formkit::Menu> menus, int firstId) {
  std::vector<ACCEL> table;
  int id = firstId;
  for (const formkit::Menu& menu : menus) {
    for (const formkit::MenuItem& item : menu.items) {
      if (const auto accelerator = Accelerator(item.shortcut, id)) table.push_back(*accelerator);
      // Every item counts, with or without a shortcut, so the ids match those of CreateFormMenu.
      ++id;
    }
  }
  if (table.empty()) return nullptr;
  return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

// Gives none for an id outside the items' range, for example IDOK or IDCANCEL.
std::optional<std::string_view> MenuItemName(std::span<const formkit::Menu> menus, int firstId, int id) {
  int next = firstId;
  for (const formkit::Menu& menu : menus) {
    for (const formkit::MenuItem& item : menu.items) {
      if (next++ == id) return item.name;
    }
  }
  return std::nullopt;
}

// With duplicate names, the first item wins.
std::optional<int> MenuItemId(std::span<const formkit::Menu> menus, int firstId, std::string_view name) {
  int id = firstId;
  for (const formkit::Menu& menu : menus) {
    for (const formkit::MenuItem& item : menu.items) {
      if (item.name == name) return id;
      ++id;
    }
  }
  return std::nullopt;
}

void SetWindowAccelerators(HWND window, HACCEL accelerators) {
  if (accelerators == nullptr) {
    RemovePropW(window, kAcceleratorsProperty);
  } else {
    SetPropW(window, kAcceleratorsProperty, accelerators);
  }
}

HACCEL WindowAccelerators(HWND window) { return static_cast<HACCEL>(GetPropW(window, kAcceleratorsProperty)); }

}  // namespace win32kit
