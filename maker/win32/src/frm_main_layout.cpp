/*
 * Holds frmMain's controls as one constant table, handed out by FrmMainControls. Each entry gives
 * an id, a kind, a first caption, four twip values for place and size, the frame that holds it and
 * a tooltip; lblStatus gives 0, and Label1 and the four frames give no frame. At 96 dpi, 15 twips
 * make a pixel, so txtSearchFN's 1440 comes to 96 pixels. The tests expect tab to go from
 * optTeams_0 straight to lstTeams, passing over optTeams_1.
 */
#include "frm_main_layout.h"

#include "makerwin32/frm_main.h"

namespace makerwin32 {
namespace {

using win32kit::ControlKind;
using win32kit::ControlPlace;

// The enum's value is the control's window id, so the table and GetDlgItem agree. constexpr lets
// the frame constants below be computed at compile time.
constexpr int Id(Control control) { return static_cast<int>(control); }

// These are named by what the frames hold, as their captions show: Frame2 Team, Frame3 Player,
// Frame4 File, Frame1 Search. Controls refer to a frame by these ids even though its entry comes
// later in the table.
constexpr int kTeam = Id(Control::Frame2), kPlayer = Id(Control::Frame3), kFile = Id(Control::Frame4),
              kSearch = Id(Control::Frame1);

// Focusable controls first, in the order the keyboard's focus moves; then the
// labels; the frames last, behind the controls they hold.
const ControlPlace kControls[] = {
    {Id(Control::txtSearchFN), ControlKind::TextBox, L"", 1440, 270, 2925, 315, kSearch,
     L"Find players whose first name holds this text (case counts); empty finds all"},
    {Id(Control::txtSearchSN), ControlKind::TextBox, L"", 1440, 630, 2925, 315, kSearch,
     L"Find players whose second name holds this text (case counts); empty finds all"},
    {Id(Control::txtSearchCN), ControlKind::TextBox, L"", 1440, 990, 2925, 315, kSearch,
     L"Find players whose common name holds this text (case counts); empty finds all"},
    {Id(Control::txtSearchClub), ControlKind::TextBox, L"", 1440, 1350, 2925, 315, kSearch,
     L"Find players whose club's name holds this text (case counts); empty finds all"},
    {Id(Control::txtMaxHits), ControlKind::TextBox, L"20", 1440, 2070, 585, 285, kSearch,
     L"The most players that one search lists"},
    {Id(Control::lstFound), ControlKind::List, L"", 750, 2460, 3585, 3375, kSearch,
     L"The players found: pick one to see his club, or to move him"},
    {Id(Control::Command2), ControlKind::Button, L"Search", 2160, 2070, 2175, 285, kSearch,
     L"List the players who match every filled box"},
    {Id(Control::cmdTeams), ControlKind::Button, L"Display", 3990, 1170, 2385, 495, kTeam,
     L"List the selected club's squad, or move the selected player to the selected club"},
    {Id(Control::optTeams_0), ControlKind::Option, L"Display Squad", 3870, 390, 1665, 285, kTeam,
     L"The button below lists the selected club's squad"},
    {Id(Control::optTeams_1), ControlKind::Option, L"Transfer To Club", 3870, 720, 1545, 285, kTeam,
     L"The button below moves the selected player to the selected club"},
    {Id(Control::lstTeams), ControlKind::List, L"", 120, 300, 3525, 1425, kTeam,
     L"The game's clubs: pick one to list its squad or to move the selected player there"},
    {Id(Control::txtClubSearch), ControlKind::TextBox, L"", 120, 1800, 3525, 315, kTeam,
     L"Part of a club's name to look for; case does not matter"},
    {Id(Control::cmdSearchClub), ControlKind::Button, L"Search", 3990, 1770, 2385, 375, kTeam,
     L"Select the next club below the selected one whose name holds the text"},
    {Id(Control::cmdWritePatch), ControlKind::Button, L"Make Patch", 180, 1020, 2025, 585, kFile,
     L"Write every transfer made so far to the patch file (an old file of that name is replaced)"},
    {Id(Control::Dir1), ControlKind::FolderTree, L"", 4140, 240, 2235, 1665, kFile,
     L"The folder that the patch file is written to"},
    {Id(Control::txtFile), ControlKind::TextBox, L"Patch.rsp", 210, 450, 1965, 285, kFile,
     L"The name of the patch file to write, in the folder chosen on the right"},
    {Id(Control::File1), ControlKind::List, L"", 2400, 240, 1635, 1650, kFile,
     L"The patch files in the chosen folder: pick one to write over it"},

    {Id(Control::Label1), ControlKind::Label, L"Status:", 240, 90, 705, 225},
    {Id(Control::lblStatus), ControlKind::Label, L"", 960, 90, 2745, 225, 0, L"What the program is doing now"},
    {Id(Control::Label9), ControlKind::Label, L"Name:", 120, 330, 585, 315, kPlayer},
    {Id(Control::lblName), ControlKind::Label, L"", 720, 330, 5205, 315, kPlayer,
     L"The name of the player picked in Hits"},
    {Id(Control::Label11), ControlKind::Label, L"Club:", 120, 600, 585, 315, kPlayer},
    {Id(Control::lblClub), ControlKind::Label, L"", 720, 600, 5205, 315, kPlayer,
     L"The club that the player is in now"},
    {Id(Control::Label3), ControlKind::Label, L"First Name:", 120, 300, 885, 225, kSearch},
    {Id(Control::Label4), ControlKind::Label, L"Second Name:", 120, 660, 1215, 225, kSearch},
    {Id(Control::Label5), ControlKind::Label, L"Common Name:", 120, 1020, 1215, 225, kSearch},
    {Id(Control::Label6), ControlKind::Label, L"Club:", 120, 1380, 1215, 225, kSearch},
    {Id(Control::Label7), ControlKind::Label, L"Max # of hits:", 120, 2100, 1215, 225, kSearch},
    {Id(Control::Label2), ControlKind::Label, L"Hits:", 120, 2490, 1215, 225, kSearch},
    {Id(Control::lblTransfers), ControlKind::Label, L"", 180, 1710, 2025, 285, kFile,
     L"Transfers collected since the program started; every patch holds them all"},

    {Id(Control::Frame2), ControlKind::Frame, L"Team", 150, 510, 6525, 2325},
    {Id(Control::Frame3), ControlKind::Frame, L"Player", 150, 3060, 6525, 1035},
    {Id(Control::Frame4), ControlKind::Frame, L"File", 150, 4350, 6525, 2145},
    {Id(Control::Frame1), ControlKind::Frame, L"Search", 7170, 510, 4485, 5985},
};

}  // namespace

// The span covers the static array itself, so it stays valid for the whole program and its length
// is fixed at compile time. Callers get the entries in table order.
std::span<const ControlPlace> FrmMainControls() { return kControls; }

}  // namespace makerwin32
