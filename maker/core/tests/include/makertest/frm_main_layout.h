#pragma once
// frmMain as the window tests of both toolkits hold it to: every control where
// the twips put it (a control in a frame relative to the frame; at 96 dots per
// inch the client-area pixels, the frame's place added), with the text it
// shows once the game is loaded. Written down by hand, never read from the
// code's own description of the window.

#include "formkittest/expected_control.h"

namespace makertest {

using formkittest::Kind;

inline constexpr formkittest::ExpectedControl kFrmMainLayout[] = {
    {"Label1", Kind::Label, "Status:", 240, 90, 705, 225, {16, 6, 63, 21}},
    {"lblStatus", Kind::Label, "READY", 960, 90, 2745, 225, {64, 6, 247, 21}},
    {"Frame2", Kind::Frame, "Team", 150, 510, 6525, 2325, {10, 34, 445, 189}},
    {"Frame3", Kind::Frame, "Player", 150, 3060, 6525, 1035, {10, 204, 445, 273}},
    {"Frame4", Kind::Frame, "File", 150, 4350, 6525, 2145, {10, 290, 445, 433}},
    {"Frame1", Kind::Frame, "Search", 7170, 510, 4485, 5985, {478, 34, 777, 433}},
    {"lstTeams", Kind::ListBox, nullptr, 120, 300, 3525, 1425, {18, 54, 253, 149}},
    {"optTeams_0", Kind::OptionButton, "Display Squad", 3870, 390, 1665, 285, {268, 60, 379, 79}},
    {"optTeams_1", Kind::OptionButton, "Transfer To Club", 3870, 720, 1545, 285, {268, 82, 371, 101}},
    {"cmdTeams", Kind::Button, "Display", 3990, 1170, 2385, 495, {276, 112, 435, 145}},
    {"txtClubSearch", Kind::TextBox, "", 120, 1800, 3525, 315, {18, 154, 253, 175}},
    {"cmdSearchClub", Kind::Button, "Search", 3990, 1770, 2385, 375, {276, 152, 435, 177}},
    {"Label9", Kind::Label, "Name:", 120, 330, 585, 315, {18, 226, 57, 247}},
    {"lblName", Kind::Label, "", 720, 330, 5205, 315, {58, 226, 405, 247}},
    {"Label11", Kind::Label, "Club:", 120, 600, 585, 315, {18, 244, 57, 265}},
    {"lblClub", Kind::Label, "", 720, 600, 5205, 315, {58, 244, 405, 265}},
    {"Label3", Kind::Label, "First Name:", 120, 300, 885, 225, {486, 54, 545, 69}},
    {"txtSearchFN", Kind::TextBox, "", 1440, 270, 2925, 315, {574, 52, 769, 73}},
    {"Label4", Kind::Label, "Second Name:", 120, 660, 1215, 225, {486, 78, 567, 93}},
    {"txtSearchSN", Kind::TextBox, "", 1440, 630, 2925, 315, {574, 76, 769, 97}},
    {"Label5", Kind::Label, "Common Name:", 120, 1020, 1215, 225, {486, 102, 567, 117}},
    {"txtSearchCN", Kind::TextBox, "", 1440, 990, 2925, 315, {574, 100, 769, 121}},
    {"Label6", Kind::Label, "Club:", 120, 1380, 1215, 225, {486, 126, 567, 141}},
    {"txtSearchClub", Kind::TextBox, "", 1440, 1350, 2925, 315, {574, 124, 769, 145}},
    {"Label7", Kind::Label, "Max # of hits:", 120, 2100, 1215, 225, {486, 174, 567, 189}},
    {"txtMaxHits", Kind::TextBox, "20", 1440, 2070, 585, 285, {574, 172, 613, 191}},
    {"Command2", Kind::Button, "Search", 2160, 2070, 2175, 285, {622, 172, 767, 191}},
    {"Label2", Kind::Label, "Hits:", 120, 2490, 1215, 225, {486, 200, 567, 215}},
    {"lstFound", Kind::ListBox, nullptr, 750, 2460, 3585, 3375, {528, 198, 767, 423}},
    {"txtFile", Kind::TextBox, "Patch.rsp", 210, 450, 1965, 285, {24, 320, 155, 339}},
    {"cmdWritePatch", Kind::Button, "Make Patch", 180, 1020, 2025, 585, {22, 358, 157, 397}},
    {"lblTransfers", Kind::Label, "0 transfers", 180, 1710, 2025, 285, {22, 404, 157, 423}},
    {"File1", Kind::FileList, nullptr, 2400, 240, 1635, 1650, {170, 306, 279, 416}},
    {"Dir1", Kind::FolderTree, "", 4140, 240, 2235, 1665, {286, 306, 435, 417}},
};

}  // namespace makertest
