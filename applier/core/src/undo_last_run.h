#pragma once
// Undo Last Run, for every window that offers it (Form1's menu, the history
// dialog's button): the newest run not yet undone is named and asked about,
// and on Yes taken back, on the one thread, under the busy pointer.

#include "applier/game.h"
#include "formkit/effects.h"
#include "formkit/window.h"

namespace applier {

// Asks over `window`; answers what the window then shows: a notice of an
// interrupted run put back, what was undone, or why nothing was (nothing to
// undo, a refusal). No is answered with nothing.
formkit::Effects UndoLastRun(Game& game, formkit::Window& window);

}  // namespace applier
