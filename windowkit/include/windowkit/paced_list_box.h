#pragma once
// A list box that a long operation fills row by row while it pauses for
// window events after every row. Rows that come faster than the eye can follow
// reach the list together: a row shows at once when the list last grew more
// than one pace ago, otherwise with the rows that follow it, within one pace.
// So the list grows and repaints while the operation runs, yet each row costs
// no layout and no repaint of its own. Rows all have the height of one line.

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>

namespace windowkit {

class PacedListBox : public QListWidget {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kPace{40};

  explicit PacedListBox(QWidget* parent = nullptr, std::chrono::milliseconds pace = kPace);

  // Adds a row after every row added before it, shown or waiting.
  void AddRow(const QString& text);
  // Puts every waiting row into the list now; the operation that added them has ended.
  void ShowAddedRows();
  // Removes every row, waiting ones too.
  void RemoveRows();

 private:
  std::chrono::milliseconds pace_;
  QStringList waiting_;
  QTimer nextBatch_;
  QElapsedTimer sinceGrown_;  // invalid: the next row shows at once
};

}  // namespace windowkit
