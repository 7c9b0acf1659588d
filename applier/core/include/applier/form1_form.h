#pragma once
// Rosterstamp's window, Form1, described once for both toolkits that draw it:
// its caption, places, texts, tooltips, tab order and state at start.

#include "formkit/form.h"

namespace applier {

const formkit::Form& Form1Form();

}  // namespace applier
