#include "qtkit/paced_list_box.h"

namespace qtkit {

PacedListBox::PacedListBox(QWidget* parent, std::chrono::milliseconds pace) : QListWidget(parent), pacer_(pace) {
  // One line of text per row: only the first is measured, not every row
  // again each time a batch arrives.
  setUniformItemSizes(true);
  nextBatch_.setSingleShot(true);
  connect(&nextBatch_, &QTimer::timeout, this, &PacedListBox::ShowAddedRows);
}

void PacedListBox::AddRow(const QString& text) {
  waiting_.append(text);
  if (nextBatch_.isActive()) return;
  if (const auto wait = pacer_.WaitAfterAdding(rowpace::RowPacer::Clock::now())) {
    nextBatch_.start(*wait);
  } else {
    ShowAddedRows();
  }
}

void PacedListBox::ShowAddedRows() {
  nextBatch_.stop();
  if (waiting_.isEmpty()) return;
  addItems(waiting_);  // one insertion, one layout, one repaint for the whole batch
  waiting_.clear();
  pacer_.Grown(rowpace::RowPacer::Clock::now());
}

void PacedListBox::RemoveRows() {
  nextBatch_.stop();
  waiting_.clear();
  pacer_.Reset();
  clear();
}

}  // namespace qtkit
