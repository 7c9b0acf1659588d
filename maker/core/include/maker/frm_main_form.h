#pragma once
// Rosterwright's window, frmMain, described once for both toolkits that draw
// it: its caption, places, texts, tooltips, tab order and state at start.

#include "formkit/form.h"

namespace maker {

const formkit::Form& FrmMainForm();

}  // namespace maker
