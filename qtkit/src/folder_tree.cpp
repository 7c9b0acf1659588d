#include "qtkit/folder_tree.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyle>

namespace qtkit {
namespace {

QIcon DrawnFolderIcon(const QWidget& tree) {
  const int side = tree.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &tree);
  return QIcon(tree.style()->standardIcon(QStyle::SP_DirIcon, nullptr, &tree).pixmap(side, side));
}

}  // namespace

FolderTree::FolderTree(QWidget* parent)
    : QTreeView(parent), icon_(DrawnFolderIcon(*this)), folders_(std::make_unique<QFileSystemModel>()) {
  folders_->setIconProvider(&icon_);
  folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  folders_->setRootPath(QDir::rootPath());
  setModel(folders_.get());
  for (int column = 1; column < folders_->columnCount(); ++column) hideColumn(column);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  // A narrow tree of deep folders: small steps, and a column as wide as the
  // names in view, so that it scrolls sideways to the chosen folder instead of
  // cutting names.
  setIndentation(10);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  header()->setResizeContentsPrecision(0);
  // The tree is read and sorted in the background, which moves its rows:
  // while the user is not working in it, keep the chosen folder in view.
  connect(folders_.get(), &QAbstractItemModel::layoutChanged, this, &FolderTree::KeepChosenFolderInView);
}

FolderTree::~FolderTree() = default;

void FolderTree::ShowFolder(const QString& folder) {
  const QModelIndex index = folders_->index(folder);
  setCurrentIndex(index);
  scrollTo(index);
}

void FolderTree::resizeEvent(QResizeEvent* event) {
  QTreeView::resizeEvent(event);
  // The rows in view measure the column: when the chosen folder scrolls in
  // beside a longer name, the sideways scrollbar comes and shortens the rows'
  // room, which can hide the chosen folder under it.
  KeepChosenFolderInView();
}

void FolderTree::KeepChosenFolderInView() {
  if (!hasFocus()) scrollTo(currentIndex());
}

QString FolderTree::Folder() const { return folders_->filePath(currentIndex()); }

}  // namespace qtkit
