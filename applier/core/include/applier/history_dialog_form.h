#pragma once
// Rosterstamp's "Patch Run History" dialog, frmHistory, described once for
// both toolkits that draw it over Form1: the kept runs in a list, newest
// first, and the buttons that undo the newest run and close it.

#include "formkit/form.h"

namespace applier {

const formkit::Form& HistoryDialogForm();

}  // namespace applier
