/*
 * Builds a Qt menu bar from formkit menus, one QMenu per menu and one QAction per item. Each
 * action is recorded under its item name in the caller's map, so the window can later enable or
 * disable items by name.
 */
#include "qtkit/form_menu_bar.h"

#include <QKeySequence>
#include <QMenu>

namespace qtkit {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QMenuBar* MakeMenuBar(std::span<const formkit::Menu> menus, QWidget* parent,
                      const std::function<void(std::string_view item)>& onClick, MenuActions& actions) {
  auto* bar = new QMenuBar(parent);
  // Drawn in the window on every desktop, so its height is the window's own.
  bar->setNativeMenuBar(false);
  for (const formkit::Menu& menu : menus) {
    QMenu* drawn = bar->addMenu(Q(menu.caption));
    for (const formkit::MenuItem& item : menu.items) {
      QAction* action = drawn->addAction(Q(item.caption));
      action->setObjectName(Q(item.name));
      if (!item.shortcut.empty()) action->setShortcut(QKeySequence(Q(item.shortcut)));
      action->setEnabled(item.enabled);
      // The view points into the menu description, which must outlive the actions for the name to
      // stay valid.
      const std::string_view name = item.name;
      QObject::connect(action, &QAction::triggered, parent, [onClick, name] { onClick(name); });
      // emplace keeps the first action when two items share a name.
      actions.emplace(std::string(item.name), action);
    }
  }
  return bar;
}

}  // namespace qtkit
