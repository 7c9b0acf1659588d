#pragma once
// The modal message box that a window lends its logic: a title, a text whose
// line feeds break lines, an information or exclamation icon and one OK button.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "gamedata/show_message.h"

class QMessageBox;
class QWidget;

namespace windowkit {

struct ShownBox {
  QString title;
  QString text;
  gamedata::MessageIcon icon = gamedata::MessageIcon::Information;

  bool operator==(const ShownBox&) const = default;
};

// The box as it will be shown: plain text (never read as markup), one OK button.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const ShownBox& box);

// Shows the box modally and returns once the user has closed it; while a
// MessageBoxRecorder lives, the box is recorded instead of shown.
void ShowMessageBox(QWidget* parent, const ShownBox& box);

// For tests: every box shown while it lives is recorded, and handed to
// `onShown` (if set) at the moment it would have been on screen.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

  std::function<void(const ShownBox&)> onShown;

 private:
  friend void ShowMessageBox(QWidget* parent, const ShownBox& box);
  std::vector<ShownBox> boxes_;
  MessageBoxRecorder* outer_;
};

}  // namespace windowkit
