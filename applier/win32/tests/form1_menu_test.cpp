// Form1's menu bar under the Windows API, chosen as a user's click sends it
// (WM_COMMAND with the item's id): its items and keys, Exit, About, and Undo
// Last Run answered Yes, No, or refused.

#include <gtest/gtest.h>
#include <iterator>

#include "appliertest/patch_fixture.h"
#include "appliertest/run_history_fixture.h"
#include "applierwin32/form1.h"
#include "gamedata/game_files.h"
#include "win32kit/events.h"
#include "win32kit/form_menu.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kittest/driving.h"

using gamedata::Message;
using testsupport::Bytes;

namespace {

struct ShownItem {
  std::wstring caption;
  UINT id;
  bool enabled;
  bool operator==(const ShownItem&) const = default;
};

// The items of the menu bar's menu `index` as the window shows them.
std::vector<ShownItem> MenuItems(HWND form, int index) {
  HMENU menu = GetSubMenu(GetMenu(form), index);
  std::vector<ShownItem> items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    items.push_back({text, GetMenuItemID(menu, i), (state & MF_GRAYED) == 0});
  }
  return items;
}

std::wstring MenuCaption(HWND form, int index) {
  wchar_t text[64] = {};
  GetMenuStringW(GetMenu(form), static_cast<UINT>(index), text, 64, MF_BYPOSITION);
  return text;
}

// A game in a program folder with one patch beside it, shown in Form1.
class MenuWindow {
 public:
  MenuWindow()
      : folder_(MakeFolder(temp_)),
        dialogs{{}, {}},
        form(
            folder_, [this] { ++ends; }, dialogs.Chooser()) {
    form.Show();
    win32kittest::Pump();
  }

  // Chooses the item of that caption, as a click on it does.
  void Choose(int menu, const std::wstring& caption) {
    for (const ShownItem& item : MenuItems(form.Handle(), menu)) {
      if (item.caption != caption) continue;
      SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(item.id, 0), 0);
      win32kittest::Pump();
      return;
    }
    ADD_FAILURE() << "no menu item";
  }
  Bytes Files() const { return appliertest::GameBytes(folder_); }
  std::string ClubFile() const { return gamedata::DataFilePath(folder_, gamedata::kClubFile); }
  void ApplyPatch() {
    win32kit::PickRow(form.Item("FileBox"), 0);
    Choose(0, L"&Apply");
  }

 private:
  static std::string MakeFolder(const testsupport::TempFolder& temp) {
    appliertest::WriteGameWithPatch(temp.Path());
    return temp.Path();
  }

  testsupport::TempFolder temp_;
  std::string folder_;

 public:
  win32kit::MessageBoxRecorder boxes;
  win32kittest::FolderDialogScript dialogs;
  int ends = 0;
  applierwin32::Form1 form;
};

class Form1MenuWin32Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { win32kit::InitializeWindowing(); }
};

}  // namespace

TEST_F(Form1MenuWin32Test, MenuBar_namesItsItemsAndKeys) {
  MenuWindow window;
  HWND form = window.form.Handle();
  EXPECT_EQ(MenuCaption(form, 0), L"&Patch");
  EXPECT_EQ(MenuCaption(form, 1), L"&Help");
  std::vector<std::pair<std::wstring, bool>> patchItems;
  for (const ShownItem& item : MenuItems(form, 0)) patchItems.emplace_back(item.caption, item.enabled);
  EXPECT_EQ(patchItems,
            (std::vector<std::pair<std::wstring, bool>>{
                {L"&Apply", false}, {L"&Undo Last Run...\tCtrl+Z", true}, {L"&History...", true}, {L"E&xit", true}}));
  EXPECT_EQ(MenuItems(form, 1).size(), 1u);
  EXPECT_EQ(MenuItems(form, 1).front().caption, L"&About Rosterstamp");

  // Ctrl+Z chooses Undo Last Run.
  HACCEL accelerators = win32kit::WindowAccelerators(form);
  ASSERT_NE(accelerators, nullptr);
  ACCEL table[4] = {};
  ASSERT_EQ(CopyAcceleratorTableW(accelerators, table, 4), 1);
  EXPECT_EQ(table[0].key, 'Z');
  EXPECT_EQ(table[0].fVirt & FCONTROL, FCONTROL);
  EXPECT_EQ(table[0].cmd, MenuItems(form, 0)[1].id);

  // Apply comes with a chosen file, as the button does.
  win32kit::PickRow(window.form.Item("FileBox"), 0);
  win32kittest::Pump();
  EXPECT_TRUE(MenuItems(form, 0).front().enabled);
}

TEST_F(Form1MenuWin32Test, Exit_endsTheProgram_andAbout_namesWhereRunsAreKept) {
  MenuWindow window;
  window.Choose(1, L"&About Rosterstamp");
  ASSERT_EQ(window.boxes.Boxes().size(), 1u);
  const Message& about = window.boxes.Boxes().front();
  EXPECT_EQ(about.title, "About Rosterstamp");
  for (const char* part : {"Rosterstamp v.0.5", "rosterstamp-undo", "The last 50 runs are kept."}) {
    EXPECT_NE(about.text.find(part), std::string::npos) << about.text;
  }
  EXPECT_EQ(window.ends, 0);
  window.Choose(0, L"E&xit");
  EXPECT_EQ(window.ends, 1);
}

TEST_F(Form1MenuWin32Test, UndoLastRun_yesPutsTheFilesBack_noChangesNothing) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    MenuWindow window;
    const Bytes before = window.Files();
    window.ApplyPatch();
    const Bytes applied = window.Files();
    ASSERT_NE(applied, before);
    const auto rows = win32kit::Rows(window.form.Item("FileBox"));
    window.boxes.yesNoAnswers = {yes};

    window.Choose(0, L"&Undo Last Run...\tCtrl+Z");
    ASSERT_FALSE(window.boxes.Boxes().empty());
    const Message& question = window.boxes.Boxes().front();
    EXPECT_EQ(question.title, "Undo Patch Run");
    EXPECT_TRUE(question.text.starts_with("Undo run 1, Patch.rsp, applied ")) << question.text;
    EXPECT_TRUE(question.text.ends_with(", 2 of 2 entries?")) << question.text;
    EXPECT_EQ(window.Files(), yes ? before : applied);
    EXPECT_EQ(window.boxes.Boxes().size(), yes ? 2u : 1u);
    if (yes) {
      EXPECT_EQ(window.boxes.Boxes().back().title, "Patch Run Undone");
    }
    EXPECT_EQ(win32kit::Rows(window.form.Item("FileBox")), rows);
  }
}

TEST_F(Form1MenuWin32Test, UndoLastRun_refusedWhenARecordChangedSince_writesNothing) {
  MenuWindow window;
  const Bytes clubsBefore = testsupport::ReadBytes(window.ClubFile());
  window.ApplyPatch();
  // Another program puts the clubs back as they were: what the run wrote there is gone.
  testsupport::WriteBytes(window.ClubFile(), clubsBefore);
  const Bytes changed = window.Files();
  window.boxes.yesNoAnswers = {true};

  window.Choose(0, L"&Undo Last Run...\tCtrl+Z");
  EXPECT_EQ(window.Files(), changed);
  ASSERT_EQ(window.boxes.Boxes().size(), 2u);  // the question, then the refusal
  const Message& refusal = window.boxes.Boxes().back();
  EXPECT_EQ(refusal.title, "Undo Refused");
  for (const char* part :
       {"Cannot undo run 1 (Patch.rsp", "of club.dat no longer holds what that run wrote", "Nothing was changed."}) {
    EXPECT_NE(refusal.text.find(part), std::string::npos) << refusal.text;
  }
}

namespace {

// A key as the keyboard sends it, down or up.
INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

// Ctrl+Z typed on the keyboard reaches Undo Last Run through the window's
// accelerator table, which the program's message loop consults; Yes puts the
// files back as they were before the run.
TEST_F(Form1MenuWin32Test, CtrlZOnTheKeyboard_undoesTheLastRun) {
  MenuWindow window;
  const Bytes before = window.Files();
  window.ApplyPatch();
  ASSERT_NE(window.Files(), before);
  window.boxes.yesNoAnswers = {true};

  HWND form = window.form.Handle();
  SetForegroundWindow(form);
  SetFocus(window.form.Item("FileBox"));
  INPUT keys[] = {KeyInput(VK_CONTROL, false), KeyInput('Z', false), KeyInput('Z', true), KeyInput(VK_CONTROL, true)};
  const auto count = static_cast<UINT>(std::size(keys));
  ASSERT_EQ(SendInput(count, keys, sizeof(INPUT)), count);
  ASSERT_TRUE(win32kittest::PumpUntil([&] { return window.boxes.Boxes().size() == 2; }, form));

  EXPECT_EQ(window.boxes.Boxes().front().title, "Undo Patch Run");
  EXPECT_EQ(window.boxes.Boxes().back().title, "Patch Run Undone");
  EXPECT_EQ(window.Files(), before);
}
