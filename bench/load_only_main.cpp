// Loads the game in the folder named on the command line, as Rosterwright does
// at start-up, and prints the peak resident memory of this process in bytes.

#include <cstdio>

#include "filekit/disk_file_system.h"
#include "maker/maker.h"
#include "null_window.h"
#include "peak_memory.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_load_only GAME_FOLDER\n");
    return 64;
  }
  bench::NullWindow window;
  maker::Maker maker(window, filekit::DiskFileSystem());
  if (maker.LoadDatabase(argv[1]).result != maker::CommandResult::Done) return 1;
  const auto peak = bench::OwnPeakResidentBytes();
  if (!peak) return 1;
  std::printf("%lld\n", static_cast<long long>(*peak));
  return 0;
}
