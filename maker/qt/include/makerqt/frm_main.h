#pragma once
// Rosterwright's only window. It turns the user's events into calls of the
// maker's logic (maker::Maker) and shows what the logic answers; it holds no
// logic of its own.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include "maker/maker.h"
#include "qtkit/game_folder_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qtkit {
class FileListBox;
class PacedListBox;
}  // namespace qtkit

namespace makerqt {}  // namespace makerqt
namespace qtkit {
class FolderTree;
}  // namespace qtkit
namespace makerqt {

class FrmMain : public QWidget, public maker::MakerWindow {
  Q_OBJECT

 public:
  // `programFolder` is where the game is looked for first; `endProgram` ends
  // the program (when the window closes, or when no game folder was chosen).
  FrmMain(const QString& programFolder, std::function<void()> endProgram,
          qtkit::GameFolderChooser chooseGameFolder = qtkit::AskForGameFolder, QWidget* parent = nullptr);
  ~FrmMain() override;

  const maker::Maker& Logic() const { return maker_; }

  // What the logic asks of its window.
  void ShowFolder(const std::string& folder) override;
  void SetBusyPointer(bool busy) override;
  void SetStatusColour(maker::StatusColour colour) override;
  void SetStatusText(std::string_view text) override;
  void ProcessEvents() override;
  void ClearClubRows() override;
  void AddClubRow(std::string_view text) override;
  void ClearFoundRows() override;
  void AddFoundRow(std::string_view text) override;
  maker::SearchCriteria ReadSearchCriteria() override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ConnectHandlers();

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Dir1_Change();
  void File1_Click(const QString& name);
  void lstTeams_Click();
  void optTeams_Click();
  void cmdTeams_Click();
  void txtClubSearch_Change();
  void cmdSearchClub_Click();
  void Command2_Click();
  void lstFound_Click();
  void cmdWritePatch_Click();

  void ShowTransferCount();

  QLabel* lblStatus = nullptr;
  QListWidget* lstTeams = nullptr;
  std::array<QRadioButton*, 2> optTeams{};
  QPushButton* cmdTeams = nullptr;
  QLineEdit* txtClubSearch = nullptr;
  QPushButton* cmdSearchClub = nullptr;
  QLabel* lblName = nullptr;
  QLabel* lblClub = nullptr;
  QLineEdit* txtSearchFN = nullptr;
  QLineEdit* txtSearchSN = nullptr;
  QLineEdit* txtSearchCN = nullptr;
  QLineEdit* txtSearchClub = nullptr;
  QLineEdit* txtMaxHits = nullptr;
  QPushButton* Command2 = nullptr;
  qtkit::PacedListBox* lstFound = nullptr;
  QLineEdit* txtFile = nullptr;
  QPushButton* cmdWritePatch = nullptr;
  QLabel* lblTransfers = nullptr;
  qtkit::FileListBox* File1 = nullptr;
  qtkit::FolderTree* Dir1 = nullptr;

  maker::Maker maker_;
  QString programFolder_;
  std::function<void()> endProgram_;
  qtkit::GameFolderChooser chooseGameFolder_;
  bool activated_ = false;  // the database loads on the first activation only
  bool busyPointer_ = false;
  const gamedata::ShowMessage showMessage_;  // the boxes of the logic's answers
};

}  // namespace makerqt
