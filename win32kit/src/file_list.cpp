#include "win32kit/file_list.h"

#include <algorithm>

#include "win32kit/text.h"

namespace win32kit {
namespace {

bool EndsWithIgnoringCase(std::wstring_view name, std::wstring_view end) {
  if (name.size() <= end.size()) return false;
  const std::wstring_view tail = name.substr(name.size() - end.size());
  return CompareStringOrdinal(tail.data(), static_cast<int>(tail.size()), end.data(), static_cast<int>(end.size()),
                              TRUE) == CSTR_EQUAL;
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
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && EndsWithIgnoringCase(found.cFileName, extension)) {
      names.emplace_back(found.cFileName);
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    const int folded =
        CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE);
    return folded != CSTR_EQUAL ? folded == CSTR_LESS_THAN : a < b;
  });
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
