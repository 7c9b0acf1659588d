#pragma once
// The applier's logic reports through the message box its window lends it.

#include "gamedata/show_message.h"

namespace applier {

using gamedata::MessageIcon;
using gamedata::ShowMessage;

}  // namespace applier
