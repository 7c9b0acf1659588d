// frmMain's transfers and the patch they make: the patch file written and
// listed, the folder and file lists that choose where it goes, the folder tree
// keeping the game's folder in view, and the question on closing with
// transfers in no patch.

#include <QDir>
#include <QFileSystemModel>
#include <QScrollBar>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <vector>

#include "gamedata/game_files.h"
#include "makerqttest/open_window.h"
#include "makertest/close_cases.h"
#include "makertest/maker_fixture.h"

using gamedata::Message;
using makerqttest::GameFolder;
using makerqttest::OpenWindow;
using testsupport::Bytes;

class FrmMainPatchTest : public QObject {
  Q_OBJECT

 private slots:
  void transfers_andMakePatch_writeTheFileAndListIt() {
    GameFolder folder;
    const Bytes staff = testsupport::ReadBytes(gamedata::DataFilePath(folder.Path(), gamedata::kStaffFile));
    OpenWindow window(folder.QPath());
    window.Show();

    window.Click("optTeams_1");
    QCOMPARE(window.Text("cmdTeams"), QString("Transfer "));
    window.Type("txtSearchFN", "Tom");
    window.Click("Command2");
    QCOMPARE(window.Rows("lstFound"), (QStringList{"Tom Hale", "Tom Søndberg", "Tom Ellison"}));

    // Tom Hale (club 0) to Southgate Town, then on to Wéstby United.
    window.ClickRow("lstFound", 0);
    window.ClickRow("lstTeams", 3);
    window.Click("cmdTeams");
    QCOMPARE(window.Text("lblTransfers"), QString("1 transfer"));
    window.ClickRow("lstTeams", 2);
    window.Click("cmdTeams");
    QCOMPARE(window.Text("lblTransfers"), QString("2 transfers"));
    window.ClickRow("lstFound", 1);
    window.ClickRow("lstFound", 0);
    QCOMPARE(window.Text("lblClub"), QString("Wéstby United"));
    QCOMPARE(window.Rows("File1"), QStringList{});

    window.Click("cmdWritePatch");
    QVERIFY(window.boxes.Boxes().empty());
    const Bytes patch = testsupport::ReadBytes(folder.File("Patch.rsp"));
    QCOMPARE(patch.size(), std::size_t{340});
    const Bytes record = makertest::StaffRecordWithClub(staff, 0, 2);
    const makertest::ReadEntry first = makertest::EntryAt(patch, 0), second = makertest::EntryAt(patch, 1);
    QCOMPARE((std::vector<int>{first.version, first.staffIndex, first.oldClub, first.newClub}),
             (std::vector<int>{1, 0, 0, 3}));
    QCOMPARE((std::vector<int>{second.version, second.staffIndex, second.oldClub, second.newClub}),
             (std::vector<int>{1, 0, 3, 2}));
    QVERIFY(first.record == record);
    QVERIFY(second.record == record);
    // The new file shows at once; the transfers stay for the next patch.
    QCOMPARE(window.Rows("File1"), QStringList{"Patch.rsp"});
    QCOMPARE(window.Text("lblTransfers"), QString("2 transfers"));

    // Closing the window ends the program without a question.
    window.form.close();
    QCOMPARE(window.ends, 1);
    QVERIFY(window.boxes.Boxes().empty());
  }

  void close_asksBeforeDroppingTransfersInNoPatch_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(makertest::kCloseCases)); ++i) {
      QTest::newRow(makertest::kCloseCases[i].name) << i;
    }
  }

  void close_asksBeforeDroppingTransfersInNoPatch() {
    QFETCH(int, index);
    const makertest::CloseCase& c = makertest::kCloseCases[index];
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    window.Click("optTeams_1");
    window.Click("Command2");
    window.ClickRow("lstFound", 0);
    window.ClickRow("lstTeams", 3);
    for (int i = 0; i < c.transfers; ++i) window.Click("cmdTeams");
    if (c.makePatchFirst) window.Click("cmdWritePatch");
    QVERIFY(window.boxes.Boxes().empty());
    const QString counted = window.Text("lblTransfers");

    window.boxes.answerYes = c.answerYes;
    const bool closed = window.form.close();
    const std::vector<Message> expected =
        c.question == nullptr
            ? std::vector<Message>{}
            : std::vector<Message>{{c.question, "Transfers Not Written", gamedata::MessageIcon::Exclamation}};
    QCOMPARE(window.boxes.Boxes(), expected);
    const bool ends = c.question == nullptr || c.answerYes;
    QCOMPARE(closed, ends);
    QCOMPARE(window.ends, ends ? 1 : 0);
    QCOMPARE(window.form.isVisible(), !ends);
    // No keeps the window as it was.
    QCOMPARE(window.Text("lblTransfers"), counted);
    QCOMPARE(int{window.form.Logic().TransferCount()}, c.transfers);
  }

  void folderAndFileLists_chooseWhereThePatchGoes() {
    GameFolder folder;
    const std::string below = folder.File("patches");
    std::filesystem::create_directory(below);
    testsupport::WriteBytes(gamedata::JoinPath(below, "old.rsp"), Bytes(500, 7));
    testsupport::WriteBytes(gamedata::JoinPath(below, "Other.RSP"), {1});
    OpenWindow window(folder.QPath());
    window.Show();

    // Dir1_Change: File1 lists the new folder; txtFile keeps its text.
    window.Type("txtFile", "Mine.rsp");
    auto* dir1 = window.Get<QTreeView>("Dir1");
    auto* folders = qobject_cast<QFileSystemModel*>(dir1->model());
    dir1->setCurrentIndex(folders->index(QString::fromStdString(below)));
    QCOMPARE(window.Rows("File1"), (QStringList{"old.rsp", "Other.RSP"}));
    QCOMPARE(window.Text("txtFile"), QString("Mine.rsp"));

    // File1_Click: the bare name, which the next patch replaces.
    window.ClickRow("File1", 0);
    QCOMPARE(window.Text("txtFile"), QString("old.rsp"));
    window.Click("optTeams_1");
    window.ClickRow("lstTeams", 0);
    window.Click("Command2");
    window.ClickRow("lstFound", 2);
    window.Click("cmdTeams");
    window.Click("cmdWritePatch");
    const Bytes patch = testsupport::ReadBytes(gamedata::JoinPath(below, "old.rsp"));
    QCOMPARE(patch.size(), std::size_t{170});
    const makertest::ReadEntry entry = makertest::EntryAt(patch, 0);
    // Anna Dawson had no club: she leaves none.
    QCOMPARE((std::vector<int>{entry.staffIndex, entry.oldClub, entry.newClub}), (std::vector<int>{2, -3, 0}));
    QVERIFY(!std::filesystem::exists(folder.File("old.rsp")));
  }

  void folderTree_keepsTheGameFolderWholeInView_whenItsRoomShrinks() {
    // The game's folder sorts below the tree's rows, next to a name wider
    // than the tree, so a sideways scrollbar comes and takes room off the rows.
    testsupport::TempFolder parent;
    for (const char* name : {"applier", "bench", "cmake", "demogame", "docs", "filekit",
                             "fuzz-corpora-of-every-target-kept-here-for-replay", "zz"}) {
      std::filesystem::create_directory(parent.File(name));
    }
    const std::string game = parent.File("game");
    std::filesystem::create_directory(game);
    testsupport::WriteGame(game, makertest::WindowGame());
    OpenWindow window(QString::fromStdString(game));
    window.Show();
    auto* dir1 = window.Get<QTreeView>("Dir1");
    auto* folders = qobject_cast<QFileSystemModel*>(dir1->model());
    QTRY_COMPARE(folders->rowCount(folders->index(QString::fromStdString(parent.Path()))), 9);
    QTest::qWait(200);  // the background reading and sorting settle
    QCOMPARE(QDir(folders->filePath(dir1->currentIndex())), QDir(QString::fromStdString(game)));

    // Its row is whole from top to bottom and its name starts in view (the
    // column itself is wider than the tree), also once the rows' room has
    // shrunk as much as the sideways scrollbar takes, which happens after the
    // folder was scrolled into view when the sorting comes first.
    auto wholeInView = [dir1] {
      const QRect chosen = dir1->visualRect(dir1->currentIndex());
      const QRect view = dir1->viewport()->rect();
      return chosen.top() >= view.top() && chosen.bottom() <= view.bottom() && chosen.left() >= view.left() &&
             chosen.left() < view.right();
    };
    QTRY_VERIFY(dir1->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(wholeInView());
    dir1->resize(dir1->width(), dir1->height() - dir1->horizontalScrollBar()->height());
    QVERIFY(wholeInView());
  }
};

QTEST_MAIN(FrmMainPatchTest)
#include "frm_main_patch_test.moc"
