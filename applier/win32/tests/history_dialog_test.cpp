// Form1's "Patch Run History" dialog under the Windows API, on small made-up
// games: opened by the menu's keys as the keyboard sends them, the runs it
// lists, its Undo answered Yes or No, its place and captions, and the ways it
// closes. The dialog is modal: what the user does in it runs from a
// DialogRecorder, inside the dialog's own message loop.

#include <gtest/gtest.h>
#include <span>

#include "applier/history_dialog_form.h"
#include "appliertest/history_dialog_layout.h"
#include "appliertest/patch_fixture.h"
#include "appliertest/run_history_fixture.h"
#include "applierwin32/form1.h"
#include "win32kit/events.h"
#include "win32kit/form_menu.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"
#include "win32kittest/caption_fit.h"
#include "win32kittest/driving.h"

using gamedata::Message;
using testsupport::Bytes;

namespace {

// WriteHistoryGame's game in a program folder, shown in Form1.
class HistoryWindow {
 public:
  explicit HistoryWindow(bool withRuns)
      : before_(appliertest::WriteHistoryGame(temp_.Path(), withRuns)),
        dialogs{{}, {}},
        form(
            temp_.Path(), [this] { ++ends; }, dialogs.Chooser()) {
    form.Show();
    win32kittest::Pump();
  }

  Bytes Files() const { return appliertest::GameBytes(temp_.Path()); }
  // The game's files before any run.
  const Bytes& Before() const { return before_; }

  // History... chosen as a click on it sends it; returns once the dialog is closed.
  void ChooseHistory() {
    const UINT history = GetMenuItemID(GetSubMenu(GetMenu(form.Handle()), 0), 2);
    SendMessageW(form.Handle(), WM_COMMAND, MAKEWPARAM(history, 0), 0);
  }

 private:
  testsupport::TempFolder temp_;
  Bytes before_;

 public:
  win32kit::MessageBoxRecorder boxes;
  win32kit::DialogRecorder dialog;
  win32kittest::FolderDialogScript dialogs;
  int ends = 0;
  applierwin32::Form1 form;
};

std::vector<std::string> Rows(win32kit::FormWindow& dialog) {
  std::vector<std::string> rows;
  for (const std::wstring& row : win32kit::Rows(dialog.Item("lstRuns"))) rows.push_back(win32kit::Utf8(row));
  return rows;
}

// Whether each row starts and ends as expected, newest first.
testing::AssertionResult RowsAre(const std::vector<std::string>& rows,
                                 std::span<const appliertest::ExpectedRunRow> expected) {
  std::string all;
  for (const std::string& row : rows) all += row + "\n";
  if (rows.size() != expected.size()) return testing::AssertionFailure() << all;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (!rows[i].starts_with(expected[i].start) || !rows[i].ends_with(expected[i].end)) {
      return testing::AssertionFailure() << all;
    }
  }
  return testing::AssertionSuccess();
}

bool Enabled(HWND control) { return IsWindowEnabled(control) != FALSE; }

HWND typedInto = nullptr;

// Alt+P as the keyboard sends it: the Patch menu opens, in the menu's own
// loop; H, typed once it is open (the loop's first idle moment), chooses
// History.... False if `done` did not come to hold.
bool AltPThenH(HWND form, const std::function<bool()>& done) {
  typedInto = form;
  SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    PostMessageW(typedInto, WM_CHAR, 'h', 1);
  });
  constexpr LPARAM kAltDown = LPARAM{1} << 29;
  PostMessageW(form, WM_SYSKEYDOWN, 'P', kAltDown | 1);
  return win32kittest::PumpUntil(done);
}

class HistoryDialogWin32Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { win32kit::InitializeWindowing(); }
};

}  // namespace

TEST_F(HistoryDialogWin32Test, AltPThenH_listsTheRunsNewestFirst_overADisabledForm1_andEscapeCloses) {
  HistoryWindow window(true);
  std::vector<std::string> rows;
  std::optional<std::int32_t> selected;
  bool undoEnabled = false, ownerEnabled = true;
  HWND owner = nullptr;
  std::wstring caption;
  window.dialog.onShown = [&](win32kit::FormWindow& dialog) {
    rows = Rows(dialog);
    selected = win32kit::SelectedRow(dialog.Item("lstRuns"));
    undoEnabled = Enabled(dialog.Item("cmdUndo"));
    ownerEnabled = Enabled(window.form.Handle());
    owner = GetWindow(dialog.Handle(), GW_OWNER);
    caption = win32kit::WindowText(dialog.Handle());
    PostMessageW(dialog.Item("lstRuns"), WM_KEYDOWN, VK_ESCAPE, 1);
    win32kit::ProcessPendingEvents(dialog.Handle());
  };
  ASSERT_TRUE(AltPThenH(window.form.Handle(), [&window] { return window.dialog.shown == 1; }));
  EXPECT_EQ(window.dialog.leftOpen, 0);  // Escape closed it
  EXPECT_EQ(caption, L"Patch Run History");
  EXPECT_TRUE(RowsAre(rows, appliertest::kRunHistoryRows));
  EXPECT_EQ(selected, 2);  // run 2, the one Undo takes back
  EXPECT_TRUE(undoEnabled);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(owner, window.form.Handle());
  EXPECT_TRUE(Enabled(window.form.Handle()));
  EXPECT_TRUE(window.boxes.Boxes().empty());
  EXPECT_EQ(window.ends, 0);
}

// The dialog's Undo is the menu's: the same question, then run 2 taken back;
// nothing is left to undo (run 1 was rolled back), and Close closes.
TEST_F(HistoryDialogWin32Test, Undo_yesPutsTheFilesBackAndListsAnew_noChangesNothing) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    HistoryWindow window(true);
    const Bytes applied = window.Files();
    window.boxes.yesNoAnswers = {yes};
    std::vector<std::string> rows;
    bool undoEnabled = !yes;
    window.dialog.onShown = [&](win32kit::FormWindow& dialog) {
      win32kittest::Click(dialog.Item("cmdUndo"));
      rows = Rows(dialog);
      undoEnabled = Enabled(dialog.Item("cmdUndo"));
      win32kittest::Click(dialog.Item("cmdClose"));
    };
    window.ChooseHistory();
    ASSERT_EQ(window.dialog.shown, 1);
    EXPECT_EQ(window.dialog.leftOpen, 0);
    ASSERT_FALSE(window.boxes.Boxes().empty());
    const Message& question = window.boxes.Boxes().front();
    EXPECT_EQ(question.title, "Undo Patch Run");
    EXPECT_TRUE(question.text.starts_with("Undo run 2, Patch.rsp, applied ")) << question.text;
    EXPECT_TRUE(question.text.ends_with(", 2 of 2 entries?")) << question.text;
    if (yes) {
      EXPECT_EQ(window.Files(), window.Before());
      ASSERT_EQ(window.boxes.Boxes().size(), 2u);
      EXPECT_EQ(window.boxes.Boxes().back().title, "Patch Run Undone");
      constexpr appliertest::ExpectedRunRow kAfter[] = {
          {"Run 5: Patch.rsp, ", ", undo of run 2"}, appliertest::kRunHistoryRows[0],
          appliertest::kRunHistoryRows[1],           {"Run 2: Patch.rsp, ", ", 2 of 2 entries, undone by run 5"},
          appliertest::kRunHistoryRows[3],
      };
      EXPECT_TRUE(RowsAre(rows, kAfter));
      EXPECT_FALSE(undoEnabled);
    } else {
      EXPECT_EQ(window.Files(), applied);
      EXPECT_EQ(window.boxes.Boxes().size(), 1u);
      EXPECT_TRUE(RowsAre(rows, appliertest::kRunHistoryRows));
      EXPECT_TRUE(undoEnabled);
    }
    EXPECT_EQ(window.ends, 0);
  }
}

// No undo records: one row says so, Undo waits, and the close box closes.
TEST_F(HistoryDialogWin32Test, NoRuns_saysSo_andTheCloseBoxCloses) {
  HistoryWindow window(false);
  std::vector<std::string> rows;
  bool undoEnabled = true;
  window.dialog.onShown = [&](win32kit::FormWindow& dialog) {
    rows = Rows(dialog);
    undoEnabled = Enabled(dialog.Item("cmdUndo"));
    SendMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
  };
  window.ChooseHistory();
  ASSERT_EQ(window.dialog.shown, 1);
  EXPECT_EQ(window.dialog.leftOpen, 0);
  EXPECT_EQ(rows, std::vector<std::string>{"No patch runs are kept for undo."});
  EXPECT_FALSE(undoEnabled);
  EXPECT_TRUE(window.boxes.Boxes().empty());
  EXPECT_EQ(window.ends, 0);
}

// Each control at its place at 96 dpi, the dialog's client area placed from
// Form1's, in the tab order list, Undo, Close; every caption fits its control
// in the dialog font at the densities a user may have.
TEST_F(HistoryDialogWin32Test, LayoutAt96Dpi_andCaptionsFitAt96_120And144Dpi) {
  HistoryWindow window(true);
  window.dialog.onShown = [&](win32kit::FormWindow& dialog) {
    HWND handle = dialog.Handle();
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE));
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_THICKFRAME), 0u);
    POINT origin{0, 0}, formOrigin{0, 0};
    ClientToScreen(handle, &origin);
    ClientToScreen(window.form.Handle(), &formOrigin);
    RECT client;
    GetClientRect(handle, &client);
    const int* place = appliertest::kHistoryDialogClient;
    EXPECT_EQ((std::vector<long>{origin.x - formOrigin.x, origin.y - formOrigin.y, client.right, client.bottom}),
              (std::vector<long>{place[0] / 15, place[1] / 15, place[2] / 15, place[3] / 15}));
    for (const formkittest::ExpectedControl& c : appliertest::kHistoryDialogLayout) {
      SCOPED_TRACE(c.name);
      HWND control = dialog.Item(c.name);
      ASSERT_NE(control, nullptr);
      EXPECT_EQ(win32kittest::ClassName(control), c.kind == formkittest::Kind::ListBox ? L"ListBox" : L"Button");
      const RECT at = win32kittest::ClientRectOf(control);
      EXPECT_EQ((std::vector<long>{at.left, at.top, at.right, at.bottom}),
                (std::vector<long>{c.at96Dpi.left, c.at96Dpi.top, c.at96Dpi.right, c.at96Dpi.bottom}));
      if (c.text == nullptr) continue;
      EXPECT_EQ(win32kit::WindowText(control), win32kit::Wide(c.text));
      for (const int dpi : {96, 120, 144}) {
        const win32kittest::CaptionFit fit =
            win32kittest::FitAt(applier::HistoryDialogForm(), c.kind, c.text, c.width, dpi);
        EXPECT_EQ(fit.face, L"MS Sans Serif");
        EXPECT_LE(fit.needed, fit.room) << c.name << " at " << dpi << " dpi";
      }
    }
    HWND list = dialog.Item("lstRuns"), undo = dialog.Item("cmdUndo"), close = dialog.Item("cmdClose");
    EXPECT_EQ(GetNextDlgTabItem(handle, list, FALSE), undo);
    EXPECT_EQ(GetNextDlgTabItem(handle, undo, FALSE), close);
    EXPECT_EQ(GetNextDlgTabItem(handle, close, FALSE), list);
    win32kittest::Click(close);
  };
  window.ChooseHistory();
  ASSERT_EQ(window.dialog.shown, 1);
  EXPECT_EQ(window.dialog.leftOpen, 0);
}
