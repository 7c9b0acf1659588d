#pragma once
// A list box that a long operation fills row by row while it pauses for
// window events after every row, at the pace of rowpace::RowPacer: rows that
// come faster than the eye can follow reach the list together, one insertion,
// one layout and one repaint per batch. Rows all have the height of one line.

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>

#include "rowpace/row_pacer.h"

namespace qtkit {

class PacedListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit PacedListBox(QWidget* parent = nullptr, std::chrono::milliseconds pace = rowpace::RowPacer::kPace);

  // Adds a row after every row added before it, shown or waiting.
  void AddRow(const QString& text);
  // Puts every waiting row into the list now; the operation that added them has ended.
  void ShowAddedRows();
  // Removes every row, waiting ones too.
  void RemoveRows();

 private:
  rowpace::RowPacer pacer_;
  QStringList waiting_;
  QTimer nextBatch_;
};

}  // namespace qtkit
