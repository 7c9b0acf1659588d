// Rosterwright's window driven as a user would, on small made-up game folders,
// with its message boxes recorded instead of shown.

#include "makerqt/frm_main.h"

#include <QAccessible>
#include <QApplication>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "filekit/disk_file_system.h"
#include "maker/frm_main_form.h"
#include "makertest/close_cases.h"
#include "makertest/frm_main_layout.h"
#include "makertest/frm_main_names.h"
#include "makertest/maker_fixture.h"
#include "qtkit/message_box.h"
#include "qtkit/twips.h"
#include "qtkittest/caption_fit.h"
#include "undorecord/undo_folder.h"

using gamedata::Message;
using gamedata::MessageIcon;
using testsupport::Bytes;

namespace {

// Club names in the order lstTeams shows them; the accented name covers a letter outside ASCII.
const QStringList kClubRows{"Northam Rovers", "Eastwick Town", "Wéstby United", "Southgate Town", "Norbury Athletic"};

// The box cmdSearchClub shows when no further row matches; the fields are text, title and icon,
// the same order the close cases use.
const Message kNotFound{"No more teams that\nmatch the query could\nbe found.", "Not Found", MessageIcon::Information};

// A folder with the game in it (or not), and the folder's patch files.
class GameFolder {
 public:
  // With withGame false the folder stays empty, which is how a program folder without the game
  // beside it is made.
  explicit GameFolder(bool withGame = true) {
    if (withGame) testsupport::WriteGame(temp_.Path(), makertest::WindowGame());
  }
  const std::string& Path() const { return temp_.Path(); }
  QString QPath() const { return QString::fromStdString(temp_.Path()); }
  std::string File(std::string_view name) const { return temp_.File(name); }

 private:
  testsupport::TempFolder temp_;
};

// frmMain shown on a program folder and activated (so the game is loaded);
// its boxes are recorded, its ending and its folder dialogs counted.
class OpenWindow {
 public:
  // dialogs must be built before form, because form takes its chooser; the members are declared
  // boxes, dialogs, ends, form, which gives that order, so form has to stay last.
  explicit OpenWindow(const QString& programFolder, QStringList folderAnswers = {})
      : dialogs{std::move(folderAnswers), {}},
        form(
            programFolder, [this] { ++ends; }, dialogs.Chooser()) {}

  // Waiting for activation matters: the form loads the game on activation, so once Show returns,
  // callers can check loaded data.
  void Show() {
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
  }

  // A misspelt control name stops the whole run with qFatal rather than leaving a null pointer
  // that crashes later.
  template <class Control>
  Control* Get(const char* name) const {
    auto* control = form.findChild<Control*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  QListWidget* List(const char* name) const { return Get<QListWidget>(name); }
  // Tries a line edit's text, then a label's text, then a group box's title, and last a button's
  // text; a name matching none of these reaches Get and stops the run.
  QString Text(const char* name) const {
    if (auto* box = form.findChild<QLineEdit*>(name)) return box->text();
    if (auto* label = form.findChild<QLabel*>(name)) return label->text();
    if (auto* frame = form.findChild<QGroupBox*>(name)) return frame->title();
    return Get<QAbstractButton>(name)->text();
  }
  QStringList Rows(const char* list) const {
    QStringList rows;
    for (int r = 0; r < List(list)->count(); ++r) rows.append(List(list)->item(r)->text());
    return rows;
  }
  // Returns the row of the first selected item, or -1 when nothing is selected; the cases below
  // write "no selection" as -1 too.
  int Selected(const char* list) const {
    const auto items = List(list)->selectedItems();
    return items.isEmpty() ? -1 : List(list)->row(items.front());
  }

  void Click(const char* name) const { QTest::mouseClick(Get<QWidget>(name), Qt::LeftButton); }
  void ClickRow(const char* list, int row) const {
    QListWidget* box = List(list);
    // Scrolling comes first because an item below the visible rows has a rectangle outside the
    // viewport, and a click there would hit nothing.
    box->scrollToItem(box->item(row));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
  }
  void Type(const char* box, const QString& text) const {
    // Clearing first makes the new text replace the old; real key presses then make the form react
    // as it does to typing, and an empty text only clears the box.
    Get<QLineEdit>(box)->clear();
    QTest::keyClicks(Get<QLineEdit>(box), text);
  }
  // The status colour is the text colour of the label's palette: blue when ready and red while
  // busy, as the tests below check.
  QColor StatusColour() const { return Get<QLabel>("lblStatus")->palette().color(QPalette::WindowText); }

  // Records message boxes instead of showing them; answerYes sets the reply that the close test
  // needs.
  qtkit::MessageBoxRecorder boxes;
  qtkit::FolderDialogScript dialogs;
  // Counts calls of the form's end callback; 1 means the program was told to end.
  int ends = 0;
  makerqt::FrmMain form;
};

// Counts the paints of a widget made while `when` holds.
class PaintWatch : public QObject {
 public:
  // Installs itself as the widget's event filter and counts Paint events only while when_ returns
  // true.
  PaintWatch(QWidget* widget, std::function<bool()> when) : when_(std::move(when)) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && when_()) ++paints;
    // Returning false lets the paint go ahead, so watching does not change what is drawn.
    return false;
  }

 private:
  std::function<bool()> when_;
};

// One press of cmdSearchClub and the row it should leave selected; -1 for "Not Found".
struct ClubSearchCase {
  const char* name;
  int selectedFirst;  // -1: no row selected
  QString text;
  std::vector<int> presses;
};

// Kept in a static so that the _data slot and the test slot index the same vector, with only the
// index passing through QFETCH. Traced: "town" with no selection selects Eastwick Town (1), then
// Southgate Town (3), then finds nothing; "NOR" from row 0 skips Northam Rovers and lands on
// Norbury Athletic (4); an empty text matches every row, so from row 2 it walks to 3, then 4, then
// Not Found.
const std::vector<ClubSearchCase>& ClubSearchCases() {
  static const std::vector<ClubSearchCase> cases{
      {"town from no selection", -1, "town", {1, 3, -1}},
      {"NOR below row 0", 0, "NOR", {4, -1}},
      {"last row selected", 4, "x", {-1}},
      {"empty text walks down", 2, "", {3, 4, -1}},
      {"Windows-1252 letters, case ignored", -1, "ÉSTBY", {2, -1}},
  };
  return cases;
}

// The texts for the five search boxes and the names expected in lstFound, in order.
struct PlayerSearchCase {
  const char* name;
  QString first, second, common, club, maxHits;
  QStringList rows;
};

// In "hit limit", txtMaxHits is 3, so only the first three players whose club contains Town are
// listed; the common-name case shows that name in quotes inside the full name.
const std::vector<PlayerSearchCase>& PlayerSearchCases() {
  static const std::vector<PlayerSearchCase> cases{
      {"second name part", "", "son", "", "", "20", {"Anna Dawson", "Jo Ellison", "Jo Dawson", "Tom Ellison"}},
      {"Windows-1252 letters", "", "Sønd", "", "", "20", {"Tom Søndberg", "Anna Søndberg"}},
      {"two boxes", "Tom", "Ellison", "", "", "20", {"Tom Ellison"}},
      {"common name shown in quotes", "", "", "Carl", "", "20", {"Carlos 'Carlito' Ramos"}},
      {"no club", "", "", "", "No Team", "20", {"Anna Dawson", "Anna Hale"}},
      {"hit limit", "", "", "", "Town", "3", {"Carlos 'Carlito' Ramos", "Tom Søndberg", "Tom Ellison"}},
  };
  return cases;
}

}  // namespace

// Each private slot is one test on a fresh game folder and a fresh window; a _data slot feeds the
// rows of the slot with its name.
class FrmMainTest : public QObject {
  Q_OBJECT

 private slots:
  void startUp_loadsTheGame_andEndsReadyInBlue() {
    GameFolder folder;
    testsupport::WriteBytes(folder.File("OLD.RSP"), {1});
    testsupport::WriteBytes(folder.File("notes.txt"), {1});
    OpenWindow window(folder.QPath());
    // Before activation nothing is loaded.
    QVERIFY(window.Rows("lstTeams").isEmpty());
    window.Show();

    QCOMPARE(window.Rows("lstTeams"), kClubRows);
    QCOMPARE(window.Text("lblStatus"), QString("READY"));
    QCOMPARE(window.StatusColour(), QColor(0, 0, 255));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(window.Rows("File1"), QStringList{"OLD.RSP"});
    auto* dir1 = window.Get<QTreeView>("Dir1");
    QCOMPARE(QDir(dir1->model()->data(dir1->currentIndex(), QFileSystemModel::FilePathRole).toString()),
             QDir(folder.QPath()));
    QVERIFY(window.boxes.Boxes().empty());
    QVERIFY(window.dialogs.asked.isEmpty());

    // A later activation loads nothing again.
    window.ClickRow("lstTeams", 1);
    window.form.activateWindow();
    QApplication::processEvents();
    QCOMPARE(window.Rows("lstTeams"), kClubRows);
    QCOMPARE(window.Selected("lstTeams"), 1);
  }

  void layout_captions_focus_andTabOrder() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    const QWidget& form = window.form;
    QCOMPARE(form.objectName(), QString("frmMain"));
    QCOMPARE(form.windowTitle(), QString("Rosterwright"));
    QVERIFY(form.windowState().testFlag(Qt::WindowMaximized));
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));

    const auto twips = qtkit::ScreenTwipScale(form.screen());
    QCOMPARE(form.normalGeometry(), twips.Rect(3525, 1170, 6585, 5715).translated(form.screen()->geometry().topLeft()));
    for (const formkittest::ExpectedControl& c : makertest::kFrmMainLayout) {
      QCOMPARE(window.Get<QWidget>(c.name)->geometry(), twips.Rect(c.left, c.top, c.width, c.height));
      if (c.text != nullptr && c.kind != formkittest::Kind::FolderTree) QCOMPARE(window.Text(c.name), QString(c.text));
    }
    for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame4"}) QVERIFY(window.Get<QWidget>(frame));
    QVERIFY(window.Get<QRadioButton>("optTeams_0")->isChecked());
    QVERIFY(!window.Get<QRadioButton>("optTeams_1")->isChecked());
    QVERIFY(!window.Get<QPushButton>("cmdTeams")->isEnabled());
    QVERIFY(window.Rows("lstFound").isEmpty());

    QCOMPARE(QApplication::focusWidget(), window.Get<QWidget>("txtSearchFN"));
    const QStringList expectedOrder{"txtSearchFN", "txtSearchSN",   "txtSearchCN",   "txtSearchClub", "txtMaxHits",
                                    "lstFound",    "Command2",      "cmdTeams",      "optTeams_0",    "optTeams_1",
                                    "lstTeams",    "txtClubSearch", "cmdSearchClub", "cmdWritePatch", "Dir1",
                                    "txtFile",     "File1"};
    QStringList tabOrder;
    QWidget* first = window.Get<QWidget>("txtSearchFN");
    QWidget* w = first;
    do {
      if (w->focusPolicy() & Qt::TabFocus) tabOrder.append(w->objectName());
      w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(tabOrder, expectedOrder);
    for (const QString& name : expectedOrder) {
      QVERIFY2(!window.Get<QWidget>(qPrintable(name))->toolTip().isEmpty(), qPrintable(name));
    }

    // No button reacts to Enter: neither from a text box nor with the focus on it.
    QTest::keyClick(window.Get<QWidget>("txtSearchFN"), Qt::Key_Return);
    window.Get<QWidget>("Command2")->setFocus();
    QTest::keyClick(window.Get<QWidget>("Command2"), Qt::Key_Return);
    QTest::keyClick(window.Get<QWidget>("Command2"), Qt::Key_Enter);
    QVERIFY(window.Rows("lstFound").isEmpty());
  }

  // Clicking the disabled button does nothing; clicking a club row both enables it and selects
  // that row.
  void cmdTeams_disabledUntilAClubRowIsClicked() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    window.Click("cmdTeams");
    QVERIFY(window.Rows("lstFound").isEmpty());
    QVERIFY(window.boxes.Boxes().empty());
    QVERIFY(!window.Get<QPushButton>("cmdTeams")->isEnabled());
    window.ClickRow("lstTeams", 3);
    QVERIFY(window.Get<QPushButton>("cmdTeams")->isEnabled());
    QCOMPARE(window.Selected("lstTeams"), 3);
  }

  void clubSearch_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < ClubSearchCases().size(); ++row) {
      QTest::newRow(ClubSearchCases()[row].name) << static_cast<int>(row);
    }
  }
  // selected carries the expected selection from one press to the next, since Not Found leaves it
  // where it was.
  void clubSearch() {
    QFETCH(int, row);
    const ClubSearchCase& c = ClubSearchCases()[static_cast<std::size_t>(row)];
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    if (c.selectedFirst >= 0) window.ClickRow("lstTeams", c.selectedFirst);
    window.Type("txtClubSearch", c.text);
    QCOMPARE(window.Text("cmdSearchClub"), QString("Search"));

    int selected = c.selectedFirst;
    for (const int expected : c.presses) {
      // The recorder is cleared before each press, so each press is checked against its own box
      // alone.
      window.boxes.Clear();
      window.Click("cmdSearchClub");
      // After every press, whether it found a row or not, the caption reads "Search Next".
      QCOMPARE(window.Text("cmdSearchClub"), QString("Search Next"));
      if (expected < 0) {
        QCOMPARE(window.boxes.Boxes(), std::vector<Message>{kNotFound});
      } else {
        QVERIFY(window.boxes.Boxes().empty());
        selected = expected;
      }
      QCOMPARE(window.Selected("lstTeams"), selected);
      // A row found by the search enables cmdTeams like a click does.
      QCOMPARE(window.Get<QPushButton>("cmdTeams")->isEnabled(), selected >= 0);
    }
    // Editing the text turns the caption back.
    QTest::keyClicks(window.Get<QLineEdit>("txtClubSearch"), "t");
    QCOMPARE(window.Text("cmdSearchClub"), QString("Search"));
  }

  void squadDisplay_andTheFoundPlayer() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    // Clicking a club row and then cmdTeams lists that club's squad in lstFound; clicking a player
    // row fills lblName and lblClub.
    window.ClickRow("lstTeams", 0);
    window.Click("cmdTeams");
    QCOMPARE(window.Rows("lstFound"), (QStringList{"Tom Hale", "Jo Dawson"}));
    window.ClickRow("lstFound", 1);
    QCOMPARE(window.Text("lblName"), QString("Jo Dawson"));
    QCOMPARE(window.Text("lblClub"), QString("Northam Rovers"));

    // Another squad replaces the list and leaves the labels as they were.
    window.ClickRow("lstTeams", 1);
    window.Click("cmdTeams");
    QCOMPARE(window.Rows("lstFound"), (QStringList{"Carlos Ramos", "Tom Ellison"}));
    QCOMPARE(window.Text("lblName"), QString("Jo Dawson"));
  }

  void playerSearch_typedIntoTheBoxes_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < PlayerSearchCases().size(); ++row) {
      QTest::newRow(PlayerSearchCases()[row].name) << static_cast<int>(row);
    }
  }
  void playerSearch_typedIntoTheBoxes() {
    QFETCH(int, row);
    const PlayerSearchCase& c = PlayerSearchCases()[static_cast<std::size_t>(row)];
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    window.Type("txtSearchFN", c.first);
    window.Type("txtSearchSN", c.second);
    window.Type("txtSearchCN", c.common);
    window.Type("txtSearchClub", c.club);
    window.Type("txtMaxHits", c.maxHits);
    // Reading the box back checks that the typed text, accented letters included, reached it
    // whole.
    QCOMPARE(window.Text("txtSearchSN"), c.second);
    // The click runs the whole search before it returns, so lstFound is already final on the next
    // line.
    window.Click("Command2");

    QCOMPARE(window.Rows("lstFound"), c.rows);
    QCOMPARE(window.Text("lblStatus"), QString("READY"));
    QCOMPARE(window.StatusColour(), QColor(0, 0, 255));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(window.boxes.Boxes().empty());

    window.ClickRow("lstFound", 0);
    // Clicking the first row puts that player's name in lblName, the same text the row shows.
    QCOMPARE(window.Text("lblName"), c.rows.front());
  }

  void playerSearch_rowsShowWhileItRuns() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    QListWidget* hits = window.List("lstFound");
    // The search is running for as long as lblStatus reads SEARCHING.
    const auto searching = [&] { return window.Text("lblStatus") == "SEARCHING"; };
    // Counts paints of the list's viewport made while the search runs and the list already holds
    // rows.
    PaintWatch painted(hits->viewport(), [&] { return searching() && hits->count() > 0; });
    // At the first pause in which the list holds rows, the user waits a moment
    // and sees them painted while the search still runs.
    QStringList rowsWhileSearching;
    QTimer pauses;
    // A 0 ms timer fires whenever the search lets the event loop run; with the form as its
    // context, the connection ends when the form is destroyed.
    connect(&pauses, &QTimer::timeout, &window.form, [&] {
      if (!searching() || hits->count() == 0) return;
      pauses.stop();
      rowsWhileSearching = window.Rows("lstFound");
      // QTRY_VERIFY spins the event loop inside this pause, which gives the list time to paint;
      // the search must still be running afterwards.
      QTRY_VERIFY(painted.paints > 0);
      QVERIFY(searching());
    });
    pauses.start(0);
    window.Type("txtSearchFN", "Tom");
    window.Click("Command2");
    // The click returns only after the search has ended, so the timer is stopped here.
    pauses.stop();

    // Tom Hale, the first row of the full result, was already in the list in the middle of the
    // search.
    QCOMPARE(rowsWhileSearching.value(0), QString("Tom Hale"));
    QVERIFY(painted.paints > 0);
    QCOMPARE(window.Rows("lstFound"), (QStringList{"Tom Hale", "Tom Søndberg", "Tom Ellison"}));
    QCOMPARE(window.Text("lblStatus"), QString("READY"));
  }

  void whileLoadingOrSearching_busyInRed_andCommandsTakeNoEffect() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    // Fires at every pause for events of the load, while the game is not
    // loaded yet: the user presses buttons, and sees each step in red with
    // the busy pointer.
    QStringList steps;
    QTimer pauses;
    connect(&pauses, &QTimer::timeout, &window.form, [&] {
      // Once the game is loaded the timer does nothing, so the clicks below happen only while it
      // loads.
      if (window.form.Logic().Loaded()) return;
      const QString status = window.Text("lblStatus");
      // Each status is recorded once, the first time it is seen, which yields the ordered list of
      // load steps.
      if (!status.isEmpty() && !steps.contains(status)) {
        steps.append(status);
        QCOMPARE(window.StatusColour(), QColor(255, 0, 0));
        QVERIFY(QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
      }
      // These clicks during the load must have no effect; the empty lstFound and the absence of
      // boxes after Show prove it.
      window.Click("Command2");
      window.Click("cmdWritePatch");
    });
    pauses.start(0);
    // Show starts the load, and the timer's pauses happen inside this call.
    window.Show();
    pauses.stop();
    QCOMPARE(steps, (QStringList{"LOADING FIRST NAMES", "LOADING SECOND NAMES", "LOADING COMMON NAMES",
                                 "LOADING CLUBS...", "LOADING PLAYERS..."}));
    QCOMPARE(window.Text("lblStatus"), QString("READY"));
    QVERIFY(window.Rows("lstFound").isEmpty());
    QVERIFY(window.boxes.Boxes().empty());

    // A squad display asked for in the search's first pause is refused; the
    // rows stay those of the search, in step with the found list.
    window.ClickRow("lstTeams", 0);
    int searchPauses = 0;
    // The single 0 ms shot fires at the first pause of the search started below; searchPauses
    // shows that it ran once and that it ran during the search.
    QTimer::singleShot(0, &window.form, [&] {
      ++searchPauses;
      QCOMPARE(window.Text("lblStatus"), QString("SEARCHING"));
      QCOMPARE(window.StatusColour(), QColor(255, 0, 0));
      window.Click("cmdTeams");
      window.Click("Command2");
    });
    window.Type("txtSearchFN", "Tom");
    window.Click("Command2");
    QCOMPARE(searchPauses, 1);
    QCOMPARE(window.Rows("lstFound"), (QStringList{"Tom Hale", "Tom Søndberg", "Tom Ellison"}));
    // FoundIndex holds the staff indexes behind the rows of lstFound; its first FoundCount
    // entries, 0, 4 and 7, belong to the three Toms, so the refused squad display left them alone.
    const auto found = window.form.Logic().FoundIndex();
    QCOMPARE(std::vector<std::int32_t>(found.begin(), found.begin() + window.form.Logic().FoundCount()),
             (std::vector<std::int32_t>{0, 4, 7}));
  }

  void transfers_andMakePatch_writeTheFileAndListIt() {
    GameFolder folder;
    // The staff file is read before any change, as the basis of the record expected in the patch.
    const Bytes staff = testsupport::ReadBytes(gamedata::DataFilePath(folder.Path(), gamedata::kStaffFile));
    OpenWindow window(folder.QPath());
    window.Show();

    window.Click("optTeams_1");
    // Choosing optTeams_1 turns cmdTeams into the transfer button; its caption keeps a trailing
    // space.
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
    // Nothing has been written yet, so File1 lists no patch file.
    QCOMPARE(window.Rows("File1"), QStringList{});

    window.Click("cmdWritePatch");
    QVERIFY(window.boxes.Boxes().empty());
    const Bytes patch = testsupport::ReadBytes(folder.File("Patch.rsp"));
    // Two entries of 170 bytes each make 340 bytes; the one-entry patch written later is 170
    // bytes.
    QCOMPARE(patch.size(), std::size_t{340});
    // Both entries carry the same staff record, the one the helper builds for staff 0 with club 2,
    // which is the player's club after the last transfer.
    const Bytes record = makertest::StaffRecordWithClub(staff, 0, 2);
    const makertest::ReadEntry first = makertest::EntryAt(patch, 0), second = makertest::EntryAt(patch, 1);
    // The first entry moves staff 0 from club 0 to club 3; the second moves it on from 3 to 2, so
    // the second starts where the first ended.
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

  void accessibleNames_sayWhatEachControlIs() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    QCOMPARE(std::size(makertest::kFrmMainNames), maker::FrmMainForm().controls.size());
    for (const formkittest::ExpectedName& row : makertest::kFrmMainNames) {
      auto* widget = window.Get<QWidget>(row.control);
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY2(accessible != nullptr, row.control);
      QCOMPARE(accessible->text(QAccessible::Name), QString(row.name));
      // The label beside a box hands it the focus.
      if (row.label != nullptr) QCOMPARE(window.Get<QLabel>(row.label)->buddy(), widget);
    }
  }

  void captions_fitTheirControlsInTheWindowsFont() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    for (const formkittest::ExpectedControl& c : makertest::kFrmMainLayout) {
      if (c.text == nullptr || *c.text == '\0' || c.kind == formkittest::Kind::TextBox) continue;
      const QWidget* control = window.Get<QWidget>(c.name);
      const int needed = qtkittest::CaptionWidth(control, QString::fromUtf8(c.text));
      QVERIFY2(needed <= control->contentsRect().width(),
               qPrintable(
                   QString("%1 needs %2 pixels, has %3").arg(c.name).arg(needed).arg(control->contentsRect().width())));
    }
  }

  // One row per close case; each row carries its index into kCloseCases.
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
    // Command2 with every box empty fills lstFound, so row 0 can be clicked.
    window.Click("Command2");
    window.ClickRow("lstFound", 0);
    window.ClickRow("lstTeams", 3);
    // Each press of cmdTeams counts as one transfer, so TransferCount ends equal to c.transfers,
    // as checked at the end.
    for (int i = 0; i < c.transfers; ++i) window.Click("cmdTeams");
    if (c.makePatchFirst) window.Click("cmdWritePatch");
    QVERIFY(window.boxes.Boxes().empty());
    const QString counted = window.Text("lblTransfers");

    // The recorder answers the question with Yes or No, as the case says.
    window.boxes.answerYes = c.answerYes;
    const bool closed = window.form.close();
    // A case without a question expects no box at all; otherwise it expects exactly one
    // exclamation box holding the case's text.
    const std::vector<Message> expected =
        c.question == nullptr
            ? std::vector<Message>{}
            : std::vector<Message>{{c.question, "Transfers Not Written", gamedata::MessageIcon::Exclamation}};
    QCOMPARE(window.boxes.Boxes(), expected);
    // The window closes and the program ends when no question is asked or the answer is Yes;
    // close() returns whether the close went through.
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
    // A 500-byte old.rsp placed below the game folder lets the test tell replacing that file from
    // adding to it.
    testsupport::WriteBytes(gamedata::JoinPath(below, "old.rsp"), Bytes(500, 7));
    testsupport::WriteBytes(gamedata::JoinPath(below, "Other.RSP"), {1});
    OpenWindow window(folder.QPath());
    window.Show();

    // Dir1_Change: File1 lists the new folder; txtFile keeps its text.
    window.Type("txtFile", "Mine.rsp");
    auto* dir1 = window.Get<QTreeView>("Dir1");
    auto* folders = qobject_cast<QFileSystemModel*>(dir1->model());
    // Setting the tree's current index is what a user's folder choice does, and it runs the
    // folder-change handling.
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
    // At 170 bytes, one entry, the file shows that old.rsp was replaced, not appended to.
    QCOMPARE(patch.size(), std::size_t{170});
    const makertest::ReadEntry entry = makertest::EntryAt(patch, 0);
    // Anna Dawson had no club: she leaves none.
    QCOMPARE((std::vector<int>{entry.staffIndex, entry.oldClub, entry.newClub}), (std::vector<int>{2, -3, 0}));
    // The patch went to the chosen folder and not to the game folder.
    QVERIFY(!std::filesystem::exists(folder.File("old.rsp")));
  }

  void folderTree_keepsTheGameFolderWholeInView_whenItsRoomShrinks() {
    // The game's folder sorts below the tree's rows, next to a name wider
    // than the tree, so a sideways scrollbar comes and takes room off the rows.
    testsupport::TempFolder parent;
    for (const char* name : {"applier", "bench", "cmake", "demogame", "docs", "filekit",
                             "fuzz-corpora-of-every-target-kept-here-for-replay", "zz"}) {
      // With game added below, the parent holds nine folders, the count the model is waited for
      // below.
      std::filesystem::create_directory(parent.File(name));
    }
    const std::string game = parent.File("game");
    std::filesystem::create_directory(game);
    testsupport::WriteGame(game, makertest::WindowGame());
    OpenWindow window(QString::fromStdString(game));
    window.Show();
    auto* dir1 = window.Get<QTreeView>("Dir1");
    auto* folders = qobject_cast<QFileSystemModel*>(dir1->model());
    // QFileSystemModel reads folders in the background, so the row count has to be waited for.
    QTRY_COMPARE(folders->rowCount(folders->index(QString::fromStdString(parent.Path()))), 9);
    QTest::qWait(200);  // the background reading and sorting settle
    QCOMPARE(QDir(folders->filePath(dir1->currentIndex())), QDir(QString::fromStdString(game)));

    // Its row is whole from top to bottom and its name starts in view (the
    // column itself is wider than the tree), also once the rows' room has
    // shrunk as much as the sideways scrollbar takes, which happens after the
    // folder was scrolled into view when the sorting comes first.
    auto wholeInView = [dir1] {
      // visualRect is in viewport coordinates, as is the viewport's own rect, so the two compare
      // directly.
      const QRect chosen = dir1->visualRect(dir1->currentIndex());
      const QRect view = dir1->viewport()->rect();
      // The row's top and bottom must fit whole, but only its left edge has to be in view, since
      // the column is wider than the tree.
      return chosen.top() >= view.top() && chosen.bottom() <= view.bottom() && chosen.left() >= view.left() &&
             chosen.left() < view.right();
    };
    QTRY_VERIFY(dir1->horizontalScrollBar()->isVisible());
    QTRY_VERIFY(wholeInView());
    // Takes one scrollbar height off the tree, and the row must still be whole right after the
    // resize.
    dir1->resize(dir1->width(), dir1->height() - dir1->horizontalScrollBar()->height());
    QVERIFY(wholeInView());
  }

  void gameNotBesideTheProgram_data() {
    QTest::addColumn<bool>("choose");
    QTest::newRow("the user picks the game's folder") << true;
    QTest::newRow("the user cancels: the program ends") << false;
  }
  void gameNotBesideTheProgram() {
    QFETCH(bool, choose);
    // The program folder has no game, so start-up asks for the game's folder through the scripted
    // dialog.
    GameFolder program(false);
    GameFolder game;
    // The dialog is answered with the game's path when choose is set, or with nothing, a cancel,
    // otherwise.
    OpenWindow window(program.QPath(), choose ? QStringList{game.QPath()} : QStringList{});
    window.Show();

    QCOMPARE(window.dialogs.asked, QStringList{QDir::homePath()});
    QCOMPARE(window.boxes.Boxes().size(), std::size_t{1});
    const Message& box = window.boxes.Boxes().front();
    QCOMPARE(box.icon, MessageIcon::Exclamation);
    // The warning names the data folder it expected to find under the program folder.
    QVERIFY2(QString::fromStdString(box.text).contains(program.QPath() + "/data"), box.text.c_str());
    QCOMPARE(window.ends, choose ? 0 : 1);
    QCOMPARE(window.Rows("lstTeams"), choose ? kClubRows : QStringList{});
    QCOMPARE(window.Text("lblStatus"), choose ? QString("READY") : QString(""));
    if (choose) QCOMPARE(window.StatusColour(), QColor(0, 0, 255));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void gameInUse_data() {
    QTest::addColumn<bool>("retry");
    QTest::newRow("Retry once the patch run has ended loads the game") << true;
    QTest::newRow("Cancel ends the program") << false;
  }
  void gameInUse() {
    QFETCH(bool, retry);
    GameFolder game;
    // The undo folder plus a held lock file inside it make the game look as if a patch run were
    // changing it.
    std::filesystem::create_directory(undorecord::UndoFolderPath(game.Path()));
    auto run = filekit::DiskFileSystem().LockFile(undorecord::LockFilePath(game.Path()));
    QVERIFY(run);
    std::unique_ptr<filekit::FileLock> runLock = std::move(*run);
    OpenWindow window(game.QPath());

    // The question is a real box: the user answers it once it is up, after the run ended.
    QStringList asked;
    QTimer user;
    // The modal box blocks inside show, so a timer firing every 10 ms plays the user: it waits
    // until the box is visible and then answers it.
    QObject::connect(&user, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      asked.append(box->windowTitle() + "|" + box->text());
      QCOMPARE(box->standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
      // The lock goes before the click, so Retry finds the run ended and the load proceeds.
      runLock.reset();
      box->button(retry ? QMessageBox::Retry : QMessageBox::Cancel)->click();
    });
    user.start(10);
    window.form.show();
    // Runs the event loop until the game is loaded or the program was told to end, failing if the
    // timeout passes first.
    QTRY_VERIFY(window.form.Logic().Loaded() || window.ends > 0);
    user.stop();

    QCOMPARE(asked, QStringList{"Game In Use|A patch run is changing the game's files in " + game.QPath() +
                                " right now.\nTry again when it has ended."});
    // The question was a real QMessageBox, so the recorder holds nothing, and no folder dialog was
    // opened.
    QVERIFY(window.boxes.Boxes().empty());
    QVERIFY(window.dialogs.asked.isEmpty());
    QCOMPARE(window.ends, retry ? 0 : 1);
    QCOMPARE(window.Rows("lstTeams"), retry ? kClubRows : QStringList{});
  }
};

QTEST_MAIN(FrmMainTest)
#include "frm_main_test.moc"
