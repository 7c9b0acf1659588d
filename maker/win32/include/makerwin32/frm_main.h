#pragma once
// Rosterwright's only window on the Windows API. It turns the user's events
// into calls of the maker's logic (maker::Maker) and shows what the logic
// answers; it holds no logic of its own.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "maker/maker.h"
#include "win32kit/events.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/folder_tree.h"
#include "win32kit/main_window.h"
#include "win32kit/paced_list.h"

namespace makerwin32 {

// The controls' ids, named as the controls are.
enum class Control : int {
  Label1 = 1001,
  lblStatus,
  Frame2,
  Frame3,
  Frame4,
  Frame1,
  lstTeams,
  optTeams_0,
  optTeams_1,
  cmdTeams,
  txtClubSearch,
  cmdSearchClub,
  Label9,
  lblName,
  Label11,
  lblClub,
  Label3,
  txtSearchFN,
  Label4,
  txtSearchSN,
  Label5,
  txtSearchCN,
  Label6,
  txtSearchClub,
  Label7,
  txtMaxHits,
  Command2,
  Label2,
  lstFound,
  txtFile,
  cmdWritePatch,
  lblTransfers,
  File1,
  Dir1,
};

class FrmMain : public maker::MakerWindow, private win32kit::MainWindow {
 public:
  // `programFolder` (UTF-8) is where the game is looked for first;
  // `endProgram` ends the program (when the window closes, or when no game
  // folder was chosen).
  FrmMain(std::string programFolder, std::function<void()> endProgram,
          win32kit::FolderChooser chooseGameFolder = win32kit::AskForFolder);
  ~FrmMain() override;
  FrmMain(const FrmMain&) = delete;
  FrmMain& operator=(const FrmMain&) = delete;

  // Shows the window maximised; its activation loads the game.
  void Show();
  using MainWindow::Handle;
  HWND Item(Control id) const;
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

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnCommand(Control id, WORD code);

  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Dir1_Change();
  void File1_Click();
  void lstTeams_Click();
  void optTeams_Click();
  void cmdTeams_Click();
  void txtClubSearch_Change();
  void cmdSearchClub_Click();
  void Command2_Click();
  void lstFound_Click();
  void cmdWritePatch_Click();

  void ShowTransferCount();
  void KeepCriterion(Control box);

  std::vector<HWND> items_;  // by id, from Control's first: looked up once, not at every call
  HFONT font_ = nullptr;
  std::unique_ptr<win32kit::PacedList> lstTeams_, lstFound_;
  std::unique_ptr<win32kit::FolderTree> Dir1_;
  std::string fileFolder_;  // the folder File1 lists

  maker::Maker maker_;
  std::string programFolder_;
  std::function<void()> endProgram_;
  win32kit::FolderChooser chooseGameFolder_;
  win32kit::EventPauses pauses_;  // ProcessEvents: a search pauses after every hit
  bool activated_ = false;        // the database loads on the first activation only
  bool busyPointer_ = false;
  maker::StatusColour statusColour_ = maker::StatusColour::Blue;
  // The criterion boxes as they read now, kept as they change: the search
  // reads them after every hit, and asking each box costs a message each time.
  maker::SearchCriteria criteria_;
  const gamedata::ShowMessage showMessage_;  // the boxes of the logic's answers
};

}  // namespace makerwin32
