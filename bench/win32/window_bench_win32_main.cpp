// roster_win32_window_bench GAME_FOLDER QT_START_MS QT_SEARCH_MS: measures
// Rosterwright's Windows window (under Wine, on an X server) on the game in
// GAME_FOLDER: start to READY, and the player search with every box empty at
// the largest hit limit, each beside the same step of the Qt window measured
// in the same run (its figures in milliseconds). Prints its rows of the
// benchmark table; exits 0 when every target is met, 1 when one is not, 2 on
// an error.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "maker/hit_limit.h"
#include "maker/maker.h"
#include "makerwin32/frm_main.h"
#include "report.h"
#include "stopwatch.h"
#include "win32kit/events.h"
#include "win32kit/text.h"

namespace bench {
namespace {

constexpr int kStartRuns = 7;
constexpr int kSearchRuns = 5;
constexpr int kLimit = maker::kMaxHitLimit;
constexpr double kStartSeconds = 0.5;
constexpr double kSearchSeconds = 1.0;

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "roster_win32_window_bench: %s\n", why.c_str());
  std::exit(2);
}

// frmMain on the game's folder, as the program opens it; a failed load is an error.
class Window {
 public:
  explicit Window(const std::string& gameFolder)
      : form_(
            gameFolder, [] { Fail("the window asked to end the program"); },
            [](HWND, const std::string&) -> std::string { Fail("the game did not load"); }) {}

  // Shows the window and handles its events until the status reads READY.
  void StartToReady() {
    form_.Show();
    while (!Ready()) Wait();
  }

  // One press of Command2 with every box empty; returns once READY shows
  // again and every hit is a row of lstFound.
  void SearchEveryone() {
    for (const char* box : {"txtSearchFN", "txtSearchSN", "txtSearchCN", "txtSearchClub"}) {
      SetWindowTextW(form_.Item(box), L"");
    }
    SetWindowTextW(form_.Item("txtMaxHits"), std::to_wstring(kLimit).c_str());
    SendMessageW(form_.Item("Command2"), BM_CLICK, 0, 0);
    HWND found = form_.Item("lstFound");
    while (!Ready() || SendMessageW(found, LB_GETCOUNT, 0, 0) != kLimit) Wait();
    if (form_.Logic().FoundCount() != kLimit) Fail("the search found too few players");
  }

 private:
  bool Ready() const { return form_.Logic().Loaded() && win32kit::WindowText(form_.Item("lblStatus")) == L"READY"; }
  static void Wait() {
    win32kit::ProcessPendingEvents(nullptr);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }

  makerwin32::FrmMain form_;
};

double Milliseconds(double seconds) { return seconds * 1e3; }

int Run(const std::string& gameFolder, double qtStartMs, double qtSearchMs) {
  Report report;
  report.Heading("Rosterwright's Windows window under Wine: start or click to READY, every row in lstFound");
  std::vector<double> starts;
  for (int run = 0; run < kStartRuns; ++run) {
    std::optional<Window> window;
    starts.push_back(SecondsFor([&] {
      window.emplace(gameFolder);
      window->StartToReady();
    }));
  }
  const double start = Median(starts);
  report.Checked("start: window built to READY", Text("%.1f ms", Milliseconds(start)),
                 Text("%.2f x the Qt window", Milliseconds(start) / qtStartMs), "<= 500 ms", start <= kStartSeconds);

  Window window(gameFolder);
  window.StartToReady();
  std::vector<double> searches;
  for (int run = 0; run < kSearchRuns; ++run) searches.push_back(SecondsFor([&] { window.SearchEveryone(); }));
  const double search = Median(searches);
  report.Checked(Text("search: all boxes empty, limit %d", kLimit), Text("%.1f ms", Milliseconds(search)),
                 Text("%.2f x the Qt window", Milliseconds(search) / qtSearchMs), "<= 1000 ms",
                 search <= kSearchSeconds);
  return report.AllMet() ? 0 : 1;
}

}  // namespace
}  // namespace bench

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fputs("usage: roster_win32_window_bench GAME_FOLDER QT_START_MS QT_SEARCH_MS\n", stderr);
    return 64;
  }
  win32kit::InitializeWindowing();
  return bench::Run(win32kit::Utf8(argv[1]), std::wcstod(argv[2], nullptr), std::wcstod(argv[3], nullptr));
}
