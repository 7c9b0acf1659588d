// The handlers of frmMain's events: each forwards to the maker's logic and
// shows what it answers.

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "maker/window_rules.h"
#include "makerqt/frm_main.h"
#include "qtkit/file_list_box.h"
#include "qtkit/file_names.h"
#include "qtkit/folder_tree.h"
#include "qtkit/message_box.h"
#include "qtkit/paced_list_box.h"
#include "window_text.h"

namespace makerqt {

using maker::CommandResult;

bool FrmMain::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) Form_Activate();
  return handled;
}

void FrmMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown, the window asks to be the active one, even on a desktop without a
  // window manager to give it the focus: its activation loads the game.
  activateWindow();
}

void FrmMain::closeEvent(QCloseEvent* event) {
  Form_Unload();
  event->accept();
}

// The window starts with the normal arrow; the busy pointer is the load's own,
// shown over it while the load runs.
void FrmMain::Form_Load() { setCursor(Qt::ArrowCursor); }

void FrmMain::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  const bool loaded = maker::LoadGameAskingForFolder(
      maker_, qtkit::FileSystemName(programFolder_), qtkit::FileSystemName(QDir::homePath()),
      [this](const std::string& from) {
        return qtkit::FileSystemName(chooseGameFolder_(this, qtkit::FromFileSystemName(from)));
      },
      showMessage_, [this](const gamedata::Message& question) { return qtkit::AskRetryOrCancel(this, question); });
  if (!loaded) endProgram_();
}

void FrmMain::Form_Unload() { endProgram_(); }

void FrmMain::Dir1_Change() { File1->ShowFolder(Dir1->Folder()); }

void FrmMain::File1_Click(const QString& name) { txtFile->setText(name); }

void FrmMain::lstTeams_Click() {
  if (SelectedRow(*lstTeams)) cmdTeams->setEnabled(true);
}

void FrmMain::optTeams_Click() {
  const bool displaySquad = optTeams[0]->isChecked();
  maker_.SetListMode(displaySquad ? maker::ListMode::DisplaySquad : maker::ListMode::TransferToClub);
  const QRadioButton* chosen = optTeams[displaySquad ? 0 : 1];
  cmdTeams->setText(QString::fromStdString(maker::TeamsCaption(chosen->text().toStdString())));
}

void FrmMain::cmdTeams_Click() {
  if (maker_.Mode() == maker::ListMode::DisplaySquad) {
    const maker::CommandAnswer answer = maker_.ShowSquad(SelectedRow(*lstTeams));
    lstFound->ShowAddedRows();
    maker::Shown(answer, showMessage_);
  } else {
    maker::Shown(maker_.AddTransfer(SelectedRow(*lstFound), SelectedRow(*lstTeams)), showMessage_);
    ShowTransferCount();
  }
}

void FrmMain::txtClubSearch_Change() { cmdSearchClub->setText(QString::fromUtf8(maker::kSearchCaption)); }

void FrmMain::cmdSearchClub_Click() {
  cmdSearchClub->setText(QString::fromUtf8(maker::kSearchNextCaption));
  if (const auto row =
          maker::Shown(maker_.FindNextClub(GameBytes(txtClubSearch->text()), SelectedRow(*lstTeams)), showMessage_)) {
    lstTeams->setCurrentRow(*row);  // raises lstTeams_Click like the user's own pick
  }
}

void FrmMain::Command2_Click() {
  const maker::CommandAnswer answer = maker_.SearchPlayers(txtMaxHits->text().toStdString());
  lstFound->ShowAddedRows();
  maker::Shown(answer, showMessage_);
}

void FrmMain::lstFound_Click() {
  if (const auto found = maker_.ShowFoundPlayer(SelectedRow(*lstFound))) {
    lblName->setText(ShownGameText(found->Name));
    lblClub->setText(ShownGameText(found->Club));
  }
}

void FrmMain::cmdWritePatch_Click() {
  const QString folder = File1->Folder();
  // A finished patch shows among the folder's patch files at once.
  if (maker::Shown(maker_.WritePatchFile(qtkit::FileSystemName(folder), qtkit::FileSystemName(txtFile->text())),
                   showMessage_) == CommandResult::Done) {
    File1->ShowFolder(folder);
  }
  ShowTransferCount();
}

void FrmMain::ShowTransferCount() {
  lblTransfers->setText(QString::fromStdString(maker::TransferCountText(maker_.TransferCount())));
}

}  // namespace makerqt
