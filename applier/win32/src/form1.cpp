#include "applierwin32/form1.h"

#include "applier/game.h"
#include "applier/game_folder.h"
#include "filekit/disk_file_system.h"
#include "win32kit/file_list.h"
#include "win32kit/layout.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"

namespace applierwin32 {
namespace {

constexpr wchar_t kWindowClass[] = L"Rosterstamp.Form1";
constexpr UINT kAskForGameFolder = WM_APP + 1;  // once the window is on the screen
constexpr UINT kStartUp = WM_APP + 2;           // likewise: what it has to say comes over the window
// No maximise and no minimise button, and no sizing border: nothing in it follows a size.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

constexpr int Id(Control control) { return static_cast<int>(control); }

// In tab order.
const win32kit::ControlPlace kControls[] = {
    {Id(Control::FileBox), win32kit::ControlKind::List, L"", 60, 90, 2325, 1065, 0, L"Choose a PatchFile"},
    {Id(Control::cmdApply), win32kit::ControlKind::Button, L"Apply", 2460, 330, 1245, 525, 0,
     L"Apply PatchFile to current .DAT-files"},
};

}  // namespace

Form1::Form1(std::string programFolder, std::function<void()> endProgram, win32kit::FolderChooser chooseGameFolder)
    : endProgram_(std::move(endProgram)), chooseGameFolder_(std::move(chooseGameFolder)) {
  const win32kit::TwipScale twips = win32kit::ScreenTwipScale();
  // The place is that of the client area; the frame goes around it.
  Create(kWindowClass, L"Rosterstamp v.0.5", kWindowStyle,
         win32kit::WindowRectForClient(3990, 1530, 3840, 1275, kWindowStyle, twips));
  font_ = win32kit::CreateControlFont(twips);
  win32kit::CreateControls(Handle(), kControls, twips, font_);
  EnableWindow(Item(Control::cmdApply), FALSE);
  Form_Load(std::move(programFolder));
}

Form1::~Form1() {
  Destroy();
  DeleteObject(font_);
}

void Form1::Show() {
  ShowWindow(Handle(), SW_SHOWNORMAL);
  UpdateWindow(Handle());
  if (gameFolderWanted_) PostMessageW(Handle(), kAskForGameFolder, 0, 0);
}

HWND Form1::Item(Control id) const { return GetDlgItem(Handle(), Id(id)); }

void Form1::Form_Load(const std::string& programFolder) {
  if (applier::HoldsGame(filekit::DiskFileSystem(), programFolder)) {
    ShowPatchFolder(programFolder);
  } else {
    gameFolderWanted_ = true;
  }
}

void Form1::AskForGameFolder() {
  gameFolderWanted_ = false;
  const std::optional<std::string> folder = applier::AskForGameFolder(
      filekit::DiskFileSystem(), win32kit::ProfileFolder(),
      [this](const std::string& from) { return chooseGameFolder_(Handle(), from); },
      win32kit::MessageBoxesOver(Handle()));
  if (folder) {
    ShowPatchFolder(*folder);
  } else {
    EndProgram();
  }
}

void Form1::ShowPatchFolder(const std::string& folder) {
  win32kit::ShowFiles(Item(Control::FileBox), folder, L".rsp");
  choice_.Load(folder);
  PostMessageW(Handle(), kStartUp, 0, 0);
}

void Form1::FileBox_Click() {
  HWND fileBox = Item(Control::FileBox);
  if (const auto row = win32kit::SelectedRow(fileBox)) {
    choice_.Select(win32kit::Utf8(win32kit::RowText(fileBox, *row)));
    EnableWindow(Item(Control::cmdApply), TRUE);
  }
}

void Form1::cmdApply_Click() {
  // The whole run happens here: no events are taken but those of its message
  // boxes, and the mouse pointer stays as it is.
  if (choice_.Apply(win32kit::MessageBoxesOver(Handle()))) EndProgram();
}

void Form1::EndProgram() {
  endProgram_();
  Destroy();
}

LRESULT Form1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kAskForGameFolder: AskForGameFolder(); return 0;
    case kStartUp:
      // An interrupted patch run is put back before anything is applied.
      applier::Game(filekit::DiskFileSystem(), choice_.Folder()).StartUp(win32kit::MessageBoxesOver(Handle()));
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == Id(Control::FileBox) && HIWORD(wParam) == LBN_SELCHANGE) FileBox_Click();
      if (LOWORD(wParam) == Id(Control::cmdApply) && HIWORD(wParam) == BN_CLICKED) cmdApply_Click();
      return 0;  // Enter and Escape (IDOK, IDCANCEL) press no button
    case WM_CLOSE: EndProgram(); return 0;
    default: return DefaultHandling(message, wParam, lParam);
  }
}

}  // namespace applierwin32
