// Rosterstamp's Windows window driven in process with the messages that a
// user's actions send, on small made-up game folders, with its message boxes
// recorded instead of shown and its ending counted instead of carried out.

#include "applierwin32/form1.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "applier/form1_form.h"
#include "applier/game_folder.h"
#include "appliertest/form1_layout.h"
#include "appliertest/patch_fixture.h"
#include "gamedata/game_files.h"
#include "win32kit/events.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/layout.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"
#include "win32kittest/accessible_names.h"
#include "win32kittest/driving.h"

using appliertest::Entry;
using gamedata::Message;
using gamedata::PatchEntry;
using testsupport::Bytes;
using Rows = std::vector<std::wstring>;
using Squads = std::vector<std::vector<std::int32_t>>;

namespace {

const Squads kSquads{{1, 2, 3}, {4}, {5}};

// A program folder: a tiny game in data/ (players 0 to 9, staff id = index),
// or none, and patch files beside it.
class ProgramFolder {
 public:
  explicit ProgramFolder(const Squads& squads = kSquads) {
    if (!squads.empty()) testsupport::WriteGame(Path(), appliertest::MakeGame(squads));
  }
  const std::string& Path() const { return temp_.Path(); }
  void Patch(const std::string& name, const std::vector<PatchEntry>& entries) const {
    testsupport::WriteBytes(temp_.File(name), appliertest::PatchBytes(entries));
  }
  Bytes Clubs() const { return testsupport::ReadBytes(gamedata::DataFilePath(Path(), gamedata::kClubFile)); }
  Bytes Staff() const { return testsupport::ReadBytes(gamedata::DataFilePath(Path(), gamedata::kStaffFile)); }

 private:
  testsupport::TempFolder temp_;
};

// Form1 made and shown on a folder; its boxes are recorded, its ending counted
// and its folder dialogs answered from `folderAnswers`.
class OpenWindow {
 public:
  explicit OpenWindow(const std::string& folder, std::vector<std::string> folderAnswers = {})
      : dialogs{std::move(folderAnswers), {}},
        form(
            folder, [this] { ++ends; }, dialogs.Chooser()) {
    form.Show();
    win32kittest::Pump();  // a folder dialog comes once the window is shown
  }

  Rows FileRows() const { return win32kit::Rows(form.Item("FileBox")); }
  void Select(const std::wstring& name) const {
    const Rows rows = FileRows();
    const auto row = std::find(rows.begin(), rows.end(), name);
    ASSERT_NE(row, rows.end());
    win32kit::PickRow(form.Item("FileBox"), static_cast<int>(row - rows.begin()));
  }
  bool CanApply() const { return IsWindowEnabled(form.Item("cmdApply")) != FALSE; }
  void Apply() const { win32kittest::Click(form.Item("cmdApply")); }

  win32kit::MessageBoxRecorder boxes;
  win32kittest::FolderDialogScript dialogs;
  int ends = 0;
  applierwin32::Form1 form;
};

class Form1Win32Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { win32kit::InitializeWindowing(); }
};

}  // namespace

TEST_F(Form1Win32Test, LayoutAt96Dpi) {
  ProgramFolder folder;
  OpenWindow window(folder.Path());
  HWND form = window.form.Handle();
  EXPECT_EQ(win32kit::WindowText(form), L"Rosterstamp v.0.5");
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(form, GWL_STYLE));
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_THICKFRAME), 0u);
  EXPECT_NE(SendMessageW(form, WM_GETICON, ICON_BIG, 0), 0);

  // The client area 3840 × 1275 twips, at 3990, 1530 twips on the screen
  // below the menu bar, which the window grows by.
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  RECT client;
  GetClientRect(form, &client);
  MENUBARINFO menuBar{};
  menuBar.cbSize = sizeof menuBar;
  ASSERT_TRUE(GetMenuBarInfo(form, OBJID_MENU, 0, &menuBar));
  const long menuHeight = menuBar.rcBar.bottom - menuBar.rcBar.top;
  EXPECT_GT(menuHeight, 0);
  EXPECT_EQ((std::vector<long>{origin.x, origin.y, client.right, client.bottom}),
            (std::vector<long>{266, 102 + menuHeight, 256, 85}));

  for (const formkittest::ExpectedControl& p : appliertest::kForm1Layout) {
    SCOPED_TRACE(p.name);
    HWND control = window.form.Item(p.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(win32kittest::ClassName(control), p.kind == formkittest::Kind::FileList ? L"ListBox" : L"Button");
    EXPECT_EQ(win32kit::WindowText(control), win32kit::Wide(p.text != nullptr ? p.text : ""));
    const RECT at = win32kittest::ClientRectOf(control);
    EXPECT_EQ((std::vector<long>{at.left, at.top, at.right, at.bottom}),
              (std::vector<long>{p.at96Dpi.left, p.at96Dpi.top, p.at96Dpi.right, p.at96Dpi.bottom}));
  }
  EXPECT_FALSE(window.CanApply());
  // The file list first in the tab order, the button second.
  EnableWindow(window.form.Item("cmdApply"), TRUE);
  EXPECT_EQ(GetNextDlgTabItem(form, window.form.Item("FileBox"), FALSE), window.form.Item("cmdApply"));
  EXPECT_EQ(GetNextDlgTabItem(form, window.form.Item("cmdApply"), FALSE), window.form.Item("FileBox"));
}

TEST_F(Form1Win32Test, ListSelectApply_leavesTheGameAsCarryOutPatchDoes) {
  ProgramFolder folder, same;
  for (const ProgramFolder* f : {&folder, &same}) {
    f->Patch("PATCH.RSP", {Entry(1, 0, 1), Entry(6, -3, 2)});
    f->Patch("b.rsp", {Entry(2, 0, 2)});
  }
  testsupport::WriteBytes(gamedata::JoinPath(folder.Path(), "readme.txt"), {1});
  testsupport::WriteBytes(gamedata::JoinPath(folder.Path(), "notes.rspx"), {1});
  EXPECT_EQ(appliertest::Apply(same.Path(), "PATCH.RSP", filekit::DiskFileSystem()).outcome,
            applier::PatchOutcome::Completed);

  OpenWindow window(folder.Path());
  EXPECT_TRUE(window.dialogs.asked.empty());  // the game lies beside the program
  EXPECT_EQ(window.FileRows(), (Rows{L"b.rsp", L"PATCH.RSP"}));
  EXPECT_FALSE(window.CanApply());
  window.Select(L"b.rsp");
  EXPECT_TRUE(window.CanApply());
  window.Select(L"PATCH.RSP");  // the last selected file is the one applied
  window.Apply();
  EXPECT_TRUE(window.boxes.Boxes().empty());
  EXPECT_EQ(window.ends, 0);
  EXPECT_EQ(folder.Clubs(), same.Clubs());
  EXPECT_EQ(folder.Staff(), same.Staff());

  // Again: the same patch, the same choice; player 1 has left club 0 already.
  window.Apply();
  EXPECT_EQ(window.boxes.Boxes(), std::vector<Message>{applier::NotInSquadMessage(1)});
  EXPECT_EQ(folder.Clubs(), same.Clubs());
  EXPECT_TRUE(window.CanApply());
  EXPECT_EQ(window.ends, 0);
}

TEST_F(Form1Win32Test, PatchOfAnotherVersion_isReported_andEndsTheProgram) {
  ProgramFolder folder;
  folder.Patch("Patch.rsp", {Entry(1, 0, 1), Entry(2, 0, 2, 2), Entry(3, 0, 2)});
  OpenWindow window(folder.Path());
  window.Select(L"Patch.rsp");
  std::vector<bool> shownBeforeEnd;
  window.boxes.onShown = [&](const Message&) { shownBeforeEnd.push_back(window.ends == 0); };
  window.Apply();
  EXPECT_EQ(window.boxes.Boxes(), std::vector<Message>{applier::VersionMessage(1)});
  EXPECT_EQ(shownBeforeEnd, std::vector<bool>{true});
  EXPECT_EQ(window.ends, 1);
  EXPECT_EQ(window.form.Handle(), nullptr);  // the window closed with it
}

TEST_F(Form1Win32Test, AnInterruptedRun_isPutBackAtStart_andSaidOnce) {
  ProgramFolder folder;
  const Bytes clubs = appliertest::WriteInterruptedRun(folder.Path());
  {
    OpenWindow window(folder.Path());
    EXPECT_EQ(window.boxes.Boxes(),
              (std::vector<Message>{{"An interrupted patch run was undone: Patch.rsp", "Interrupted Patch Run",
                                     gamedata::MessageIcon::Information}}));
    EXPECT_EQ(folder.Clubs(), clubs);
  }
  OpenWindow again(folder.Path());
  EXPECT_TRUE(again.boxes.Boxes().empty());
}

TEST_F(Form1Win32Test, NoPatchFile_nothingToApply) {
  ProgramFolder folder;
  testsupport::WriteBytes(gamedata::JoinPath(folder.Path(), "Patch.rsp.bak"),
                          appliertest::PatchBytes({Entry(1, 0, 1)}));
  std::filesystem::create_directory(std::filesystem::u8path(gamedata::JoinPath(folder.Path(), "old.rsp")));
  OpenWindow window(folder.Path());
  EXPECT_TRUE(window.FileRows().empty());
  EXPECT_FALSE(window.CanApply());
}

TEST_F(Form1Win32Test, GameNotBesideTheProgram_askedForItsFolder) {
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "another folder, then the game's folder" : "another folder, then cancelled");
    ProgramFolder program(Squads{}), game, other(Squads{});
    program.Patch("Own.rsp", {Entry(1, 0, 1)});
    game.Patch("Patch.rsp", {Entry(1, 0, 1)});
    std::vector<std::string> answers{other.Path()};
    if (chosen) answers.push_back(game.Path());

    OpenWindow window(program.Path(), answers);
    EXPECT_EQ(window.dialogs.asked, (std::vector<std::string>{win32kit::ProfileFolder(), other.Path()}));
    EXPECT_EQ(window.boxes.Boxes(), std::vector<Message>{applier::NoGameMessage(other.Path())});
    EXPECT_EQ(window.ends, chosen ? 0 : 1);
    if (chosen) {
      EXPECT_EQ(window.FileRows(), Rows{L"Patch.rsp"});
      window.Select(L"Patch.rsp");
      window.Apply();
      EXPECT_EQ(game.Clubs(), testsupport::ClubFileBytes(appliertest::MakeGame({{-1, 2, 3}, {4, 1}, {5}}).clubs));
    }
  }
}

// A screen reader names the file list by the hidden label made just before it;
// the window is drawn in the dialog face its twips were laid out for.
TEST_F(Form1Win32Test, NamedForAScreenReader_inTheDialogFont) {
  ProgramFolder folder;
  OpenWindow window(folder.Path());
  HWND label = GetWindow(window.form.Item("FileBox"), GW_HWNDPREV);
  EXPECT_EQ(win32kittest::ClassName(label), L"Static");
  EXPECT_EQ(win32kit::WindowText(label), L"Patch files");
  EXPECT_FALSE(IsWindowVisible(label));
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window.form.Item("cmdApply"), WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_EQ(std::wstring(font.lfFaceName), L"MS Sans Serif");
  EXPECT_EQ(font.lfHeight, -MulDiv(8, win32kit::ScreenTwipScale().Dpi(), 72));
}

// Read through Active Accessibility, as a screen reader reads them, the
// controls' names are those of the window's description.
TEST_F(Form1Win32Test, AccessibleNames_readAsTheDescriptionNamesEachControl) {
  ProgramFolder folder;
  OpenWindow window(folder.Path());
  const auto names =
      win32kittest::ReadNames(applier::Form1Form(), [&](std::string_view name) { return window.form.Item(name); });
  EXPECT_FALSE(names.empty());
  for (const win32kittest::ReadName& name : names) EXPECT_EQ(name.read, name.described) << name.control;
}
