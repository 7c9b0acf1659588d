/*
 * Shows message boxes, or records them while a MessageBoxRecorder exists. ShowMessageBox and
 * AskYesNo add each box to the innermost recorder and call its onShown. AskYesNo then takes its
 * answer from the recorder's scripted answers, with answerYes passed along.
 */
#include "win32kit/message_box.h"

#include "formkit/scripted_answers.h"
#include "win32kit/text.h"

namespace win32kit {
namespace {

MessageBoxRecorder* activeRecorder = nullptr;

int Show(HWND owner, const gamedata::Message& box, UINT buttons) {
  const UINT icon = box.icon == gamedata::MessageIcon::Exclamation ? MB_ICONEXCLAMATION : MB_ICONINFORMATION;
  // The box gets \r\n line ends in place of the message's \n.
  return MessageBoxW(owner, WithCrLf(Wide(box.text)).c_str(), Wide(box.title).c_str(), buttons | icon);
}

}  // namespace

void ShowMessageBox(HWND owner, const gamedata::Message& box) {
  if (activeRecorder != nullptr) {
    activeRecorder->boxes_.push_back(box);
    if (activeRecorder->onShown) activeRecorder->onShown(box);
    return;
  }
  Show(owner, box, MB_OK);
}

bool AskRetryOrCancel(HWND owner, const gamedata::Message& question) {
  return Show(owner, question, MB_RETRYCANCEL) == IDRETRY;
}

bool AskYesNo(HWND owner, const gamedata::Message& question) {
  if (activeRecorder != nullptr) {
    activeRecorder->boxes_.push_back(question);
    if (activeRecorder->onShown) activeRecorder->onShown(activeRecorder->boxes_.back());
    return formkit::TakeAnswer(activeRecorder->yesNoAnswers, activeRecorder->answerYes);
  }
  // Enter alone never drops the user's work nor takes a run back: No is the default.
  return MessageBoxW(owner, WithCrLf(Wide(question.text)).c_str(), Wide(question.title).c_str(),
                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

// Constructing a recorder makes it the active one, and its destructor puts back the outer one.
// Recorders must therefore end in the reverse order of their creation.
MessageBoxRecorder::MessageBoxRecorder() : outer_(activeRecorder) { activeRecorder = this; }

MessageBoxRecorder::~MessageBoxRecorder() { activeRecorder = outer_; }

}  // namespace win32kit
