#pragma once
// The "Patch Run History" dialog as the window tests of both toolkits hold it
// to: each control where the twips put it (at 96 dots per inch, in
// client-area pixels) with its text. Written down by hand, never read from
// the code's own description of the dialog.

#include "formkittest/expected_control.h"

namespace appliertest {

inline constexpr formkittest::ExpectedControl kHistoryDialogLayout[] = {
    {"lstRuns", formkittest::Kind::ListBox, nullptr, 120, 120, 7200, 2400, {8, 8, 488, 168}},
    {"cmdUndo", formkittest::Kind::Button, "&Undo Last Run...", 120, 2700, 2100, 450, {8, 180, 148, 210}},
    {"cmdClose", formkittest::Kind::Button, "Close", 5985, 2700, 1335, 450, {399, 180, 488, 210}},
};

// The dialog's client area: 7440 × 3270 twips, 300 twips right of and below Form1's.
inline constexpr int kHistoryDialogClient[] = {300, 300, 7440, 3270};

}  // namespace appliertest
