/*
 * Describes the main window as constant data: a list of patch files, an Apply button, and a menu
 * bar with Patch and Help menus. The control and item names match the handler table in
 * Form1Events, which is how clicks reach their handlers. Form1Form builds the form on its first
 * call and returns the same object after that.
 */
#include "applier/form1_form.h"

#include <string>

#include "gamedata/game_files.h"

namespace applier {
namespace {

using formkit::ControlKind;

constexpr formkit::Control FileBox() {
  formkit::Control box =
      formkit::Plain("FileBox", ControlKind::FileList, "", "Choose a PatchFile", {}, {60, 90, 2325, 1065}, 0);
  // The list shows only files matching the patch pattern, so no other file can be chosen for
  // Apply.
  box.pattern = gamedata::kPatchPattern;
  box.accessibleName = "Patch files";
  return box;
}

constexpr formkit::Control CmdApply() {
  formkit::Control button = formkit::Plain("cmdApply", ControlKind::Button, "Apply",
                                           "Apply PatchFile to current .DAT-files", {}, {2460, 330, 1245, 525}, 1);
  button.enabled = false;  // until a file is selected
  return button;
}

// The order here is the order in which the controls are laid out on the form.
constexpr formkit::Control kControls[] = {FileBox(), CmdApply()};

constexpr formkit::MenuItem kPatchItems[] = {
    {.name = "mnuApply", .caption = "&Apply", .shortcut = {}, .enabled = false},  // as cmdApply
    {.name = "mnuUndo", .caption = "&Undo Last Run...", .shortcut = "Ctrl+Z", .enabled = true},
    {.name = "mnuHistory", .caption = "&History...", .shortcut = {}, .enabled = true},
    {.name = "mnuExit", .caption = "E&xit", .shortcut = {}, .enabled = true},
};
constexpr formkit::MenuItem kHelpItems[] = {
    {.name = "mnuAbout", .caption = "&About Rosterstamp", .shortcut = {}, .enabled = true},
};
// The "&" in a caption marks the letter that opens that menu from the keyboard.
constexpr formkit::Menu kMenuBar[] = {{.caption = "&Patch", .items = kPatchItems},
                                      {.caption = "&Help", .items = kHelpItems}};

}  // namespace

const formkit::Form& Form1Form() {
  // The caption names the project's version as major.minor, from the build.
  static const formkit::Form form{.name = "Form1",
                                  .caption = std::string("Rosterstamp v.") + ROSTER_CAPTION_VERSION,
                                  .client = {3990, 1530, 3840, 1275},
                                  .startsMaximized = false,
                                  .fixedSize = true,
                                  .font = std::nullopt,
                                  .controls = kControls,
                                  .menuBar = kMenuBar};
  return form;
}

}  // namespace applier
