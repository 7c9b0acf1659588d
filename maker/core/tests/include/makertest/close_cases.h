#pragma once
// Closing frmMain with transfers made (some perhaps in a patch already) and
// the user's answer, for the window tests of both toolkits.

namespace makertest {

struct CloseCase {
  const char* name;
  int transfers;         // made before the close, each moving the first hit to the fourth club
  bool makePatchFirst;   // Make Patch pressed once they are made
  bool answerYes;        // to the question, if one is asked
  const char* question;  // nullptr: none asked, the program ends
};

inline constexpr CloseCase kCloseCases[] = {
    {"no transfers: no question", 0, false, false, nullptr},
    {"all in a patch: no question", 2, true, false, nullptr},
    {"one, Yes: the program ends", 1, false, true,
     "1 transfer is not in a patch file yet. Close Rosterwright and drop them?"},
    {"three, No: the window stays", 3, false, false,
     "3 transfers are not in a patch file yet. Close Rosterwright and drop them?"},
};

}  // namespace makertest
