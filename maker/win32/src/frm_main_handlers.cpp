// The handlers of frmMain's events: each forwards to the maker's logic and
// shows what it answers.

#include "maker/window_rules.h"
#include "makerwin32/frm_main.h"
#include "win32kit/file_list.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"

namespace makerwin32 {

using maker::CommandResult;
using win32kit::SelectedRow;

void FrmMain::Form_Load() { SetBusyPointer(false); }

// Activation repeats whenever the window regains focus, and activated_ limits loading to the first
// time. If loading fails, endProgram_ runs after lstTeams has shown whatever rows were added.
void FrmMain::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  const bool loaded = maker::LoadGameAskingForFolder(
      maker_, programFolder_, win32kit::ProfileFolder(),
      [this](const std::string& from) { return chooseGameFolder_(Handle(), from); }, showMessage_,
      [this](const gamedata::Message& question) { return win32kit::AskRetryOrCancel(Handle(), question); });
  lstTeams_->ShowAddedRows();
  if (!loaded) endProgram_();
}

// endProgram_ is called before Destroy, so the end is reported while the window still exists.
void FrmMain::Form_Unload() {
  endProgram_();
  Destroy();
}

// fileFolder_ is the folder cmdWritePatch_Click writes into. File1 lists only .rsp files, without
// regard to case: the tests show Other.RSP listed and notes.rspx left out.
void FrmMain::Dir1_Change() {
  fileFolder_ = Dir1_->Folder();
  win32kit::ShowFiles(Item(Control::File1), fileFolder_, L".rsp");
}

// Picking a listed file copies its name into txtFile, so the next patch replaces that file.
void FrmMain::File1_Click() {
  if (const auto row = SelectedRow(Item(Control::File1))) {
    SetWindowTextW(Item(Control::txtFile), win32kit::RowText(Item(Control::File1), *row).c_str());
  }
}

void FrmMain::lstTeams_Click() {
  if (SelectedRow(Item(Control::lstTeams))) EnableWindow(Item(Control::cmdTeams), TRUE);
}

// Only optTeams_0's check is read, and anything else counts as TransferToClub. The caption comes
// from the chosen option's text; in the tests, "Transfer To Club" gives "Transfer ".
void FrmMain::optTeams_Click() {
  const bool displaySquad = SendMessageW(Item(Control::optTeams_0), BM_GETCHECK, 0, 0) == BST_CHECKED;
  maker_.SetListMode(displaySquad ? maker::ListMode::DisplaySquad : maker::ListMode::TransferToClub);
  HWND chosen = Item(displaySquad ? Control::optTeams_0 : Control::optTeams_1);
  const std::string caption = maker::TeamsCaption(win32kit::Utf8(win32kit::WindowText(chosen)));
  SetWindowTextW(Item(Control::cmdTeams), win32kit::Wide(caption).c_str());
}

// Rows the user has not picked are passed on empty, and the logic answers them. The squad rows are
// shown before the answer's box. The transfer count is refreshed even when a transfer is refused.
void FrmMain::cmdTeams_Click() {
  if (maker_.Mode() == maker::ListMode::DisplaySquad) {
    const maker::CommandAnswer answer = maker_.ShowSquad(SelectedRow(Item(Control::lstTeams)));
    lstFound_->ShowAddedRows();
    maker::Shown(answer, showMessage_);
  } else {
    maker::Shown(maker_.AddTransfer(SelectedRow(Item(Control::lstFound)), SelectedRow(Item(Control::lstTeams))),
                 showMessage_);
    ShowTransferCount();
  }
}

void FrmMain::txtClubSearch_Change() {
  SetWindowTextW(Item(Control::cmdSearchClub), win32kit::Wide(maker::kSearchCaption).c_str());
}

// The caption turns to Search Next before searching on from the selected row. In the tests, ÉSTBY
// picks row 2, Wéstby United, and a second press finds nothing and shows a box.
void FrmMain::cmdSearchClub_Click() {
  SetWindowTextW(Item(Control::cmdSearchClub), win32kit::Wide(maker::kSearchNextCaption).c_str());
  HWND lstTeams = Item(Control::lstTeams);
  const std::wstring searchText = win32kit::WindowText(Item(Control::txtClubSearch));
  if (const auto row =
          maker::Shown(maker_.FindNextClub(win32kit::GameBytes(searchText), SelectedRow(lstTeams)), showMessage_)) {
    win32kit::PickRow(lstTeams, *row);  // raises lstTeams_Click like the user's own pick
  }
}

void FrmMain::Command2_Click() {
  const maker::CommandAnswer answer =
      maker_.SearchPlayers(win32kit::Utf8(win32kit::WindowText(Item(Control::txtMaxHits))));
  lstFound_->ShowAddedRows();
  maker::Shown(answer, showMessage_);
}

void FrmMain::lstFound_Click() {
  if (const auto found = maker_.ShowFoundPlayer(SelectedRow(Item(Control::lstFound)))) {
    SetWindowTextW(Item(Control::lblName), win32kit::ShownGameText(found->Name).c_str());
    SetWindowTextW(Item(Control::lblClub), win32kit::ShownGameText(found->Club).c_str());
  }
}

// The folder is copied before writing. File1 is relisted only when the patch is Done, while the
// count is refreshed either way.
void FrmMain::cmdWritePatch_Click() {
  const std::string folder = fileFolder_;
  // A finished patch shows among the folder's patch files at once.
  if (maker::Shown(maker_.WritePatchFile(folder, win32kit::Utf8(win32kit::WindowText(Item(Control::txtFile)))),
                   showMessage_) == CommandResult::Done) {
    win32kit::ShowFiles(Item(Control::File1), folder, L".rsp");
  }
  ShowTransferCount();
}

void FrmMain::ShowTransferCount() {
  SetWindowTextW(Item(Control::lblTransfers), win32kit::Wide(maker::TransferCountText(maker_.TransferCount())).c_str());
}

}  // namespace makerwin32
