#include "makerwin32/frm_main.h"

#include "frm_main_layout.h"
#include "win32kit/events.h"
#include "win32kit/file_list.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"

namespace makerwin32 {
namespace {

constexpr wchar_t kWindowClass[] = L"Rosterwright.frmMain";
constexpr UINT kActivated = WM_APP + 1;  // the first activation, handled once the activation itself is over
constexpr UINT_PTR kTeamsTimer = 1, kFoundTimer = 2;
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;

}  // namespace

FrmMain::FrmMain(std::string programFolder, std::function<void()> endProgram, win32kit::FolderChooser chooseGameFolder)
    : maker_(*this),
      programFolder_(std::move(programFolder)),
      endProgram_(std::move(endProgram)),
      chooseGameFolder_(std::move(chooseGameFolder)),
      showMessage_([this](const gamedata::Message& message) { win32kit::ShowMessageBox(Handle(), message); }) {
  const win32kit::TwipScale twips = win32kit::ScreenTwipScale();
  // Restored, the client area takes its own place on the screen; it is shown maximised.
  Create(kWindowClass, L"Rosterwright", kWindowStyle,
         win32kit::WindowRectForClient(kClientLeft, kClientTop, kClientWidth, kClientHeight, kWindowStyle, twips));
  font_ = win32kit::CreateControlFont(twips);
  win32kit::CreateControls(Handle(), FrmMainControls(), twips, font_);
  for (int id = static_cast<int>(Control::Label1); id <= static_cast<int>(Control::Dir1); ++id) {
    items_.push_back(GetDlgItem(Handle(), id));
  }
  lstTeams_ = std::make_unique<win32kit::PacedList>(Item(Control::lstTeams), kTeamsTimer);
  lstFound_ = std::make_unique<win32kit::PacedList>(Item(Control::lstFound), kFoundTimer);
  Dir1_ = std::make_unique<win32kit::FolderTree>(Item(Control::Dir1));
  SendMessageW(Item(Control::optTeams_0), BM_SETCHECK, BST_CHECKED, 0);
  EnableWindow(Item(Control::cmdTeams), FALSE);
  ShowTransferCount();
  Form_Load();
}

FrmMain::~FrmMain() {
  lstTeams_.reset();
  lstFound_.reset();
  Destroy();
  DeleteObject(font_);
}

void FrmMain::Show() {
  ShowWindow(Handle(), SW_SHOWMAXIMIZED);
  UpdateWindow(Handle());
}

HWND FrmMain::Item(Control id) const {
  const auto index = static_cast<std::size_t>(static_cast<int>(id) - static_cast<int>(Control::Label1));
  return index < items_.size() ? items_[index] : nullptr;
}

void FrmMain::ShowFolder(const std::string& folder) {
  pauses_.MakeDue();
  Dir1_->ShowFolder(folder);
  fileFolder_ = folder;
  win32kit::ShowFiles(Item(Control::File1), fileFolder_, L".rsp");
}

void FrmMain::SetBusyPointer(bool busy) {
  busyPointer_ = busy;
  pauses_.MakeDue();
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void FrmMain::SetStatusColour(maker::StatusColour colour) {
  statusColour_ = colour;
  pauses_.MakeDue();
  InvalidateRect(Item(Control::lblStatus), nullptr, TRUE);
}

void FrmMain::SetStatusText(std::string_view text) {
  pauses_.MakeDue();
  SetWindowTextW(Item(Control::lblStatus), win32kit::Wide(text).c_str());
}

void FrmMain::ProcessEvents() { pauses_.Pause(Handle()); }

void FrmMain::ClearClubRows() { lstTeams_->RemoveRows(); }

void FrmMain::AddClubRow(std::string_view text) { lstTeams_->AddRow(win32kit::ShownGameText(text)); }

void FrmMain::ClearFoundRows() { lstFound_->RemoveRows(); }

void FrmMain::AddFoundRow(std::string_view text) { lstFound_->AddRow(win32kit::ShownGameText(text)); }

maker::SearchCriteria FrmMain::ReadSearchCriteria() { return criteria_; }

void FrmMain::KeepCriterion(Control box) {
  std::string text = win32kit::GameBytes(win32kit::WindowText(Item(box)));
  switch (box) {
    case Control::txtSearchFN: criteria_.FirstName = std::move(text); break;
    case Control::txtSearchSN: criteria_.SecondName = std::move(text); break;
    case Control::txtSearchCN: criteria_.CommonName = std::move(text); break;
    default: criteria_.Club = std::move(text); break;
  }
}

LRESULT FrmMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !activated_) {
        SetFocus(Item(Control::txtSearchFN));
        PostMessageW(Handle(), kActivated, 0, 0);
        return 0;
      }
      break;
    case kActivated: Form_Activate(); return 0;
    case WM_COMMAND:
      if (lParam != 0) OnCommand(static_cast<Control>(LOWORD(wParam)), HIWORD(wParam));
      return 0;  // Enter and Escape (IDOK, IDCANCEL) press no button
    case WM_NOTIFY:
      if (Dir1_ != nullptr && Dir1_->OnNotify(*reinterpret_cast<const NMHDR*>(lParam))) Dir1_Change();
      return 0;
    case WM_TIMER:
      if (wParam == kTeamsTimer) lstTeams_->ShowAddedRows();
      if (wParam == kFoundTimer) lstFound_->ShowAddedRows();
      return 0;
    case WM_CTLCOLORSTATIC:
      if (reinterpret_cast<HWND>(lParam) == Item(Control::lblStatus)) {
        auto* dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, statusColour_ == maker::StatusColour::Red ? RGB(255, 0, 0) : RGB(0, 0, 255));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
      }
      break;
    case WM_SETCURSOR:
      if (busyPointer_) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    case WM_CLOSE: Form_Unload(); return 0;
    default: break;
  }
  return DefaultHandling(message, wParam, lParam);
}

void FrmMain::OnCommand(Control id, WORD code) {
  switch (id) {
    case Control::lstTeams:
      if (code == LBN_SELCHANGE) lstTeams_Click();
      break;
    case Control::optTeams_0:
    case Control::optTeams_1:
      if (code == BN_CLICKED) optTeams_Click();
      break;
    case Control::cmdTeams:
      if (code == BN_CLICKED) cmdTeams_Click();
      break;
    case Control::txtClubSearch:
      if (code == EN_CHANGE) txtClubSearch_Change();
      break;
    case Control::txtSearchFN:
    case Control::txtSearchSN:
    case Control::txtSearchCN:
    case Control::txtSearchClub:
      if (code == EN_CHANGE) KeepCriterion(id);
      break;
    case Control::cmdSearchClub:
      if (code == BN_CLICKED) cmdSearchClub_Click();
      break;
    case Control::Command2:
      if (code == BN_CLICKED) Command2_Click();
      break;
    case Control::lstFound:
      if (code == LBN_SELCHANGE) lstFound_Click();
      break;
    case Control::cmdWritePatch:
      if (code == BN_CLICKED) cmdWritePatch_Click();
      break;
    case Control::File1:
      if (code == LBN_SELCHANGE) File1_Click();
      break;
    default: break;
  }
}

}  // namespace makerwin32
