#pragma once
// What a screen reader says of each of frmMain's controls once the window is
// up, for the window tests of both toolkits. Written down by hand, never read
// from the code's own description of the window.

#include "formkittest/expected_name.h"

namespace makertest {

inline constexpr formkittest::ExpectedName kFrmMainNames[] = {
    {"Label1", "Status:", nullptr, true},
    {"lblStatus", "Status", nullptr, false},
    {"Frame2", "Team", nullptr, true},
    {"Frame3", "Player", nullptr, true},
    {"Frame4", "File", nullptr, true},
    {"Frame1", "Search", nullptr, true},
    {"lstTeams", "Club list", nullptr, false},
    {"optTeams_0", "Display Squad", nullptr, true},
    {"optTeams_1", "Transfer To Club", nullptr, true},
    {"cmdTeams", "Display", nullptr, true},
    {"txtClubSearch", "Club search text", nullptr, false},
    {"cmdSearchClub", "Search", nullptr, true},
    {"Label9", "Name:", nullptr, true},
    {"lblName", "Player name", nullptr, false},
    {"Label11", "Club:", nullptr, true},
    {"lblClub", "Player club", nullptr, false},
    {"Label3", "First Name:", nullptr, true},
    {"txtSearchFN", "First Name", "Label3", false},
    {"Label4", "Second Name:", nullptr, true},
    {"txtSearchSN", "Second Name", "Label4", false},
    {"Label5", "Common Name:", nullptr, true},
    {"txtSearchCN", "Common Name", "Label5", false},
    {"Label6", "Club:", nullptr, true},
    {"txtSearchClub", "Club", "Label6", false},
    {"Label7", "Max # of hits:", nullptr, true},
    {"txtMaxHits", "Max # of hits", "Label7", false},
    {"Command2", "Search", nullptr, true},
    {"Label2", "Hits:", nullptr, true},
    {"lstFound", "Hits", "Label2", false},
    {"txtFile", "Patch file name", nullptr, false},
    {"cmdWritePatch", "Make Patch", nullptr, true},
    {"lblTransfers", "Transfers", nullptr, false},
    {"File1", "Patch files", nullptr, false},
    {"Dir1", "Folders", nullptr, false},
};

}  // namespace makertest
