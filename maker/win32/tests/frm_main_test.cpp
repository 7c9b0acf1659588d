// Rosterwright's Windows window driven in process with the messages that a
// user's actions send, on small made-up game folders, with its message boxes
// recorded instead of shown.

#include "makerwin32/frm_main.h"

#include <commctrl.h>
#include <filesystem>
#include <gtest/gtest.h>

#include "filekit/disk_file_system.h"
#include "gamedata/game_files.h"
#include "makertest/maker_fixture.h"
#include "undorecord/undo_folder.h"
#include "win32kit/events.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/layout.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"
#include "win32kittest/driving.h"

using gamedata::Message;
using gamedata::MessageIcon;
using makerwin32::Control;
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

  HWND Item(Control id) const { return form.Item(id); }
  std::wstring Text(Control id) const { return win32kit::WindowText(Item(id)); }
  Rows ListRows(Control id) const { return win32kit::Rows(Item(id)); }
  std::optional<std::int32_t> Selected(Control id) const { return win32kit::SelectedRow(Item(id)); }
  void Click(Control id) const { win32kittest::Click(Item(id)); }
  void PickRow(Control id, int row) const { win32kit::PickRow(Item(id), row); }
  void Type(Control id, const std::wstring& text) const { win32kittest::Type(Item(id), text); }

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

struct Placed {
  Control id;
  const wchar_t* className;
  const wchar_t* text;
  RECT pixels;  // client area, at 96 dots per inch: twips / 15
};

// Every control where the twips put it (a control in a frame by the frame's
// place), with the text it starts with.
const Placed kLayout[] = {
    {Control::Label1, L"Static", L"Status:", {16, 6, 63, 21}},
    {Control::lblStatus, L"Static", L"READY", {64, 6, 247, 21}},
    {Control::Frame2, L"Button", L"Team", {10, 34, 445, 189}},
    {Control::Frame3, L"Button", L"Player", {10, 204, 445, 273}},
    {Control::Frame4, L"Button", L"File", {10, 290, 445, 433}},
    {Control::Frame1, L"Button", L"Search", {478, 34, 777, 433}},
    {Control::lstTeams, L"ListBox", L"", {18, 54, 253, 149}},
    {Control::optTeams_0, L"Button", L"Display Squad", {268, 60, 379, 79}},
    {Control::optTeams_1, L"Button", L"Transfer To Club", {268, 82, 371, 101}},
    {Control::cmdTeams, L"Button", L"Display", {276, 112, 435, 145}},
    {Control::txtClubSearch, L"Edit", L"", {18, 154, 253, 175}},
    {Control::cmdSearchClub, L"Button", L"Search", {276, 152, 435, 177}},
    {Control::Label9, L"Static", L"Name:", {18, 226, 57, 247}},
    {Control::lblName, L"Static", L"", {58, 226, 405, 247}},
    {Control::Label11, L"Static", L"Club:", {18, 244, 57, 265}},
    {Control::lblClub, L"Static", L"", {58, 244, 405, 265}},
    {Control::Label3, L"Static", L"First Name:", {486, 54, 545, 69}},
    {Control::txtSearchFN, L"Edit", L"", {574, 52, 769, 73}},
    {Control::Label4, L"Static", L"Second Name:", {486, 78, 567, 93}},
    {Control::txtSearchSN, L"Edit", L"", {574, 76, 769, 97}},
    {Control::Label5, L"Static", L"Common Name:", {486, 102, 567, 117}},
    {Control::txtSearchCN, L"Edit", L"", {574, 100, 769, 121}},
    {Control::Label6, L"Static", L"Club:", {486, 126, 567, 141}},
    {Control::txtSearchClub, L"Edit", L"", {574, 124, 769, 145}},
    {Control::Label7, L"Static", L"Max # of hits:", {486, 174, 567, 189}},
    {Control::txtMaxHits, L"Edit", L"20", {574, 172, 613, 191}},
    {Control::Command2, L"Button", L"Search", {622, 172, 767, 191}},
    {Control::Label2, L"Static", L"Hits:", {486, 200, 567, 215}},
    {Control::lstFound, L"ListBox", L"", {528, 198, 767, 423}},
    {Control::txtFile, L"Edit", L"Patch.rsp", {24, 320, 155, 339}},
    {Control::cmdWritePatch, L"Button", L"Make Patch", {22, 358, 157, 397}},
    {Control::lblTransfers, L"Static", L"0 transfers", {22, 404, 157, 423}},
    {Control::File1, L"ListBox", L"", {170, 306, 279, 416}},
    {Control::Dir1, L"SysTreeView32", L"", {286, 306, 435, 417}},
};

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

  for (const Placed& p : kLayout) {
    SCOPED_TRACE(static_cast<int>(p.id));
    HWND control = window.Item(p.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetDlgCtrlID(control), static_cast<int>(p.id));
    EXPECT_EQ(win32kittest::ClassName(control), p.className);
    if (p.id != Control::lstTeams && p.id != Control::lstFound && p.id != Control::File1) {
      EXPECT_EQ(window.Text(p.id), p.text);
    }
    const RECT at = win32kittest::ClientRectOf(control);
    EXPECT_EQ((std::vector<long>{at.left, at.top, at.right, at.bottom}),
              (std::vector<long>{p.pixels.left, p.pixels.top, p.pixels.right, p.pixels.bottom}));
  }
  EXPECT_EQ(SendMessageW(window.Item(Control::optTeams_0), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(window.Item(Control::optTeams_1), BM_GETCHECK, 0, 0), BST_UNCHECKED);

  // The focus starts in txtSearchFN and moves in this order.
  EXPECT_EQ(GetFocus(), window.Item(Control::txtSearchFN));
  const Control order[] = {Control::txtSearchFN,   Control::txtSearchSN, Control::txtSearchCN,   Control::txtSearchClub,
                           Control::txtMaxHits,    Control::lstFound,    Control::Command2,      Control::cmdTeams,
                           Control::optTeams_0,    Control::lstTeams,    Control::txtClubSearch, Control::cmdSearchClub,
                           Control::cmdWritePatch, Control::Dir1,        Control::txtFile,       Control::File1,
                           Control::txtSearchFN};
  EnableWindow(window.Item(Control::cmdTeams), TRUE);  // a disabled button takes no focus
  for (std::size_t i = 1; i < std::size(order); ++i) {
    EXPECT_EQ(GetNextDlgTabItem(form, window.Item(order[i - 1]), FALSE), window.Item(order[i]))
        << "after " << static_cast<int>(order[i - 1]);
  }
}

TEST_F(FrmMainWin32Test, TheRoad_load_clubSearch_squad_playerSearch_transfer_makePatch) {
  WriteGame();
  testsupport::WriteBytes(folder_.File("OLD.RSP"), {1});
  testsupport::WriteBytes(folder_.File("notes.txt"), {1});
  const Bytes staff = testsupport::ReadBytes(gamedata::DataFilePath(folder_.Path(), gamedata::kStaffFile));
  OpenWindow window(folder_.Path());
  EXPECT_TRUE(window.ListRows(Control::lstTeams).empty());  // nothing before activation
  window.Show();

  EXPECT_EQ(window.ListRows(Control::lstTeams), kClubRows);
  EXPECT_EQ(window.Text(Control::lblStatus), L"READY");
  EXPECT_EQ(win32kittest::LabelColour(window.Item(Control::lblStatus)), RGB(0, 0, 255));
  EXPECT_EQ(window.ListRows(Control::File1), Rows{L"OLD.RSP"});
  EXPECT_TRUE(window.dialogs.asked.empty());

  // Club search: case ignored, Windows-1252 letters included; the found row is
  // selected as by the user, which enables cmdTeams.
  window.Type(Control::txtClubSearch, L"\u00c9STBY");
  window.Click(Control::cmdSearchClub);
  EXPECT_EQ(window.Text(Control::cmdSearchClub), L"Search Next");
  EXPECT_EQ(window.Selected(Control::lstTeams), 2);
  EXPECT_TRUE(IsWindowEnabled(window.Item(Control::cmdTeams)));
  window.Click(Control::cmdSearchClub);
  ASSERT_EQ(window.boxes.Boxes().size(), 1u);
  EXPECT_EQ(window.boxes.Boxes()[0],
            (Message{"No more teams that\nmatch the query could\nbe found.", "Not Found", MessageIcon::Information}));
  window.Type(Control::txtClubSearch, L"town");
  EXPECT_EQ(window.Text(Control::cmdSearchClub), L"Search");

  // Squad display of Northam Rovers, and the found player's labels.
  window.PickRow(Control::lstTeams, 0);
  window.Click(Control::cmdTeams);
  EXPECT_EQ(window.ListRows(Control::lstFound), (Rows{L"Tom Hale", L"Jo Dawson"}));
  window.PickRow(Control::lstFound, 1);
  EXPECT_EQ(window.Text(Control::lblName), L"Jo Dawson");
  EXPECT_EQ(window.Text(Control::lblClub), L"Northam Rovers");

  // Player search, typed into the boxes.
  window.Click(Control::optTeams_1);
  EXPECT_EQ(window.Text(Control::cmdTeams), L"Transfer ");
  window.Type(Control::txtSearchFN, L"Tom");
  window.Click(Control::Command2);
  EXPECT_EQ(window.ListRows(Control::lstFound), (Rows{L"Tom Hale", L"Tom S\u00f8ndberg", L"Tom Ellison"}));
  EXPECT_EQ(window.Text(Control::lblStatus), L"READY");

  // Tom Hale (club 0) to Southgate Town, then on to Wéstby United.
  window.PickRow(Control::lstFound, 0);
  window.PickRow(Control::lstTeams, 3);
  window.Click(Control::cmdTeams);
  EXPECT_EQ(window.Text(Control::lblTransfers), L"1 transfer");
  window.PickRow(Control::lstTeams, 2);
  window.Click(Control::cmdTeams);
  EXPECT_EQ(window.Text(Control::lblTransfers), L"2 transfers");
  window.PickRow(Control::lstFound, 1);
  window.PickRow(Control::lstFound, 0);
  EXPECT_EQ(window.Text(Control::lblClub), L"W\u00e9stby United");

  window.Click(Control::cmdWritePatch);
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
  EXPECT_EQ(window.ListRows(Control::File1), (Rows{L"OLD.RSP", L"Patch.rsp"}));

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
    EXPECT_EQ(window.ListRows(Control::lstTeams), choose ? kClubRows : Rows{});
    EXPECT_EQ(window.Text(Control::lblStatus), choose ? L"READY" : L"");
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
    EXPECT_EQ(window.ListRows(Control::lstTeams), retry ? kClubRows : Rows{});
  }
}

TEST_F(FrmMainWin32Test, RefusedInputs_sayWhy_andChangeNothing) {
  WriteGame();
  OpenWindow window(folder_.Path());
  window.Show();
  const auto lastBox = [&] { return window.boxes.Boxes().empty() ? Message{} : window.boxes.Boxes().back(); };

  // Before a club row is picked, cmdTeams cannot be pressed.
  EXPECT_FALSE(IsWindowEnabled(window.Item(Control::cmdTeams)));

  window.Type(Control::txtMaxHits, L"abc");
  window.Click(Control::Command2);
  EXPECT_EQ(lastBox().title, "Max # of hits");
  EXPECT_TRUE(window.ListRows(Control::lstFound).empty());

  // A transfer without a player picked in Hits.
  window.Click(Control::optTeams_1);
  window.PickRow(Control::lstTeams, 1);
  window.Click(Control::cmdTeams);
  EXPECT_EQ(lastBox(), (Message{"Select a player in the list of hits first.", "Transfer", MessageIcon::Exclamation}));
  EXPECT_EQ(window.Text(Control::lblTransfers), L"0 transfers");

  // Make Patch into a file without a name writes nothing.
  window.Type(Control::txtMaxHits, L"20");
  window.Type(Control::txtSearchFN, L"Anna");
  window.Click(Control::Command2);
  window.PickRow(Control::lstFound, 0);
  window.Click(Control::cmdTeams);
  EXPECT_EQ(window.Text(Control::lblTransfers), L"1 transfer");
  const auto before = testsupport::SnapshotFolder(folder_.Path());
  window.Type(Control::txtFile, L"");
  window.Click(Control::cmdWritePatch);
  EXPECT_EQ(lastBox().icon, MessageIcon::Exclamation);
  EXPECT_NE(lastBox().text.find("no name"), std::string::npos) << lastBox().text;
  EXPECT_TRUE(testsupport::SnapshotFolder(folder_.Path()) == before);

  // Commands that arrive while a search pauses for events are refused: the
  // rows stay those of the search, in step with the found list.
  window.Click(Control::optTeams_0);
  PostMessageW(window.Item(Control::cmdTeams), BM_CLICK, 0, 0);
  window.Type(Control::txtSearchFN, L"Tom");
  window.Click(Control::Command2);
  EXPECT_EQ(window.ListRows(Control::lstFound), (Rows{L"Tom Hale", L"Tom S\u00f8ndberg", L"Tom Ellison"}));
  win32kittest::Pump();
  EXPECT_EQ(window.ListRows(Control::lstFound), (Rows{L"Tom Hale", L"Tom S\u00f8ndberg", L"Tom Ellison"}));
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
  window.Type(Control::txtFile, L"Mine.rsp");

  // The tree shows the game's folder chosen, its subfolders below it.
  HWND tree = window.Item(Control::Dir1);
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
  EXPECT_EQ(window.ListRows(Control::File1), (Rows{L"old.rsp", L"Other.RSP"}));
  EXPECT_EQ(window.Text(Control::txtFile), L"Mine.rsp");  // keeps its text

  window.PickRow(Control::File1, 0);
  EXPECT_EQ(window.Text(Control::txtFile), L"old.rsp");
  window.Click(Control::optTeams_1);
  window.Click(Control::Command2);
  window.PickRow(Control::lstFound, 2);
  window.PickRow(Control::lstTeams, 4);
  window.Click(Control::cmdTeams);
  window.Click(Control::cmdWritePatch);
  EXPECT_TRUE(window.boxes.Boxes().empty());
  const Bytes patch = testsupport::ReadBytes(gamedata::JoinPath(below, "old.rsp"));
  ASSERT_EQ(patch.size(), gamedata::kPatchEntrySize);
  EXPECT_EQ(makertest::EntryAt(patch, 0).newClub, 4);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(folder_.File("old.rsp"))));
}
