// Rosterwright's Windows window driven in process with the messages that a
// user's actions send, on small made-up game folders, with its message boxes
// recorded instead of shown.

#include "makerwin32/frm_main.h"

#include <commctrl.h>
#include <filesystem>
#include <gtest/gtest.h>

#include "filekit/disk_file_system.h"
#include "gamedata/game_files.h"
#include "maker/frm_main_form.h"
#include "makertest/close_cases.h"
#include "makertest/frm_main_layout.h"
#include "makertest/frm_main_names.h"
#include "makertest/maker_fixture.h"
#include "undorecord/undo_folder.h"
#include "win32kit/events.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/layout.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"
#include "win32kittest/accessible_names.h"
#include "win32kittest/caption_fit.h"
#include "win32kittest/driving.h"

using gamedata::Message;
using gamedata::MessageIcon;
using testsupport::Bytes;
using win32kittest::Click;
using win32kittest::PumpUntil;
using win32kittest::Type;
using Rows = std::vector<std::wstring>;

namespace {

const Rows kClubRows{L"Northam Rovers", L"Eastwick Town", L"W\u00e9stby United", L"Southgate Town",
                     L"Norbury Athletic"};

// frmMain made on a program folder; its boxes are recorded, its ending and its
// folder dialogs counted.
class OpenWindow {
 public:
  explicit OpenWindow(const std::string& programFolder, std::vector<std::string> folderAnswers = {})
      : dialogs{std::move(folderAnswers), {}},
        form(
            programFolder, [this] { ++ends; }, dialogs.Chooser()) {}

  // Shown, activated, and loaded (or given up).
  void Show() {
    form.Show();
    ASSERT_TRUE(PumpUntil([this] { return form.Logic().Loaded() || ends > 0; }));
  }

  HWND Item(const char* id) const { return form.Item(id); }
  std::wstring Text(const char* id) const { return win32kit::WindowText(Item(id)); }
  Rows ListRows(const char* id) const { return win32kit::Rows(Item(id)); }
  std::optional<std::int32_t> Selected(const char* id) const { return win32kit::SelectedRow(Item(id)); }
  void Click(const char* id) const { win32kittest::Click(Item(id)); }
  void PickRow(const char* id, int row) const { win32kit::PickRow(Item(id), row); }
  void Type(const char* id, const std::wstring& text) const { win32kittest::Type(Item(id), text); }

  win32kit::MessageBoxRecorder boxes;
  win32kittest::FolderDialogScript dialogs;
  int ends = 0;
  makerwin32::FrmMain form;
};

class FrmMainWin32Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { win32kit::InitializeWindowing(); }

  testsupport::TempFolder folder_;
  void WriteGame() { testsupport::WriteGame(folder_.Path(), makertest::WindowGame()); }
};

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

TEST_F(FrmMainWin32Test, TheRoad_load_clubSearch_squad_playerSearch_transfer_makePatch) {
  WriteGame();
  testsupport::WriteBytes(folder_.File("OLD.RSP"), {1});
  testsupport::WriteBytes(folder_.File("notes.txt"), {1});
  const Bytes staff = testsupport::ReadBytes(gamedata::DataFilePath(folder_.Path(), gamedata::kStaffFile));
  OpenWindow window(folder_.Path());
  EXPECT_TRUE(window.ListRows("lstTeams").empty());  // nothing before activation
  window.Show();

  EXPECT_EQ(window.ListRows("lstTeams"), kClubRows);
  EXPECT_EQ(window.Text("lblStatus"), L"READY");
  EXPECT_EQ(win32kittest::LabelColour(window.Item("lblStatus")), RGB(0, 0, 255));
  EXPECT_EQ(window.ListRows("File1"), Rows{L"OLD.RSP"});
  EXPECT_TRUE(window.dialogs.asked.empty());

  // Club search: case ignored, Windows-1252 letters included; the found row is
  // selected as by the user, which enables cmdTeams.
  window.Type("txtClubSearch", L"\u00c9STBY");
  window.Click("cmdSearchClub");
  EXPECT_EQ(window.Text("cmdSearchClub"), L"Search Next");
  EXPECT_EQ(window.Selected("lstTeams"), 2);
  EXPECT_TRUE(IsWindowEnabled(window.Item("cmdTeams")));
  window.Click("cmdSearchClub");
  ASSERT_EQ(window.boxes.Boxes().size(), 1u);
  EXPECT_EQ(window.boxes.Boxes()[0],
            (Message{"No more teams that\nmatch the query could\nbe found.", "Not Found", MessageIcon::Information}));
  window.Type("txtClubSearch", L"town");
  EXPECT_EQ(window.Text("cmdSearchClub"), L"Search");

  // Squad display of Northam Rovers, and the found player's labels.
  window.PickRow("lstTeams", 0);
  window.Click("cmdTeams");
  EXPECT_EQ(window.ListRows("lstFound"), (Rows{L"Tom Hale", L"Jo Dawson"}));
  window.PickRow("lstFound", 1);
  EXPECT_EQ(window.Text("lblName"), L"Jo Dawson");
  EXPECT_EQ(window.Text("lblClub"), L"Northam Rovers");

  // Player search, typed into the boxes.
  window.Click("optTeams_1");
  EXPECT_EQ(window.Text("cmdTeams"), L"Transfer ");
  window.Type("txtSearchFN", L"Tom");
  window.Click("Command2");
  EXPECT_EQ(window.ListRows("lstFound"), (Rows{L"Tom Hale", L"Tom S\u00f8ndberg", L"Tom Ellison"}));
  EXPECT_EQ(window.Text("lblStatus"), L"READY");

  // Tom Hale (club 0) to Southgate Town, then on to Wéstby United.
  window.PickRow("lstFound", 0);
  window.PickRow("lstTeams", 3);
  window.Click("cmdTeams");
  EXPECT_EQ(window.Text("lblTransfers"), L"1 transfer");
  window.PickRow("lstTeams", 2);
  window.Click("cmdTeams");
  EXPECT_EQ(window.Text("lblTransfers"), L"2 transfers");
  window.PickRow("lstFound", 1);
  window.PickRow("lstFound", 0);
  EXPECT_EQ(window.Text("lblClub"), L"W\u00e9stby United");

  window.Click("cmdWritePatch");
  EXPECT_EQ(window.boxes.Boxes().size(), 1u);  // only the club search's
  const Bytes patch = testsupport::ReadBytes(folder_.File("Patch.rsp"));
  ASSERT_EQ(patch.size(), 340u);
  const Bytes record = makertest::StaffRecordWithClub(staff, 0, 2);  // Tom Hale, now at club 2
  const makertest::ReadEntry first = makertest::EntryAt(patch, 0), second = makertest::EntryAt(patch, 1);
  EXPECT_EQ((std::vector<int>{first.version, first.staffIndex, first.oldClub, first.newClub}),
            (std::vector<int>{1, 0, 0, 3}));
  EXPECT_EQ((std::vector<int>{second.version, second.staffIndex, second.oldClub, second.newClub}),
            (std::vector<int>{1, 0, 3, 2}));
  EXPECT_EQ(first.record, record);
  EXPECT_EQ(second.record, record);
  // The new file shows at once; the transfers stay for the next patch.
  EXPECT_EQ(window.ListRows("File1"), (Rows{L"OLD.RSP", L"Patch.rsp"}));

  // Closing the window ends the program without a question.
  SendMessageW(window.form.Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(window.ends, 1);
  EXPECT_EQ(window.boxes.Boxes().size(), 1u);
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

TEST_F(FrmMainWin32Test, RefusedInputs_sayWhy_andChangeNothing) {
  WriteGame();
  OpenWindow window(folder_.Path());
  window.Show();
  const auto lastBox = [&] { return window.boxes.Boxes().empty() ? Message{} : window.boxes.Boxes().back(); };

  // Before a club row is picked, cmdTeams cannot be pressed.
  EXPECT_FALSE(IsWindowEnabled(window.Item("cmdTeams")));

  window.Type("txtMaxHits", L"abc");
  window.Click("Command2");
  EXPECT_EQ(lastBox().title, "Max # of hits");
  EXPECT_TRUE(window.ListRows("lstFound").empty());

  // A transfer without a player picked in Hits.
  window.Click("optTeams_1");
  window.PickRow("lstTeams", 1);
  window.Click("cmdTeams");
  EXPECT_EQ(lastBox(), (Message{"Select a player in the list of hits first.", "Transfer", MessageIcon::Exclamation}));
  EXPECT_EQ(window.Text("lblTransfers"), L"0 transfers");

  // Make Patch into a file without a name writes nothing.
  window.Type("txtMaxHits", L"20");
  window.Type("txtSearchFN", L"Anna");
  window.Click("Command2");
  window.PickRow("lstFound", 0);
  window.Click("cmdTeams");
  EXPECT_EQ(window.Text("lblTransfers"), L"1 transfer");
  const auto before = testsupport::SnapshotFolder(folder_.Path());
  window.Type("txtFile", L"");
  window.Click("cmdWritePatch");
  EXPECT_EQ(lastBox().icon, MessageIcon::Exclamation);
  EXPECT_NE(lastBox().text.find("no name"), std::string::npos) << lastBox().text;
  EXPECT_TRUE(testsupport::SnapshotFolder(folder_.Path()) == before);

  // Commands that arrive while a search pauses for events are refused: the
  // rows stay those of the search, in step with the found list.
  window.Click("optTeams_0");
  PostMessageW(window.Item("cmdTeams"), BM_CLICK, 0, 0);
  window.Type("txtSearchFN", L"Tom");
  window.Click("Command2");
  EXPECT_EQ(window.ListRows("lstFound"), (Rows{L"Tom Hale", L"Tom S\u00f8ndberg", L"Tom Ellison"}));
  win32kittest::Pump();
  EXPECT_EQ(window.ListRows("lstFound"), (Rows{L"Tom Hale", L"Tom S\u00f8ndberg", L"Tom Ellison"}));
  EXPECT_EQ(window.form.Logic().FoundCount(), 3);
}

TEST_F(FrmMainWin32Test, FolderTreeAndFileList_chooseWhereThePatchGoes) {
  WriteGame();
  const std::string below = folder_.File("patches");
  std::filesystem::create_directory(std::filesystem::u8path(below));
  testsupport::WriteBytes(gamedata::JoinPath(below, "old.rsp"), Bytes(500, 7));
  testsupport::WriteBytes(gamedata::JoinPath(below, "Other.RSP"), {1});
  testsupport::WriteBytes(gamedata::JoinPath(below, "notes.rspx"), {1});
  OpenWindow window(folder_.Path());
  window.Show();
  window.Type("txtFile", L"Mine.rsp");

  // The tree shows the game's folder chosen, its subfolders below it.
  HWND tree = window.Item("Dir1");
  HTREEITEM patches = nullptr;
  for (HTREEITEM child = TreeView_GetChild(tree, TreeView_GetSelection(tree)); child != nullptr;
       child = TreeView_GetNextSibling(tree, child)) {
    wchar_t text[64] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = child;
    item.pszText = text;
    item.cchTextMax = 64;
    TreeView_GetItem(tree, &item);
    if (std::wstring(text) == L"patches") patches = child;
  }
  ASSERT_NE(patches, nullptr);
  TreeView_SelectItem(tree, patches);
  EXPECT_EQ(window.ListRows("File1"), (Rows{L"old.rsp", L"Other.RSP"}));
  EXPECT_EQ(window.Text("txtFile"), L"Mine.rsp");  // keeps its text

  window.PickRow("File1", 0);
  EXPECT_EQ(window.Text("txtFile"), L"old.rsp");
  window.Click("optTeams_1");
  window.Click("Command2");
  window.PickRow("lstFound", 2);
  window.PickRow("lstTeams", 4);
  window.Click("cmdTeams");
  window.Click("cmdWritePatch");
  EXPECT_TRUE(window.boxes.Boxes().empty());
  const Bytes patch = testsupport::ReadBytes(gamedata::JoinPath(below, "old.rsp"));
  ASSERT_EQ(patch.size(), gamedata::kPatchEntrySize);
  EXPECT_EQ(makertest::EntryAt(patch, 0).newClub, 4);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(folder_.File("old.rsp"))));
}

TEST_F(FrmMainWin32Test, Close_asksBeforeDroppingTransfersInNoPatch) {
  WriteGame();
  for (const makertest::CloseCase& c : makertest::kCloseCases) {
    SCOPED_TRACE(c.name);
    OpenWindow window(folder_.Path());
    window.Show();
    window.Click("optTeams_1");
    window.Click("Command2");
    window.PickRow("lstFound", 0);
    window.PickRow("lstTeams", 3);
    for (int i = 0; i < c.transfers; ++i) window.Click("cmdTeams");
    if (c.makePatchFirst) window.Click("cmdWritePatch");
    ASSERT_TRUE(window.boxes.Boxes().empty());
    const std::wstring counted = window.Text("lblTransfers");

    window.boxes.answerYes = c.answerYes;
    SendMessageW(window.form.Handle(), WM_CLOSE, 0, 0);
    const std::vector<Message> expected =
        c.question == nullptr
            ? std::vector<Message>{}
            : std::vector<Message>{{c.question, "Transfers Not Written", gamedata::MessageIcon::Exclamation}};
    EXPECT_EQ(window.boxes.Boxes(), expected);
    const bool ends = c.question == nullptr || c.answerYes;
    EXPECT_EQ(window.ends, ends ? 1 : 0);
    EXPECT_EQ(IsWindow(window.form.Handle()) != FALSE, !ends);
    if (!ends) {
      // No keeps the window as it was.
      EXPECT_EQ(window.Text("lblTransfers"), counted);
      EXPECT_EQ(window.form.Logic().TransferCount(), c.transfers);
    }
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
