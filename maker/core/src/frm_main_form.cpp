/*
 * Describes the main window as constant data: a table of controls built by small helpers on
 * formkit::Plain, and the form that holds that table. Each helper starts from a Control and
 * changes one field, so helpers nest, as Disabled and Listing do around Plain. Labels and frames
 * take no tab stop. The tab indexes lead focus from the search boxes and hit limit (0 to 4)
 * through the hits list, the search button and the team controls (5 to 12), then to the patch
 * controls (13 to 16). txtMaxHits starts at "20" and txtFile at kDefaultPatchName.
 */
#include "maker/frm_main_form.h"

#include <string>

#include "gamedata/game_files.h"

namespace maker {
namespace {

using formkit::ControlKind;
using formkit::kNoTabStop;
using formkit::Named;
using formkit::Plain;

constexpr formkit::Control Label(std::string_view name, std::string_view caption, std::string_view frame,
                                 formkit::Twips at, std::string_view toolTip = {}) {
  // Labels take a frame name and an optional tooltip, but never a tab stop.
  return Plain(name, ControlKind::Label, caption, toolTip, frame, at, kNoTabStop);
}

constexpr formkit::Control Frame(std::string_view name, std::string_view caption, formkit::Twips at) {
  // Frames get no tooltip, no frame name of their own and no tab stop.
  return Plain(name, ControlKind::Frame, caption, {}, {}, at, kNoTabStop);
}

constexpr formkit::Control Option(std::string_view name, std::string_view caption, formkit::Twips at,
                                  std::string_view toolTip, int tabIndex, bool checked) {
  // Every option button is placed in Frame2, the Team frame.
  formkit::Control option = Plain(name, ControlKind::OptionButton, caption, toolTip, "Frame2", at, tabIndex);
  // Of the two options, optTeams_0 is the one built checked.
  option.checked = checked;
  return option;
}

constexpr formkit::Control Disabled(formkit::Control control) {
  // Used for cmdTeams, which lstTeams_Click enables once a club is picked.
  control.enabled = false;
  return control;
}

constexpr formkit::Control Listing(formkit::Control control, std::string_view pattern) {
  // The pattern limits File1 to files matching gamedata::kPatchPattern.
  control.pattern = pattern;
  return control;
}

// In the order of the controls' ids; the tab indexes give the focus's order.
constexpr formkit::Control kControls[] = {
    Label("Label1", "Status:", {}, {240, 90, 705, 225}),
    Named(Label("lblStatus", "", {}, {960, 90, 2745, 225}, "What the program is doing now"), "Status"),
    Frame("Frame2", "Team", {150, 510, 6525, 2325}),
    Frame("Frame3", "Player", {150, 3060, 6525, 1035}),
    Frame("Frame4", "File", {150, 4350, 6525, 2145}),
    Frame("Frame1", "Search", {7170, 510, 4485, 5985}),

    Named(Plain("lstTeams", ControlKind::ListBox, "",
                "The game's clubs: pick one to list its squad or to move the selected player there", "Frame2",
                {120, 300, 3525, 1425}, 10),
          "Club list"),
    Option("optTeams_0", "Display Squad", {3870, 390, 1665, 285}, "The button below lists the selected club's squad", 8,
           true),
    Option("optTeams_1", "Transfer To Club", {3870, 720, 1545, 285},
           "The button below moves the selected player to the selected club", 9, false),
    Disabled(Plain("cmdTeams", ControlKind::Button, "Display",
                   "List the selected club's squad, or move the selected player to the selected club", "Frame2",
                   {3990, 1170, 2385, 495}, 7)),
    Named(Plain("txtClubSearch", ControlKind::TextBox, "", "Part of a club's name to look for; case does not matter",
                "Frame2", {120, 1800, 3525, 315}, 11),
          "Club search text"),
    Plain("cmdSearchClub", ControlKind::Button, "Search",
          "Select the next club below the selected one whose name holds the text", "Frame2", {3990, 1770, 2385, 375},
          12),

    Label("Label9", "Name:", "Frame3", {120, 330, 585, 315}),
    Named(Label("lblName", "", "Frame3", {720, 330, 5205, 315}, "The name of the player picked in Hits"),
          "Player name"),
    Label("Label11", "Club:", "Frame3", {120, 600, 585, 315}),
    Named(Label("lblClub", "", "Frame3", {720, 600, 5205, 315}, "The club that the player is in now"), "Player club"),

    Label("Label3", "First Name:", "Frame1", {120, 300, 885, 225}),
    Named(Plain("txtSearchFN", ControlKind::TextBox, "",
                "Find players whose first name holds this text (case counts); empty finds all", "Frame1",
                {1440, 270, 2925, 315}, 0),
          "First Name", "Label3"),
    Label("Label4", "Second Name:", "Frame1", {120, 660, 1215, 225}),
    Named(Plain("txtSearchSN", ControlKind::TextBox, "",
                "Find players whose second name holds this text (case counts); empty finds all", "Frame1",
                {1440, 630, 2925, 315}, 1),
          "Second Name", "Label4"),
    Label("Label5", "Common Name:", "Frame1", {120, 1020, 1215, 225}),
    Named(Plain("txtSearchCN", ControlKind::TextBox, "",
                "Find players whose common name holds this text (case counts); empty finds all", "Frame1",
                {1440, 990, 2925, 315}, 2),
          "Common Name", "Label5"),
    Label("Label6", "Club:", "Frame1", {120, 1380, 1215, 225}),
    Named(Plain("txtSearchClub", ControlKind::TextBox, "",
                "Find players whose club's name holds this text (case counts); empty finds all", "Frame1",
                {1440, 1350, 2925, 315}, 3),
          "Club", "Label6"),
    Label("Label7", "Max # of hits:", "Frame1", {120, 2100, 1215, 225}),
    Named(Plain("txtMaxHits", ControlKind::TextBox, "20", "The most players that one search lists", "Frame1",
                {1440, 2070, 585, 285}, 4),
          "Max # of hits", "Label7"),
    Plain("Command2", ControlKind::Button, "Search", "List the players who match every filled box", "Frame1",
          {2160, 2070, 2175, 285}, 6),
    Label("Label2", "Hits:", "Frame1", {120, 2490, 1215, 225}),
    Named(Plain("lstFound", ControlKind::ListBox, "", "The players found: pick one to see his club, or to move him",
                "Frame1", {750, 2460, 3585, 3375}, 5),
          "Hits", "Label2"),

    Named(Plain("txtFile", ControlKind::TextBox, gamedata::kDefaultPatchName,
                "The name of the patch file to write, in the folder chosen on the right", "Frame4",
                {210, 450, 1965, 285}, 15),
          "Patch file name"),
    Plain("cmdWritePatch", ControlKind::Button, "Make Patch",
          "Write every transfer made so far to the patch file (an old file of that name is replaced)", "Frame4",
          {180, 1020, 2025, 585}, 13),
    Named(Label("lblTransfers", "", "Frame4", {180, 1710, 2025, 285},
                "Transfers collected since the program started; every patch holds them all"),
          "Transfers"),
    Named(Listing(Plain("File1", ControlKind::FileList, "",
                        "The patch files in the chosen folder: pick one to write over it", "Frame4",
                        {2400, 240, 1635, 1650}, 16),
                  gamedata::kPatchPattern),
          "Patch files"),
    Named(Plain("Dir1", ControlKind::FolderTree, "", "The folder that the patch file is written to", "Frame4",
                {4140, 240, 2235, 1665}, 14),
          "Folders"),
};

}  // namespace

const formkit::Form& FrmMainForm() {
  // Built once on the first call as a function-local static; every later call returns a reference
  // to the same form. It starts maximized, can be resized and has no menu bar.
  static const formkit::Form form{.name = "frmMain",
                                  .caption = "Rosterwright",
                                  .client = {3525, 1170, 6585, 5715},
                                  .startsMaximized = true,
                                  .fixedSize = false,
                                  .font = formkit::Font{8},
                                  .controls = kControls,
                                  .menuBar = {}};
  return form;
}

}  // namespace maker
