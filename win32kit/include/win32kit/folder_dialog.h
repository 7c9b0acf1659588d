#pragma once
// The system's own folder dialog, in which the user points at the game's
// folder when a program does not lie in it.

#include <windows.h>

#include <functional>
#include <string>

namespace win32kit {

// Asks for a folder, starting in `from` (UTF-8); empty when the user cancelled.
std::string AskForFolder(HWND owner, const std::string& from);
// AskForFolder, or a test's stand-in for it.
using FolderChooser = std::function<std::string(HWND owner, const std::string& from)>;

// The user's profile folder (UTF-8), where the first such question starts.
std::string ProfileFolder();

// The folder that holds the running program (UTF-8).
std::string ProgramFolder();

}  // namespace win32kit
