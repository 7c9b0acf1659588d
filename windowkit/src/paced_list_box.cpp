#include "windowkit/paced_list_box.h"

namespace windowkit {

PacedListBox::PacedListBox(QWidget* parent, std::chrono::milliseconds pace) : QListWidget(parent), pace_(pace) {
  // One line of text per row: only the first is measured, not every row
  // again each time a batch arrives.
  setUniformItemSizes(true);
  nextBatch_.setSingleShot(true);
  connect(&nextBatch_, &QTimer::timeout, this, &PacedListBox::ShowAddedRows);
}

void PacedListBox::AddRow(const QString& text) {
  waiting_.append(text);
  if (nextBatch_.isActive()) return;
  const std::chrono::milliseconds grownAgo{sinceGrown_.isValid() ? sinceGrown_.elapsed() : pace_.count()};
  if (grownAgo >= pace_) {
    ShowAddedRows();
  } else {
    nextBatch_.start(pace_ - grownAgo);
  }
}

void PacedListBox::ShowAddedRows() {
  nextBatch_.stop();
  if (waiting_.isEmpty()) return;
  addItems(waiting_);  // one insertion, one layout, one repaint for the whole batch
  waiting_.clear();
  sinceGrown_.start();
}

void PacedListBox::RemoveRows() {
  nextBatch_.stop();
  waiting_.clear();
  sinceGrown_.invalidate();
  clear();
}

}  // namespace windowkit
