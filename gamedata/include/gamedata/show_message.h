#pragma once
// The modal message box that a window (or the command line) lends the logic of
// either program.

#include <functional>
#include <string>

namespace gamedata {

enum class MessageIcon { Information, Exclamation };

// Shows `text` (lines split by single line feeds) under `title`; returns once
// the user has closed it.
using ShowMessage = std::function<void(const std::string& text, const std::string& title, MessageIcon icon)>;

}  // namespace gamedata
