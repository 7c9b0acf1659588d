#include "applier/form1_form.h"

#include <string>

#include "gamedata/game_files.h"

namespace applier {
namespace {

using formkit::ControlKind;

constexpr formkit::Control FileBox() {
  formkit::Control box =
      formkit::Plain("FileBox", ControlKind::FileList, "", "Choose a PatchFile", {}, {60, 90, 2325, 1065}, 0);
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

constexpr formkit::Control kControls[] = {FileBox(), CmdApply()};

}  // namespace

const formkit::Form& Form1Form() {
  // The caption names the project's version as major.minor, from the build.
  static const formkit::Form form{.name = "Form1",
                                  .caption = std::string("Rosterstamp v.") + ROSTER_CAPTION_VERSION,
                                  .client = {3990, 1530, 3840, 1275},
                                  .startsMaximized = false,
                                  .fixedSize = true,
                                  .font = std::nullopt,
                                  .controls = kControls};
  return form;
}

}  // namespace applier
