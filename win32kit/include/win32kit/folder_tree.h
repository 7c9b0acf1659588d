#pragma once
// A folder tree over a comctl32 tree view: the drives, the folders on the way
// down to the shown folder with their neighbours, and below the shown folder
// its subfolders; any folder's subfolders are read when it is first opened.

#include <windows.h>

#include <commctrl.h>
#include <string>
#include <vector>

namespace win32kit {

class FolderTree {
 public:
  explicit FolderTree(HWND tree) : tree_(tree) {}
  FolderTree(const FolderTree&) = delete;
  FolderTree& operator=(const FolderTree&) = delete;

  HWND Handle() const { return tree_; }

  // Shows `folder` (UTF-8) chosen, as if the user had picked it: the tree's
  // selection notification follows.
  void ShowFolder(const std::string& folder);
  // The chosen folder (UTF-8), empty while none is.
  std::string Folder() const;

  // Takes the tree's WM_NOTIFY: reads a folder's subfolders as it opens.
  // True when the user (or a program, as the user would) chose another folder.
  bool OnNotify(const NMHDR& header);

 private:
  HTREEITEM Insert(HTREEITEM parent, std::wstring path, const std::wstring& label);
  std::size_t PathIndex(HTREEITEM item) const;
  void FillSubfolders(HTREEITEM item);
  HTREEITEM Child(HTREEITEM parent, const std::wstring& path) const;

  HWND tree_;
  std::vector<std::wstring> paths_;  // by the items' lParam
  std::vector<bool> filled_;
  bool rebuilding_ = false;
};

}  // namespace win32kit
