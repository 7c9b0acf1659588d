/*
 * Binds each control event of the main form to a handler that asks the Maker to act and returns
 * the window's changes as a list of effects. Each FrmMainHandlers function reads controls through
 * Window, calls the Maker, and turns the answer's message, row or result into effects such as
 * ShowMessage, PickRow or SetText. kHandlers maps a control name and event to its handler, and
 * FrmMainEvents gives that table to table_ next to its own Maker.
 */
#include "maker/frm_main_events.h"

#include <optional>
#include <utility>

#include "maker/window_rules.h"

namespace maker {

using formkit::Effects;
using formkit::Window;

struct FrmMainHandlers {
  static Effects Form_Activate(FrmMainEvents& form, Window& window) {
    // activated_ is set before the load. An Activate that arrives while the load pumps events
    // therefore returns at once instead of starting a second load.
    if (form.activated_) return {};
    form.activated_ = true;
    const bool loaded = LoadGameAskingForFolder(
        form.maker_, form.programFolder_, form.askFirstFrom_,
        [&window](const std::string& from) { return window.ChooseFolder(from); },
        [&window](const gamedata::Message& message) { window.ShowMessage(message); },
        [&window](const gamedata::Message& question) { return window.AskRetryOrCancel(question); });
    // lstTeams is shown whether or not a game was loaded; when none was, the program also ends.
    Effects effects{formkit::ShowAddedRows{"lstTeams"}};
    if (!loaded) effects.emplace_back(formkit::EndProgram{});
    return effects;
  }

  static Effects Form_Unload(FrmMainEvents& form, Window& window) {
    // Asks only when DropTransfersQuestion gives a question for the unwritten transfers; with
    // none, the program ends at once.
    const auto question = DropTransfersQuestion(form.maker_.UnwrittenTransferCount());
    if (question && !window.AskYesNo(*question)) return {};  // No: the window stays as it was
    return {formkit::EndProgram{}};
  }

  static Effects Dir1_Change(FrmMainEvents&, Window& window) {
    // The file list follows each folder change made in the tree.
    return {formkit::ShowFolder{"File1", window.Folder("Dir1")}};
  }

  static Effects File1_Click(FrmMainEvents&, Window& window) {
    const auto row = window.SelectedRow("File1");
    if (!row) return {};
    // Clicking a patch file copies its name into txtFile, so the next patch writes over that file.
    return {formkit::SetText{"txtFile", window.RowText("File1", *row)}};
  }

  static Effects lstTeams_Click(FrmMainEvents&, Window& window) {
    if (!window.SelectedRow("lstTeams")) return {};
    // cmdTeams starts disabled and is enabled by the first club pick; no handler here disables it
    // again.
    return {formkit::Enable{"cmdTeams"}};
  }

  static Effects optTeams_Click(FrmMainEvents& form, Window& window) {
    // Both option buttons share this handler and read optTeams_0 to tell which one is on. The
    // button caption becomes the option caption's first word with its blank, "Display " or
    // "Transfer ".
    const bool displaySquad = window.Checked("optTeams_0");
    form.maker_.SetListMode(displaySquad ? ListMode::DisplaySquad : ListMode::TransferToClub);
    return {formkit::SetText{"cmdTeams", TeamsCaption(window.Text(displaySquad ? "optTeams_0" : "optTeams_1"))}};
  }

  static Effects cmdTeams_Click(FrmMainEvents& form, Window& window) {
    Effects effects;
    // Display mode lists the squad in lstFound. Transfer mode moves the selected hit to the
    // selected club and refreshes the count whatever the answer.
    if (form.maker_.Mode() == ListMode::DisplaySquad) {
      const CommandAnswer answer = form.maker_.ShowSquad(window.SelectedRow("lstTeams"));
      effects.emplace_back(formkit::ShowAddedRows{"lstFound"});
      AddMessage(effects, answer.message);
    } else {
      AddMessage(effects,
                 form.maker_.AddTransfer(window.SelectedRow("lstFound"), window.SelectedRow("lstTeams")).message);
      effects.emplace_back(TransferCount(form));
    }
    return effects;
  }

  static Effects txtClubSearch_Change(FrmMainEvents&, Window&) {
    // Editing the search text sets the button back to kSearchCaption.
    return {formkit::SetText{"cmdSearchClub", std::string(kSearchCaption)}};
  }

  static Effects cmdSearchClub_Click(FrmMainEvents& form, Window& window) {
    const auto answer =
        form.maker_.FindNextClub(GameBytes(window.Text("txtClubSearch")), window.SelectedRow("lstTeams"));
    // After every click the caption becomes kSearchNextCaption, whether a club was found or not.
    Effects effects{formkit::SetText{"cmdSearchClub", std::string(kSearchNextCaption)}};
    AddMessage(effects, answer.message);
    // Picking the found row makes it the selection, so the next click searches below it.
    if (answer.result.row) effects.emplace_back(formkit::PickRow{"lstTeams", *answer.result.row});
    return effects;
  }

  static Effects Command2_Click(FrmMainEvents& form, Window& window) {
    const CommandAnswer answer = form.maker_.SearchPlayers(window.Text("txtMaxHits"));
    Effects effects{formkit::ShowAddedRows{"lstFound"}};
    AddMessage(effects, answer.message);
    return effects;
  }

  static Effects lstFound_Click(FrmMainEvents& form, Window& window) {
    const auto found = form.maker_.ShowFoundPlayer(window.SelectedRow("lstFound"));
    // found holds the row's text and the player's club name; each is cut at NUL and converted for
    // display.
    if (!found) return {};  // the labels stay as they are
    return {formkit::SetText{"lblName", ShownGameText(found->Name)},
            formkit::SetText{"lblClub", ShownGameText(found->Club)}};
  }

  static Effects cmdWritePatch_Click(FrmMainEvents& form, Window& window) {
    // The patch goes into the folder that the file list shows.
    std::string folder = window.Folder("File1");
    const CommandAnswer answer = form.maker_.WritePatchFile(folder, window.Text("txtFile"));
    Effects effects;
    AddMessage(effects, answer.message);
    // A finished patch shows among the folder's patch files at once.
    if (answer.result == CommandResult::Done) effects.emplace_back(formkit::ShowFolder{"File1", std::move(folder)});
    // The count is refreshed after every write attempt, failed ones included.
    effects.emplace_back(TransferCount(form));
    return effects;
  }

  static formkit::SetText TransferCount(const FrmMainEvents& form) {
    return {"lblTransfers", TransferCountText(form.maker_.TransferCount())};
  }

  static void AddMessage(Effects& effects, const std::optional<gamedata::Message>& message) {
    if (message) effects.emplace_back(formkit::ShowMessage{*message});
  }
};

namespace {

using formkit::Event;
using Handler = formkit::Handler<FrmMainEvents>;

// A control name and an event pick the handler; optTeams_0 and optTeams_1 share one.
constexpr Handler kHandlers[] = {
    {"frmMain", Event::Activate, FrmMainHandlers::Form_Activate},
    {"frmMain", Event::Unload, FrmMainHandlers::Form_Unload},
    {"Dir1", Event::Change, FrmMainHandlers::Dir1_Change},
    {"File1", Event::Click, FrmMainHandlers::File1_Click},
    {"lstTeams", Event::Click, FrmMainHandlers::lstTeams_Click},
    {"optTeams_0", Event::Click, FrmMainHandlers::optTeams_Click},
    {"optTeams_1", Event::Click, FrmMainHandlers::optTeams_Click},
    {"cmdTeams", Event::Click, FrmMainHandlers::cmdTeams_Click},
    {"txtClubSearch", Event::Change, FrmMainHandlers::txtClubSearch_Change},
    {"cmdSearchClub", Event::Click, FrmMainHandlers::cmdSearchClub_Click},
    {"Command2", Event::Click, FrmMainHandlers::Command2_Click},
    {"lstFound", Event::Click, FrmMainHandlers::lstFound_Click},
    {"cmdWritePatch", Event::Click, FrmMainHandlers::cmdWritePatch_Click},
};

}  // namespace

FrmMainEvents::FrmMainEvents(formkit::Window& window, filekit::FileSystem& files, std::string programFolder,
                             std::string askFirstFrom)
    : makerWindow_(window),
      maker_(makerWindow_, files),
      programFolder_(std::move(programFolder)),
      askFirstFrom_(std::move(askFirstFrom)),
      table_(*this, kHandlers) {
  // The transfer label is filled at once rather than waiting for the first transfer.
  window.SetText("lblTransfers", TransferCountText(maker_.TransferCount()));
}

}  // namespace maker
