#pragma once
// Dir1: the folder tree of the whole file system, read in the background,
// with the chosen folder in view. Each folder shows one ready-made icon, and
// only the rows in view are measured for the column's width, so a folder with
// many folders beside it opens as quickly as one without.

#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QString>
#include <QTreeView>
#include <memory>

class QFileSystemModel;

namespace qtkit {

// Hands out one icon, drawn once, for every row, and looks nothing up: no
// icon theme, no file type database.
class OneFolderIcon : public QAbstractFileIconProvider {
 public:
  explicit OneFolderIcon(QIcon icon) : icon_(std::move(icon)) {}
  QIcon icon(IconType) const override { return icon_; }
  QIcon icon(const QFileInfo&) const override { return icon_; }
  // Never empty: the model shows a row once the details read for it, its type
  // among them, differ from the blank ones it started with.
  QString type(const QFileInfo& entry) const override { return entry.isDir() ? "Folder" : "File"; }

 private:
  QIcon icon_;
};

class FolderTree : public QTreeView {
 public:
  explicit FolderTree(QWidget* parent = nullptr);
  ~FolderTree() override;

  // Chooses `folder` and scrolls it into view.
  void ShowFolder(const QString& folder);
  // The chosen folder.
  QString Folder() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // While the user is not working in the tree, the chosen folder stays in view.
  void KeepChosenFolderInView();

  OneFolderIcon icon_;
  std::unique_ptr<QFileSystemModel> folders_;  // destroyed before the icon that it hands out
};

}  // namespace qtkit
