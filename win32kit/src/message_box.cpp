#include "win32kit/message_box.h"

#include "win32kit/text.h"

namespace win32kit {
namespace {

MessageBoxRecorder* activeRecorder = nullptr;

}  // namespace

void ShowMessageBox(HWND owner, const gamedata::Message& box) {
  if (activeRecorder != nullptr) {
    activeRecorder->boxes_.push_back(box);
    if (activeRecorder->onShown) activeRecorder->onShown(box);
    return;
  }
  const UINT icon = box.icon == gamedata::MessageIcon::Exclamation ? MB_ICONEXCLAMATION : MB_ICONINFORMATION;
  MessageBoxW(owner, WithCrLf(Wide(box.text)).c_str(), Wide(box.title).c_str(), MB_OK | icon);
}

gamedata::ShowMessage MessageBoxesOver(HWND owner) {
  return [owner](const gamedata::Message& box) { ShowMessageBox(owner, box); };
}

MessageBoxRecorder::MessageBoxRecorder() : outer_(activeRecorder) { activeRecorder = this; }

MessageBoxRecorder::~MessageBoxRecorder() { activeRecorder = outer_; }

}  // namespace win32kit
