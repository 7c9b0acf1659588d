// frmMain as it starts: its layout at 96 dpi, captions and tab order, the game
// that is not beside the program or is in use by a patch run, the names a
// screen reader gives the controls, and captions that fit in the dialog font.

#include <windows.h>

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "filekit/disk_file_system.h"
#include "maker/frm_main_form.h"
#include "makertest/frm_main_layout.h"
#include "makertest/frm_main_names.h"
#include "makertest/maker_fixture.h"
#include "makerwin32test/open_window.h"
#include "undorecord/undo_folder.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/layout.h"
#include "win32kit/text.h"
#include "win32kittest/accessible_names.h"
#include "win32kittest/caption_fit.h"
#include "win32kittest/driving.h"

using gamedata::MessageIcon;
using makerwin32test::FrmMainWin32Test;
using makerwin32test::kClubRows;
using makerwin32test::OpenWindow;
using makerwin32test::Rows;

namespace {

// The window class of each kind of control.
const wchar_t* ClassOf(formkittest::Kind kind) {
  switch (kind) {
    case formkittest::Kind::Label: return L"Static";
    case formkittest::Kind::Frame:
    case formkittest::Kind::Button:
    case formkittest::Kind::OptionButton: return L"Button";
    case formkittest::Kind::TextBox: return L"Edit";
    case formkittest::Kind::ListBox:
    case formkittest::Kind::FileList: return L"ListBox";
    case formkittest::Kind::FolderTree: return L"SysTreeView32";
  }
  return L"";
}

}  // namespace
TEST_F(FrmMainWin32Test, LayoutAt96Dpi_captionsAndTabOrder) {
  WriteGame();
  OpenWindow window(folder_.Path());
  window.Show();
  ASSERT_EQ(win32kit::ScreenTwipScale().Dpi(), 96);
  HWND form = window.form.Handle();
  EXPECT_EQ(win32kit::WindowText(form), L"Rosterwright");
  EXPECT_TRUE(IsZoomed(form));
  // Restored, the client area lies at 3525, 1170 twips and measures 6585 × 5715.
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(form, &placement);
  RECT restored = placement.rcNormalPosition;
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE)), FALSE, 0);
  EXPECT_EQ(restored.left - frame.left, 235);
  EXPECT_EQ(restored.top - frame.top, 78);
  EXPECT_EQ((restored.right - frame.right) - (restored.left - frame.left), 439);
  EXPECT_EQ((restored.bottom - frame.bottom) - (restored.top - frame.top), 381);

  for (const formkittest::ExpectedControl& p : makertest::kFrmMainLayout) {
    SCOPED_TRACE(p.name);
    HWND control = window.Item(p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetDlgItem(form, GetDlgCtrlID(control)), control);  // its id is its own
    EXPECT_EQ(win32kittest::ClassName(control), ClassOf(p.kind));
    if (p.text != nullptr) {
      EXPECT_EQ(window.Text(p.name), win32kit::Wide(p.text));
    }
    const RECT at = win32kittest::ClientRectOf(control);
    EXPECT_EQ((std::vector<long>{at.left, at.top, at.right, at.bottom}),
              (std::vector<long>{p.at96Dpi.left, p.at96Dpi.top, p.at96Dpi.right, p.at96Dpi.bottom}));
  }
  EXPECT_EQ(SendMessageW(window.Item("optTeams_0"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(window.Item("optTeams_1"), BM_GETCHECK, 0, 0), BST_UNCHECKED);

  // The focus starts in txtSearchFN and moves in this order.
  EXPECT_EQ(GetFocus(), window.Item("txtSearchFN"));
  const char* const order[] = {"txtSearchFN",   "txtSearchSN",   "txtSearchCN",   "txtSearchClub", "txtMaxHits",
                               "lstFound",      "Command2",      "cmdTeams",      "optTeams_0",    "lstTeams",
                               "txtClubSearch", "cmdSearchClub", "cmdWritePatch", "Dir1",          "txtFile",
                               "File1",         "txtSearchFN"};
  EnableWindow(window.Item("cmdTeams"), TRUE);  // a disabled button takes no focus
  for (std::size_t i = 1; i < std::size(order); ++i) {
    EXPECT_EQ(GetNextDlgTabItem(form, window.Item(order[i - 1]), FALSE), window.Item(order[i]))
        << "after " << order[i - 1];
  }
}

TEST_F(FrmMainWin32Test, GameNotBesideTheProgram_askedForItsFolder_cancelEnds) {
  for (const bool choose : {true, false}) {
    SCOPED_TRACE(choose ? "the user picks the game's folder" : "the user cancels: the program ends");
    testsupport::TempFolder program, game;
    testsupport::WriteGame(game.Path(), makertest::WindowGame());
    OpenWindow window(program.Path(), choose ? std::vector<std::string>{game.Path()} : std::vector<std::string>{});
    window.Show();

    EXPECT_EQ(window.dialogs.asked, std::vector<std::string>{win32kit::ProfileFolder()});
    ASSERT_EQ(window.boxes.Boxes().size(), 1u);
    EXPECT_EQ(window.boxes.Boxes()[0].icon, MessageIcon::Exclamation);
    EXPECT_NE(window.boxes.Boxes()[0].text.find(program.Path()), std::string::npos) << window.boxes.Boxes()[0].text;
    EXPECT_EQ(window.ends, choose ? 0 : 1);
    EXPECT_EQ(window.ListRows("lstTeams"), choose ? kClubRows : Rows{});
    EXPECT_EQ(window.Text("lblStatus"), choose ? L"READY" : L"");
  }
}

namespace {

// The user at a Retry/Cancel box of the window: a thread timer, which the box's
// own message loop runs, finds the box once it is up, lets the patch run end
// and presses the chosen button.
struct UserAtQuestion {
  std::wstring title;
  bool retry = false;
  std::unique_ptr<filekit::FileLock> runLock;
  UINT_PTR timer = 0;
  std::vector<std::wstring> texts;  // of each box answered
  bool hadBothButtons = false;
};
UserAtQuestion* userAtQuestion = nullptr;

void CALLBACK AnswerQuestion(HWND, UINT, UINT_PTR, DWORD) {
  UserAtQuestion& user = *userAtQuestion;
  HWND box = FindWindowW(L"#32770", user.title.c_str());
  if (box == nullptr || !IsWindowVisible(box)) return;
  KillTimer(nullptr, user.timer);
  EnumChildWindows(
      box,
      [](HWND child, LPARAM texts) {
        if (win32kittest::ClassName(child) == L"Static" && !win32kit::WindowText(child).empty()) {
          reinterpret_cast<std::vector<std::wstring>*>(texts)->push_back(win32kit::WindowText(child));
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&user.texts));
  user.hadBothButtons = GetDlgItem(box, IDRETRY) != nullptr && GetDlgItem(box, IDCANCEL) != nullptr;
  user.runLock.reset();
  win32kittest::Click(GetDlgItem(box, user.retry ? IDRETRY : IDCANCEL));
}

}  // namespace

TEST_F(FrmMainWin32Test, GameInUse_retryOnceTheRunHasEndedLoads_cancelEnds) {
  for (const bool retry : {true, false}) {
    SCOPED_TRACE(retry ? "Retry once the patch run has ended" : "Cancel ends the program");
    testsupport::TempFolder game;
    testsupport::WriteGame(game.Path(), makertest::WindowGame());
    std::filesystem::create_directory(std::filesystem::u8path(undorecord::UndoFolderPath(game.Path())));
    auto run = filekit::DiskFileSystem().LockFile(undorecord::LockFilePath(game.Path()));
    ASSERT_TRUE(run) << run.error().Describe();
    UserAtQuestion user;
    user.title = L"Game In Use";
    user.retry = retry;
    user.runLock = std::move(*run);
    userAtQuestion = &user;
    user.timer = SetTimer(nullptr, 0, 10, AnswerQuestion);
    OpenWindow window(game.Path());
    window.Show();
    KillTimer(nullptr, user.timer);
    userAtQuestion = nullptr;

    EXPECT_EQ(user.texts, std::vector<std::wstring>{win32kit::WithCrLf(
                              win32kit::Wide("A patch run is changing the game's files in " + game.Path() +
                                             " right now.\nTry again when it has ended."))});
    EXPECT_TRUE(user.hadBothButtons);
    EXPECT_TRUE(window.boxes.Boxes().empty());
    EXPECT_TRUE(window.dialogs.asked.empty());
    EXPECT_EQ(window.ends, retry ? 0 : 1);
    EXPECT_EQ(window.ListRows("lstTeams"), retry ? kClubRows : Rows{});
  }
}

// A screen reader names a box or a list by the label made just before it (the
// one above it in the z-order), and a label, button or frame by its caption.
TEST_F(FrmMainWin32Test, AccessibleNames_theLabelMadeJustBeforeEachBoxNamesIt) {
  WriteGame();
  OpenWindow window(folder_.Path());
  window.Show();
  for (const formkittest::ExpectedName& row : makertest::kFrmMainNames) {
    SCOPED_TRACE(row.control);
    HWND control = window.Item(row.control);
    ASSERT_NE(control, nullptr);
    if (row.caption) {
      EXPECT_EQ(win32kit::WindowText(control), win32kit::Wide(row.name));
      continue;
    }
    // A label that shows a value is given its name instead (the next test reads it).
    if (win32kittest::ClassName(control) == L"Static") continue;
    HWND before = GetWindow(control, GW_HWNDPREV);
    ASSERT_EQ(win32kittest::ClassName(before), L"Static");
    std::wstring text = win32kit::WindowText(before);
    if (!text.empty() && text.back() == L':') text.pop_back();
    EXPECT_EQ(text, win32kit::Wide(row.name));
    if (row.label != nullptr) {
      EXPECT_EQ(before, window.Item(row.label));
    } else {
      EXPECT_FALSE(IsWindowVisible(before));
    }
  }
}

// Read through Active Accessibility, as a screen reader reads them, the
// controls' names are those of the window's description: a box's from the
// label made before it, a label's, button's or frame's its given name or else
// its caption.
TEST_F(FrmMainWin32Test, AccessibleNames_readAsTheDescriptionNamesEachControl) {
  WriteGame();
  OpenWindow window(folder_.Path());
  window.Show();
  const auto names =
      win32kittest::ReadNames(maker::FrmMainForm(), [&](std::string_view name) { return window.form.Item(name); });
  EXPECT_FALSE(names.empty());
  for (const win32kittest::ReadName& name : names) EXPECT_EQ(name.read, name.described) << name.control;
}

// The window's controls are drawn in the dialog face their twips were laid out
// for, and every caption fits its control in it at the screen densities a
// user may have, however many dots per inch this screen has.
TEST_F(FrmMainWin32Test, CaptionsFitInTheDialogFontAt96_120And144Dpi) {
  WriteGame();
  OpenWindow window(folder_.Path());
  window.Show();
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window.Item("Label1"), WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_EQ(std::wstring(font.lfFaceName), L"MS Sans Serif");
  EXPECT_EQ(font.lfHeight, -MulDiv(8, win32kit::ScreenTwipScale().Dpi(), 72));

  for (const formkittest::ExpectedControl& c : makertest::kFrmMainLayout) {
    if (c.text == nullptr || *c.text == '\0' || c.kind == formkittest::Kind::TextBox) continue;
    for (const int dpi : {96, 120, 144}) {
      const win32kittest::CaptionFit fit = win32kittest::FitAt(maker::FrmMainForm(), c.kind, c.text, c.width, dpi);
      EXPECT_EQ(fit.face, L"MS Sans Serif");
      EXPECT_LE(fit.needed, fit.room) << c.name << " at " << dpi << " dpi";
    }
  }
}
