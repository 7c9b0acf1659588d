#include "applierwin32/form1.h"

#include "applier/game_folder.h"
#include "win32kit/file_list.h"
#include "win32kit/layout.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"

namespace applierwin32 {
namespace {

constexpr wchar_t kWindowClass[] = L"Rosterstamp.Form1";
constexpr UINT kAskForGameFolder = WM_APP + 1;  // once the window is on the screen
// No maximise and no minimise button, and no sizing border: nothing in it follows a size.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

constexpr int Id(Control control) { return static_cast<int>(control); }

// In tab order.
const win32kit::ControlPlace kControls[] = {
    {Id(Control::FileBox), win32kit::ControlKind::List, L"", 60, 90, 2325, 1065, 0, L"Choose a PatchFile"},
    {Id(Control::cmdApply), win32kit::ControlKind::Button, L"Apply", 2460, 330, 1245, 525, 0,
     L"Apply PatchFile to current .DAT-files"},
};

void RegisterWindowClass(WNDPROC windowProc) {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kWindowClass;
  registered = RegisterClassExW(&windowClass) != 0;
}

}  // namespace

Form1::Form1(std::string programFolder, std::function<void()> endProgram, win32kit::FolderChooser chooseGameFolder)
    : endProgram_(std::move(endProgram)), chooseGameFolder_(std::move(chooseGameFolder)) {
  RegisterWindowClass(&Form1::WindowProc);
  const win32kit::TwipScale twips = win32kit::ScreenTwipScale();
  // The place is that of the client area; the frame goes around it.
  const RECT frame = win32kit::WindowRectForClient(3990, 1530, 3840, 1275, kWindowStyle, twips);
  window_ = CreateWindowExW(0, kWindowClass, L"Rosterstamp v.0.5", kWindowStyle, frame.left, frame.top,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  if (icon_ == nullptr) icon_ = LoadIconW(nullptr, IDI_APPLICATION);
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  font_ = win32kit::CreateControlFont(twips);
  win32kit::CreateControls(window_, kControls, twips, font_);
  EnableWindow(Item(Control::cmdApply), FALSE);
  Form_Load(std::move(programFolder));
}

Form1::~Form1() {
  if (window_ != nullptr) DestroyWindow(window_);
  DeleteObject(font_);
}

void Form1::Show() {
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  if (gameFolderWanted_) PostMessageW(window_, kAskForGameFolder, 0, 0);
}

HWND Form1::Item(Control id) const { return GetDlgItem(window_, Id(id)); }

void Form1::Form_Load(const std::string& programFolder) {
  if (applier::HoldsGame(programFolder)) {
    ShowPatchFolder(programFolder);
  } else {
    gameFolderWanted_ = true;
  }
}

void Form1::AskForGameFolder() {
  gameFolderWanted_ = false;
  const std::optional<std::string> folder = applier::AskForGameFolder(
      win32kit::ProfileFolder(), [this](const std::string& from) { return chooseGameFolder_(window_, from); },
      win32kit::MessageBoxesOver(window_));
  if (folder) {
    ShowPatchFolder(*folder);
  } else {
    EndProgram();
  }
}

void Form1::ShowPatchFolder(const std::string& folder) {
  win32kit::ShowFiles(Item(Control::FileBox), folder, L".rsp");
  choice_.Load(folder);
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
  if (choice_.Apply(win32kit::MessageBoxesOver(window_))) EndProgram();
}

void Form1::EndProgram() {
  endProgram_();
  DestroyWindow(window_);
}

LRESULT CALLBACK Form1::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Form1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Form1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->OnMessage(message, wParam, lParam);
}

LRESULT Form1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kAskForGameFolder: AskForGameFolder(); return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == Id(Control::FileBox) && HIWORD(wParam) == LBN_SELCHANGE) FileBox_Click();
      if (LOWORD(wParam) == Id(Control::cmdApply) && HIWORD(wParam) == BN_CLICKED) cmdApply_Click();
      return 0;  // Enter and Escape (IDOK, IDCANCEL) press no button
    case WM_CLOSE: EndProgram(); return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
  }
}

}  // namespace applierwin32
