#pragma once
// A window's menu bar as data: its menus, left to right, and each menu's
// items. An item is a control of its own for the window's event table: its
// Click goes to the handler of its name, and Enable or SetEnabled reach it by
// that name. Captions mark their access key with '&' ("&Patch").

#include <span>
#include <string_view>

namespace formkit {

struct MenuItem {
  std::string_view name;
  std::string_view caption;
  std::string_view shortcut;  // "Ctrl+Z"; empty: none
  bool enabled;               // at start
};

struct Menu {
  std::string_view caption;
  std::span<const MenuItem> items;
};

}  // namespace formkit
