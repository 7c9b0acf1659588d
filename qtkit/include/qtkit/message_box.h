#pragma once
// The modal message box that a window lends its logic: a title, a text whose
// line feeds break lines, an information or exclamation icon and one OK button.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/message.h"

class QMessageBox;
class QWidget;

namespace qtkit {

// The box as it will be shown (its UTF-8 texts as Qt text): plain text (never read as markup), one OK button.
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const gamedata::Message& box);

// The logic's question with Retry (the default, Enter) and Cancel (Escape):
// true for Retry.
bool AskRetryOrCancel(QWidget* parent, const gamedata::Message& question);

// A question with Yes and No (the default, Enter, and Escape): true for Yes;
// Enter alone never drops the user's work nor takes a run back. While a
// MessageBoxRecorder lives, the question is recorded as a box and answered
// from the recorder's `yesNoAnswers`, then with its `answerYes` once they run out.
bool AskYesNo(QWidget* owner, const gamedata::Message& question);

// Shows the box modally and returns once the user has closed it; while a
// MessageBoxRecorder lives, the box is recorded instead of shown.
void ShowMessageBox(QWidget* parent, const gamedata::Message& box);

// For tests: every box shown while it lives is recorded, and handed to
// `onShown` (if set) at the moment it would have been on screen.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  const std::vector<gamedata::Message>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

  std::function<void(const gamedata::Message&)> onShown;
  bool answerYes = false;          // the answer once yesNoAnswers have run out
  std::vector<bool> yesNoAnswers;  // the answers to the next questions, in turn

 private:
  friend void ShowMessageBox(QWidget* parent, const gamedata::Message& box);
  friend bool AskYesNo(QWidget* owner, const gamedata::Message& question);
  std::vector<gamedata::Message> boxes_;
  MessageBoxRecorder* outer_;
};

}  // namespace qtkit
