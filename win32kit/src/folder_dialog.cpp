/*
 * Asks the user for a folder with the shell's folder picker, and finds the user's profile folder
 * and the running program's folder. Each path comes back as UTF-8, and empty when the user cancels
 * or the folder can't be found.
 */
#include "win32kit/folder_dialog.h"

#include <shlobj.h>
#include <shobjidl.h>

#include "win32kit/text.h"

namespace win32kit {
namespace {

// Frees the shell-allocated path whatever happens; a null path gives an empty string.
std::string TakeShellPath(wchar_t* path) {
  std::string text = path != nullptr ? Utf8(path) : std::string();
  CoTaskMemFree(path);
  return text;
}

}  // namespace

std::string AskForFolder(HWND owner, const std::string& from) {
  IFileOpenDialog* dialog = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) return {};
  std::string chosen;
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  dialog->SetTitle(L"Choose the game's folder, the one that holds data");
  IShellItem* start = nullptr;
  // A start folder that doesn't parse, such as an empty or missing path, is skipped and the dialog
  // keeps its own default.
  if (SUCCEEDED(SHCreateItemFromParsingName(Wide(from).c_str(), nullptr, IID_PPV_ARGS(&start)))) {
    dialog->SetFolder(start);
    start->Release();
  }
  IShellItem* result = nullptr;
  // Show fails when the user cancels, so chosen stays empty.
  if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&result))) {
    wchar_t* path = nullptr;
    if (SUCCEEDED(result->GetDisplayName(SIGDN_FILESYSPATH, &path))) chosen = TakeShellPath(path);
    result->Release();
  }
  dialog->Release();
  return chosen;
}

std::string ProfileFolder() {
  wchar_t* path = nullptr;
  // The path is freed on failure too, as this call requires.
  if (FAILED(SHGetKnownFolderPath(FOLDERID_Profile, 0, nullptr, &path))) {
    CoTaskMemFree(path);
    return {};
  }
  return TakeShellPath(path);
}

std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the name was cut short, so the buffer doubles and
    // the call repeats: a 300-character path fills all 260, then fits in 520.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // Cuts at the last separator, leaving the folder with no trailing backslash; a name with no
  // separator gives an empty string.
  path.resize(path.find_last_of(L"\\/") == std::wstring::npos ? 0 : path.find_last_of(L"\\/"));
  return Utf8(path);
}

}  // namespace win32kit
