/*
 * Keeps a single-selection list of the files in one folder that match a pattern. Only ShowFolder
 * refills it, and it announces each non-empty selection through fileSelected. The user can move
 * the selection but never clear it.
 */
#include "qtkit/file_list_box.h"

#include "filekit/disk_file_system.h"
#include "formkit/file_list.h"
#include "qtkit/file_names.h"

namespace qtkit {

FileListBox::FileListBox(QString pattern, QWidget* parent) : QListWidget(parent), pattern_(std::move(pattern)) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);  // one line of text per row: only the first is measured
  connect(this, &QListWidget::itemSelectionChanged, this, [this] {
    const QString name = SelectedName();
    // Clearing the list in ShowFolder also changes the selection, and the empty name left then is
    // not announced.
    if (!name.isEmpty()) emit fileSelected(name);
  });
}

void FileListBox::ShowFolder(const QString& folder) {
  folder_ = folder;
  clear();
  for (const std::string& name :
       formkit::ListedFiles(filekit::DiskFileSystem(), FileSystemName(folder), FileSystemName(pattern_))) {
    addItem(FromFileSystemName(name));
  }
}

QString FileListBox::SelectedName() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

QItemSelectionModel::SelectionFlags FileListBox::selectionCommand(const QModelIndex& index, const QEvent* event) const {
  const auto flags = QListWidget::selectionCommand(index, event);
  // Deselect or toggle commands, as from Ctrl+click, become NoUpdate, so a chosen row stays
  // chosen.
  return flags.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle) ? QItemSelectionModel::NoUpdate
                                                                                         : flags;
}

}  // namespace qtkit
