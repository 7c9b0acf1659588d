#include "win32kit/file_list.h"

#include <algorithm>

#include "win32kit/text.h"

namespace win32kit {
namespace {

bool HasExtension(std::wstring_view name, std::wstring_view extension) {
  return name.size() > extension.size() && SameNameIgnoringCase(name.substr(name.size() - extension.size()), extension);
}

}  // namespace

std::vector<std::wstring> MatchingFileNames(const std::string& folder, std::wstring_view extension) {
  std::vector<std::wstring> names;
  // Every name, matched here: the system's own "*.rsp" would also match the
  // short 8.3 name of "notes.rspx".
  const std::wstring pattern = Wide(folder) + L"\\*";
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && HasExtension(found.cFileName, extension)) {
      names.emplace_back(found.cFileName);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}

void ShowFiles(HWND list, const std::string& folder, std::wstring_view extension) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::wstring& name : MatchingFileNames(folder, extension)) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

}  // namespace win32kit
