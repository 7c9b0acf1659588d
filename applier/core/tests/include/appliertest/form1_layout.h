#pragma once
// Form1 as the window tests of both toolkits hold it to: each control where
// the twips put it (at 96 dots per inch, in client-area pixels) with its text.
// Written down by hand, never read from the code's own description of the
// window.

#include "formkittest/expected_control.h"

namespace appliertest {

using formkittest::Kind;

inline constexpr formkittest::ExpectedControl kForm1Layout[] = {
    {"FileBox", Kind::FileList, nullptr, 60, 90, 2325, 1065, {4, 6, 159, 77}},
    {"cmdApply", Kind::Button, "Apply", 2460, 330, 1245, 525, {164, 22, 247, 57}},
};

}  // namespace appliertest
