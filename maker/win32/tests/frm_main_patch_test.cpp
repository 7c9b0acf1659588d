// frmMain from search to patch: the road from loading through the club search,
// a squad, the player search and transfers to the patch file, the inputs it
// refuses, the folder tree and file list that choose where the patch goes, and
// the question on closing with transfers in no patch.

#include <windows.h>

#include <commctrl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "gamedata/game_files.h"
#include "makertest/close_cases.h"
#include "makertest/maker_fixture.h"
#include "makerwin32test/open_window.h"
#include "win32kittest/driving.h"

using gamedata::Message;
using gamedata::MessageIcon;
using makerwin32test::FrmMainWin32Test;
using makerwin32test::kClubRows;
using makerwin32test::OpenWindow;
using makerwin32test::Rows;
using testsupport::Bytes;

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
