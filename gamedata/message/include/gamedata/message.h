#pragma once
// A message for the user: what the logic of either program hands its window
// (or the command line) to show in a modal box, and what tests compare.

#include <functional>
#include <string>

namespace gamedata {

enum class MessageIcon { Information, Exclamation };

// Texts are UTF-8; line feeds in `text` break its lines.
struct Message {
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::Information;

  bool operator==(const Message&) const = default;
};

// Shows the message; returns once the user has closed it.
using ShowMessage = std::function<void(const Message&)>;

}  // namespace gamedata
