/*
 * Shows a tree of folders: every drive at the top, the branch down to a chosen folder expanded,
 * and any other folder's subfolders read only when its item first expands. Each item's lParam
 * indexes paths_, which holds its full path, and filled_, which marks whether its subfolders are
 * in. Both grow with each insertion and are cleared with the tree. While ShowFolder rebuilds,
 * OnNotify reports no selection change, so the deletions and insertions raise nothing; the final
 * selection, made after the rebuild, is reported.
 */
#include "win32kit/folder_tree.h"

#include <algorithm>

#include "win32kit/text.h"

namespace win32kit {
namespace {

// Empty stays empty, and "C:\" is unchanged; "C:\Games" becomes "C:\Games\".
std::wstring WithBackslash(std::wstring path) {
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  return path;
}

// The full path with backslashes and no trailing one, except a drive's root ("C:\").
std::wstring FullPath(const std::string& folder) {
  std::wstring path = Wide(folder);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  // The first call asks for the size needed; the second fills the buffer and returns the length,
  // which the resize keeps. If the size call fails, the path stays as given, with its slashes
  // turned.
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size > 0) {
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), size, full.data(), nullptr));
    path = full;
  }
  while (path.size() > 3 && path.back() == L'\\') path.pop_back();
  return path;
}

// Where the path's root ends: after "C:\", or after "\\server\share\".
std::size_t RootLength(const std::wstring& path) {
  std::size_t at = 0;
  // A UNC path counts four backslashes: "\\server\share\x" has its root end after the one at index
  // 14, giving 15 ("\\server\share\"). A drive path counts one, so "C:\Games" gives 3.
  int separators = path.rfind(L"\\\\", 0) == 0 ? 4 : 1;
  while (at < path.size() && separators > 0) {
    if (path[at] == L'\\') --separators;
    ++at;
  }
  return at;
}

// The names of a folder's visible subfolders in NameBefore order; a folder that can't be read
// gives none. Limiting the search to directories is only a hint, so the attribute test still drops
// files.
std::vector<std::wstring> Subfolders(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  const std::wstring pattern = WithBackslash(folder) + L"*";
  HANDLE search =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchLimitToDirectories, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
        (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) == 0 && name != L"." && name != L"..") {
      names.push_back(name);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}

}  // namespace

// Rebuilds the whole tree, walking down the path one folder at a time. Each folder on the way is
// filled and expanded. A name the listing didn't produce, such as a hidden folder, is inserted, so
// the branch always reaches the target, which ends up selected and scrolled into view.
void FolderTree::ShowFolder(const std::string& folder) {
  const std::wstring path = FullPath(folder);
  const std::size_t rootLength = RootLength(path);
  rebuilding_ = true;
  SendMessageW(tree_, WM_SETREDRAW, FALSE, 0);
  TreeView_DeleteAllItems(tree_);
  paths_.clear();
  filled_.clear();

  // The drive strings come back as "C:\", "D:\" and so on, each null-ended, with a final extra
  // null that stops the loop.
  std::vector<wchar_t> drives(GetLogicalDriveStringsW(0, nullptr) + 1, L'\0');
  GetLogicalDriveStringsW(static_cast<DWORD>(drives.size()), drives.data());
  for (const wchar_t* drive = drives.data(); *drive != L'\0'; drive += wcslen(drive) + 1) {
    Insert(TVI_ROOT, drive, drive);
  }
  const std::wstring root = path.substr(0, rootLength);
  // A root that isn't a drive letter, such as a network share, gets a top item of its own.
  HTREEITEM item = Child(TVI_ROOT, root);
  if (item == nullptr) item = Insert(TVI_ROOT, root, root);

  // Down from the root, one folder name at a time.
  std::size_t at = rootLength;
  while (at < path.size()) {
    FillSubfolders(item);
    TreeView_Expand(tree_, item, TVE_EXPAND);
    // For "C:\Games\Roster" from at = 3: end = 8 gives "C:\Games", labelled "Games"; then at = 9
    // finds no backslash and gives the full path, labelled "Roster".
    std::size_t end = path.find(L'\\', at);
    if (end == std::wstring::npos) end = path.size();
    const std::wstring below = path.substr(0, end);
    HTREEITEM child = Child(item, below);
    if (child == nullptr) child = Insert(item, below, path.substr(at, end - at));
    item = child;
    at = end + 1;
  }
  FillSubfolders(item);
  rebuilding_ = false;
  SendMessageW(tree_, WM_SETREDRAW, TRUE, 0);
  TreeView_SelectItem(tree_, item);
  TreeView_EnsureVisible(tree_, item);
}

// The selected item's path as UTF-8, or empty when nothing is selected.
std::string FolderTree::Folder() const {
  HTREEITEM item = TreeView_GetSelection(tree_);
  return item != nullptr ? Utf8(paths_[PathIndex(item)]) : std::string();
}

// Fills a folder's subfolders as it starts to expand, before the tree shows them. Returns true
// only for a selection change outside a rebuild, which the form raises as Change.
bool FolderTree::OnNotify(const NMHDR& header) {
  if (header.hwndFrom != tree_) return false;
  if (header.code == TVN_ITEMEXPANDINGW) {
    const auto& expanding = reinterpret_cast<const NMTREEVIEWW&>(header);
    if (expanding.action == TVE_EXPAND) FillSubfolders(expanding.itemNew.hItem);
    return false;
  }
  return header.code == TVN_SELCHANGEDW && !rebuilding_;
}

HTREEITEM FolderTree::Insert(HTREEITEM parent, std::wstring path, const std::wstring& label) {
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
  insert.item.pszText = const_cast<wchar_t*>(label.c_str());
  insert.item.cChildren = 1;  // until its subfolders are read
  // The item's lParam is its index into paths_ and filled_.
  insert.item.lParam = static_cast<LPARAM>(paths_.size());
  paths_.push_back(std::move(path));
  filled_.push_back(false);
  return TreeView_InsertItem(tree_, &insert);
}

std::size_t FolderTree::PathIndex(HTREEITEM item) const {
  TVITEMW data{};
  data.mask = TVIF_PARAM;
  data.hItem = item;
  TreeView_GetItem(tree_, &data);
  return static_cast<std::size_t>(data.lParam);
}

// Each item is filled at most once. A folder with no visible subfolders loses its expand button,
// which was set when the item was inserted.
void FolderTree::FillSubfolders(HTREEITEM item) {
  const std::size_t index = PathIndex(item);
  if (filled_[index]) return;
  filled_[index] = true;
  const std::wstring folder = paths_[index];
  const std::vector<std::wstring> names = Subfolders(folder);
  for (const std::wstring& name : names) Insert(item, WithBackslash(folder) + name, name);
  if (names.empty()) {
    TVITEMW data{};
    data.mask = TVIF_CHILDREN;
    data.hItem = item;
    data.cChildren = 0;
    TreeView_SetItem(tree_, &data);
  }
}

// Compares full paths without regard to case; for the top level, the search starts from the tree's
// first root item.
HTREEITEM FolderTree::Child(HTREEITEM parent, const std::wstring& path) const {
  for (HTREEITEM child = parent == TVI_ROOT ? TreeView_GetRoot(tree_) : TreeView_GetChild(tree_, parent);
       child != nullptr; child = TreeView_GetNextSibling(tree_, child)) {
    if (SameNameIgnoringCase(paths_[PathIndex(child)], path)) return child;
  }
  return nullptr;
}

}  // namespace win32kit
