/*
 * Builds and shows modal message boxes from gamedata::Message values. While a MessageBoxRecorder
 * exists, ShowMessageBox and AskYesNo store the message in the newest recorder and call its
 * onShown hook instead of opening a window, and AskYesNo then takes its answer from the recorder's
 * scripted yes/no answers. Recorders nest as a stack: each constructor makes itself the active one
 * and each destructor restores the one it replaced, so they must be destroyed in reverse order of
 * creation.
 */
#include "qtkit/message_box.h"

#include <QMessageBox>

#include "formkit/scripted_answers.h"

namespace qtkit {
namespace {

// The newest live recorder, or null while boxes are really shown; each recorder keeps the one
// before it in outer_.
MessageBoxRecorder* activeRecorder = nullptr;

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* parent, const gamedata::Message& box) {
  auto messageBox = std::make_unique<QMessageBox>(parent);
  messageBox->setWindowTitle(QString::fromStdString(box.title));
  // Plain text: a file name or message must never be taken for markup, and a
  // plain label shows each line feed as a line break.
  messageBox->setTextFormat(Qt::PlainText);
  messageBox->setText(QString::fromStdString(box.text));
  // Any icon other than Exclamation shows as Information.
  messageBox->setIcon(box.icon == gamedata::MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::Information);
  messageBox->setStandardButtons(QMessageBox::Ok);
  messageBox->setDefaultButton(QMessageBox::Ok);
  messageBox->setWindowModality(Qt::ApplicationModal);
  return messageBox;
}

void ShowMessageBox(QWidget* parent, const gamedata::Message& box) {
  if (activeRecorder != nullptr) {
    activeRecorder->boxes_.push_back(box);
    if (activeRecorder->onShown) activeRecorder->onShown(box);
    return;
  }
  BuildMessageBox(parent, box)->exec();
}

bool AskRetryOrCancel(QWidget* parent, const gamedata::Message& question) {
  const std::unique_ptr<QMessageBox> box = BuildMessageBox(parent, question);
  box->setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
  box->setDefaultButton(QMessageBox::Retry);
  box->setEscapeButton(QMessageBox::Cancel);
  // This question goes straight to a real box even while a recorder is active; Escape counts as
  // Cancel, so only pressing Retry answers true.
  return box->exec() == QMessageBox::Retry;
}

bool AskYesNo(QWidget* owner, const gamedata::Message& question) {
  if (activeRecorder != nullptr) {
    activeRecorder->boxes_.push_back(question);
    if (activeRecorder->onShown) activeRecorder->onShown(activeRecorder->boxes_.back());
    return formkit::TakeAnswer(activeRecorder->yesNoAnswers, activeRecorder->answerYes);
  }
  const std::unique_ptr<QMessageBox> box = BuildMessageBox(owner, question);
  box->setIcon(QMessageBox::Question);
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  // No is both the default and the escape button, so Enter or Escape without a choice answers
  // false.
  box->setDefaultButton(QMessageBox::No);
  box->setEscapeButton(QMessageBox::No);
  return box->exec() == QMessageBox::Yes;
}

MessageBoxRecorder::MessageBoxRecorder() : outer_(activeRecorder) { activeRecorder = this; }

MessageBoxRecorder::~MessageBoxRecorder() { activeRecorder = outer_; }

}  // namespace qtkit
