#pragma once
// The modal message box that a window lends its logic: the text with its line
// feeds as line breaks, the title as caption, the icon that MessageIcon names,
// one OK button.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "gamedata/message.h"

namespace win32kit {

// Shows the box and returns once the user has closed it; while a
// MessageBoxRecorder lives, the box is recorded instead of shown.
void ShowMessageBox(HWND owner, const gamedata::Message& box);

// The logic's question with Retry and Cancel buttons: true for Retry.
bool AskRetryOrCancel(HWND owner, const gamedata::Message& question);
// A question with Yes and No (the default) buttons: true for Yes. While a
// MessageBoxRecorder lives, the question is recorded as a box and answered
// from the recorder's `yesNoAnswers`, then with its `answerYes` once they run out.
bool AskYesNo(HWND owner, const gamedata::Message& question);

// For tests: every box shown while it lives is recorded, and handed to
// `onShown` (if set) at the moment it would have been on screen.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  const std::vector<gamedata::Message>& Boxes() const { return boxes_; }

  std::function<void(const gamedata::Message&)> onShown;
  bool answerYes = false;          // the answer once yesNoAnswers have run out
  std::vector<bool> yesNoAnswers;  // the answers to the next questions, in turn

 private:
  friend void ShowMessageBox(HWND owner, const gamedata::Message& box);
  friend bool AskYesNo(HWND owner, const gamedata::Message& question);
  std::vector<gamedata::Message> boxes_;
  MessageBoxRecorder* outer_;
};

}  // namespace win32kit
