#pragma once
// A window's menu bar drawn with the Windows API from its formkit
// description, and the accelerator table of its shortcuts. Item i of the
// description (counted across its menus, left to right) has the command id
// firstId + i.

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

#include "formkit/menu.h"

namespace win32kit {

// Null for no menus. The window that SetMenu is given destroys it.
HMENU CreateFormMenu(std::span<const formkit::Menu> menus, int firstId);
// Null when no item has a shortcut; the caller destroys it.
HACCEL CreateMenuAccelerators(std::span<const formkit::Menu> menus, int firstId);

// The item's name by its command id, or none.
std::optional<std::string_view> MenuItemName(std::span<const formkit::Menu> menus, int firstId, int id);
// The item's command id by its name, or none.
std::optional<int> MenuItemId(std::span<const formkit::Menu> menus, int firstId, std::string_view name);

// The window's accelerator table, kept with the window for the message loop;
// nullptr takes it off the window, which must happen before it is destroyed.
void SetWindowAccelerators(HWND window, HACCEL accelerators);
HACCEL WindowAccelerators(HWND window);

}  // namespace win32kit
