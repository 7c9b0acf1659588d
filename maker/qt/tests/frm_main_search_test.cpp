// frmMain's searches: the club search, a club's squad, the player search typed
// into the boxes and its rows shown while it runs, and the busy state of a load
// or search, in which commands take no effect.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "makerqttest/open_window.h"

using gamedata::Message;
using gamedata::MessageIcon;
using makerqttest::GameFolder;
using makerqttest::OpenWindow;

namespace {

const Message kNotFound{"No more teams that\nmatch the query could\nbe found.", "Not Found", MessageIcon::Information};

// Counts the paints of a widget made while `when` holds.
class PaintWatch : public QObject {
 public:
  PaintWatch(QWidget* widget, std::function<bool()> when) : when_(std::move(when)) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && when_()) ++paints;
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

struct PlayerSearchCase {
  const char* name;
  QString first, second, common, club, maxHits;
  QStringList rows;
};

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

class FrmMainSearchTest : public QObject {
  Q_OBJECT

 private slots:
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
      window.boxes.Clear();
      window.Click("cmdSearchClub");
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
    QCOMPARE(window.Text("txtSearchSN"), c.second);
    window.Click("Command2");

    QCOMPARE(window.Rows("lstFound"), c.rows);
    QCOMPARE(window.Text("lblStatus"), QString("READY"));
    QCOMPARE(window.StatusColour(), QColor(0, 0, 255));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(window.boxes.Boxes().empty());

    window.ClickRow("lstFound", 0);
    QCOMPARE(window.Text("lblName"), c.rows.front());
  }

  void playerSearch_rowsShowWhileItRuns() {
    GameFolder folder;
    OpenWindow window(folder.QPath());
    window.Show();
    QListWidget* hits = window.List("lstFound");
    const auto searching = [&] { return window.Text("lblStatus") == "SEARCHING"; };
    PaintWatch painted(hits->viewport(), [&] { return searching() && hits->count() > 0; });
    // At the first pause in which the list holds rows, the user waits a moment
    // and sees them painted while the search still runs.
    QStringList rowsWhileSearching;
    QTimer pauses;
    connect(&pauses, &QTimer::timeout, &window.form, [&] {
      if (!searching() || hits->count() == 0) return;
      pauses.stop();
      rowsWhileSearching = window.Rows("lstFound");
      QTRY_VERIFY(painted.paints > 0);
      QVERIFY(searching());
    });
    pauses.start(0);
    window.Type("txtSearchFN", "Tom");
    window.Click("Command2");
    pauses.stop();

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
      if (window.form.Logic().Loaded()) return;
      const QString status = window.Text("lblStatus");
      if (!status.isEmpty() && !steps.contains(status)) {
        steps.append(status);
        QCOMPARE(window.StatusColour(), QColor(255, 0, 0));
        QVERIFY(QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
      }
      window.Click("Command2");
      window.Click("cmdWritePatch");
    });
    pauses.start(0);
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
    const auto found = window.form.Logic().FoundIndex();
    QCOMPARE(std::vector<std::int32_t>(found.begin(), found.begin() + window.form.Logic().FoundCount()),
             (std::vector<std::int32_t>{0, 4, 7}));
  }
};

QTEST_MAIN(FrmMainSearchTest)
#include "frm_main_search_test.moc"
