#pragma once
// A window's menu bar drawn with Qt from its formkit description: each item a
// QAction named as the item, with its access key and shortcut.

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "formkit/menu.h"

namespace qtkit {

using MenuActions = std::map<std::string, QAction*, std::less<>>;

// `onClick` hears the item's name when it is chosen.
QMenuBar* MakeMenuBar(std::span<const formkit::Menu> menus, QWidget* parent,
                      const std::function<void(std::string_view item)>& onClick, MenuActions& actions);

}  // namespace qtkit
