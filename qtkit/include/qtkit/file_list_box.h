#pragma once
// A file list: what formkit::ListedFiles lists of one folder for a pattern
// such as "*.rsp". It is filled only when told to, never refreshed on its own.

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace qtkit {

class FileListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListBox(QString pattern, QWidget* parent = nullptr);

  // Lists the matching files of `folder` now, replacing every row.
  void ShowFolder(const QString& folder);
  const QString& Folder() const { return folder_; }

 signals:
  // A file was selected, by the user or by the program.
  void fileSelected(const QString& name);

 protected:
  // Once a file is chosen one stays chosen, as in a file list: no Ctrl+click
  // takes the selection away.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;

 private:
  // The selected file's name, empty while none is selected.
  QString SelectedName() const;

  QString pattern_;
  QString folder_;
};

}  // namespace qtkit
