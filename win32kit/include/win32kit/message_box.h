#pragma once
// The modal message box that a window lends its logic: the text with its line
// feeds as line breaks, the title as caption, the icon that MessageIcon names,
// one OK button.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/show_message.h"

namespace win32kit {

struct ShownBox {
  std::string text;  // UTF-8, lines split by line feeds
  std::string title;
  gamedata::MessageIcon icon = gamedata::MessageIcon::Information;

  bool operator==(const ShownBox&) const = default;
};

// Shows the box and returns once the user has closed it; while a
// MessageBoxRecorder lives, the box is recorded instead of shown.
void ShowMessageBox(HWND owner, const ShownBox& box);

// The ShowMessage that the logic takes, shown over `owner`.
gamedata::ShowMessage MessageBoxesOver(HWND owner);

// For tests: every box shown while it lives is recorded, and handed to
// `onShown` (if set) at the moment it would have been on screen.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  const std::vector<ShownBox>& Boxes() const { return boxes_; }

  std::function<void(const ShownBox&)> onShown;

 private:
  friend void ShowMessageBox(HWND owner, const ShownBox& box);
  std::vector<ShownBox> boxes_;
  MessageBoxRecorder* outer_;
};

}  // namespace win32kit
