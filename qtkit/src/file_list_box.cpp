#include "qtkit/file_list_box.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

namespace qtkit {

QStringList MatchingFileNames(const QString& folder, const QString& pattern) {
  const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                 QRegularExpression::CaseInsensitiveOption);
  QStringList names;
  for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
    if (match.match(name).hasMatch()) names.append(name);
  }
  // Name order without regard to case, ties broken by exact characters: the
  // same on every machine, whatever its locale.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
  return names;
}

FileListBox::FileListBox(QString pattern, QWidget* parent) : QListWidget(parent), pattern_(std::move(pattern)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);  // one line of text per row: only the first is measured
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    const QString name = SelectedName();
    if (!name.isEmpty()) emit fileSelected(name);
  });
}

void FileListBox::ShowFolder(const QString& folder) {
  folder_ = folder;
  clear();
  addItems(MatchingFileNames(folder, pattern_));
}

QString FileListBox::SelectedName() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  const auto flags = QListWidget::selectionCommand(index, event);
  return flags.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle) ? QItemSelectionModel::NoUpdate
                                                                                         : flags;
}

}  // namespace qtkit
