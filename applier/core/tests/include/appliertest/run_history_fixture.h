#pragma once
// A game on disk whose undo folder tells of every kind of kept run, for the
// window tests of the "Patch Run History" dialog in both toolkits.

#include <string>

#include "testsupport/test_support.h"

namespace appliertest {

// On the game and Patch.rsp that WriteGameWithPatch wrote: run 1 interrupted
// and rolled back, run 2 (Patch.rsp) applied, run 3 (Other.rsp) applied and
// undone by run 4. The newest run to undo is run 2; undone, the game's files
// are again as WriteGameWithPatch wrote them.
void WriteRunHistory(const std::string& gameFolder);

// WriteGameWithPatch, then (`withRuns`) WriteRunHistory; answers GameBytes as
// WriteGameWithPatch left them.
testsupport::Bytes WriteHistoryGame(const std::string& gameFolder, bool withRuns);

// club.dat and staff.dat of the game in `gameFolder`, one after the other.
testsupport::Bytes GameBytes(const std::string& gameFolder);

// A row of the dialog's list as the window tests expect it: its time is the
// clock's, so only what comes before and after it is written down.
struct ExpectedRunRow {
  const char* start;
  const char* end;
};

// WriteRunHistory's runs as the dialog lists them, newest first.
inline constexpr ExpectedRunRow kRunHistoryRows[] = {
    {"Run 4: Other.rsp, ", ", undo of run 3"},
    {"Run 3: Other.rsp, ", ", 1 of 1 entries, undone by run 4"},
    {"Run 2: Patch.rsp, ", ", 2 of 2 entries, applied"},
    {"Run 1: Patch.rsp, ", ", interrupted, rolled back"},
};

}  // namespace appliertest
