// roster_window_bench GAME_FOLDER: measures Rosterwright's real window on the
// game in GAME_FOLDER (the offscreen platform unless QT_QPA_PLATFORM names
// another): start to READY, also with many empty folders beside the game's
// folder, and the player search with every box empty at two hit limits. Prints
// its rows of the benchmark table; exits 0 when every target is met, 1 when
// one is not, 2 on an error.
//
// roster_window_bench --start GAME_FOLDER: one start in this fresh process;
// prints the seconds from the window's construction to READY.

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "filekit/disk_file_system.h"
#include "maker/hit_limit.h"
#include "maker/maker.h"
#include "makerqt/frm_main.h"
#include "null_window.h"
#include "report.h"
#include "stopwatch.h"

namespace bench {
namespace {

constexpr int kLoadRuns = 11;
constexpr int kStartRuns = 15;
constexpr int kSearchRuns = 5;
constexpr int kFoldersBeside = 200;
constexpr int kSmallLimit = 1000;
constexpr int kLargeLimit = maker::kMaxHitLimit;
constexpr double kStartAllowance = 0.15;  // seconds beyond the headless load
constexpr double kCrowdedStartRatio = 1.3;
constexpr double kLargeSearchSeconds = 0.5;
constexpr double kLargeToSmallRatio = 40;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "roster_window_bench: %s\n", why.c_str());
  std::exit(2);
}

double Milliseconds(double seconds) { return seconds * 1e3; }

template <class Control>
Control* Child(const QWidget& form, const char* name) {
  auto* control = form.findChild<Control*>(name);
  if (control == nullptr) Fail(std::string("frmMain has no ") + name);
  return control;
}

// frmMain on the game's folder, as the program opens it; a failed load is an error.
class Window {
 public:
  explicit Window(const QString& gameFolder)
      : form_(
            gameFolder, [] { Fail("the window asked to end the program"); },
            [](QWidget*, const QString&) -> QString { Fail("the game did not load"); }) {}

  // Shows the window and handles its events until the status reads READY.
  void StartToReady() {
    form_.show();
    while (!Ready()) QCoreApplication::processEvents();
  }

  // One press of Command2 with every box empty; returns once READY shows
  // again and every hit is a row of lstFound.
  void SearchEveryone(int limit) {
    for (const char* box : {"txtSearchFN", "txtSearchSN", "txtSearchCN", "txtSearchClub"}) {
      Child<QLineEdit>(form_, box)->clear();
    }
    Child<QLineEdit>(form_, "txtMaxHits")->setText(QString::number(limit));
    Child<QPushButton>(form_, "Command2")->click();
    const QAbstractItemModel* rows = Child<QAbstractItemView>(form_, "lstFound")->model();
    while (!Ready() || rows->rowCount() != limit) QCoreApplication::processEvents();
    if (form_.Logic().FoundCount() != limit) Fail("the search found too few players");
  }

 private:
  bool Ready() const { return form_.Logic().Loaded() && Child<QLabel>(form_, "lblStatus")->text() == "READY"; }

  makerqt::FrmMain form_;
};

double HeadlessLoad(const std::string& gameFolder) {
  std::vector<double> times;
  for (int run = 0; run < kLoadRuns; ++run) {
    NullWindow window;
    times.push_back(SecondsFor([&] {
      maker::Maker m(window, filekit::DiskFileSystem());
      if (m.LoadDatabase(gameFolder).result != maker::CommandResult::Done) Fail("the game did not load");
    }));
  }
  return Median(times);
}

// One start in a fresh process, so that nothing of an earlier window is warm.
double StartInChild(const QString& gameFolder) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {"--start", gameFolder});
  if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    Fail("a start of the window failed");
  }
  bool number = false;
  const double seconds = child.readAllStandardOutput().trimmed().toDouble(&number);
  if (!number) Fail("a start of the window gave no time");
  return seconds;
}

// Empty folders beside the game's folder, in its parent, for as long as it lives.
class FoldersBeside {
 public:
  explicit FoldersBeside(const QString& gameFolder) : parent_(QFileInfo(gameFolder).absolutePath()) {
    for (int i = 0; i < kFoldersBeside; ++i) {
      if (!parent_.mkdir(Name(i))) Fail("cannot make a folder beside the game's folder");
    }
  }
  ~FoldersBeside() {
    for (int i = 0; i < kFoldersBeside; ++i) parent_.rmdir(Name(i));
  }
  FoldersBeside(const FoldersBeside&) = delete;
  FoldersBeside& operator=(const FoldersBeside&) = delete;

 private:
  static QString Name(int i) { return QString("beside-%1").arg(i, 3, 10, QChar('0')); }
  QDir parent_;
};

void MeasureStart(Report& report, const QString& gameFolder, double headlessLoad) {
  std::vector<double> plain, crowded;
  // Taken in turns, so that a change in the machine's load touches both alike.
  for (int run = 0; run < kStartRuns; ++run) {
    plain.push_back(StartInChild(gameFolder));
    FoldersBeside beside(gameFolder);
    crowded.push_back(StartInChild(gameFolder));
  }
  const double plainTime = Median(plain), crowdedTime = Median(crowded);
  report.Figure("load: headless, again in this process", Text("%.1f ms", Milliseconds(headlessLoad)));
  report.Checked("start: window built to READY", Text("%.1f ms", Milliseconds(plainTime)),
                 Text("load + %.1f ms", Milliseconds(plainTime - headlessLoad)), "<= load + 150 ms",
                 plainTime <= headlessLoad + kStartAllowance);
  report.Checked(Text("start: %d empty folders beside the game's", kFoldersBeside),
                 Text("%.1f ms", Milliseconds(crowdedTime)), Text("%.2f x start", crowdedTime / plainTime),
                 "<= 1.3 x start", crowdedTime <= kCrowdedStartRatio * plainTime);
}

void MeasureSearch(Report& report, const QString& gameFolder) {
  Window window(gameFolder);
  window.StartToReady();
  std::vector<double> small, large;
  for (int run = 0; run < kSearchRuns; ++run) {
    small.push_back(SecondsFor([&] { window.SearchEveryone(kSmallLimit); }));
    large.push_back(SecondsFor([&] { window.SearchEveryone(kLargeLimit); }));
  }
  const double smallTime = Median(small), largeTime = Median(large);
  report.Figure(Text("search: all boxes empty, limit %d", kSmallLimit), Text("%.1f ms", Milliseconds(smallTime)),
                Text("%.1f us/hit", smallTime * 1e6 / kSmallLimit));
  report.Checked(Text("search: all boxes empty, limit %d", kLargeLimit), Text("%.1f ms", Milliseconds(largeTime)),
                 Text("%.1f us/hit", largeTime * 1e6 / kLargeLimit), "<= 500 ms", largeTime <= kLargeSearchSeconds);
  report.Checked(Text("  limit %d against limit %d", kLargeLimit, kSmallLimit), Text("%.1f x", largeTime / smallTime),
                 Text("hits %.1f x", double(kLargeLimit) / kSmallLimit), "<= 40 x",
                 largeTime <= kLargeToSmallRatio * smallTime);
}

int StartOnce(const QString& gameFolder) {
  double seconds = 0;
  {
    std::optional<Window> window;
    seconds = SecondsFor([&] {
      window.emplace(gameFolder);
      window->StartToReady();
    });
  }
  std::printf("%.6f\n", seconds);
  return 0;
}

int Run(const QString& gameFolder) {
  Report report;
  report.Heading(Text("Rosterwright's window, platform \"%s\": click or start to READY, every row in lstFound",
                      qPrintable(QGuiApplication::platformName())));
  MeasureStart(report, gameFolder, HeadlessLoad(gameFolder.toStdString()));
  MeasureSearch(report, gameFolder);
  return report.AllMet() ? 0 : 1;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool startOnly = argc == 3 && std::string(argv[1]) == "--start";
  if (argc != 2 && !startOnly) {
    std::fprintf(stderr, "usage: roster_window_bench GAME_FOLDER\n");
    return 64;
  }
  QApplication application(argc, argv);
  const QString gameFolder = QString::fromLocal8Bit(argv[argc - 1]);
  return startOnly ? bench::StartOnce(gameFolder) : bench::Run(gameFolder);
}
