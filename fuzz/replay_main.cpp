// Replays inputs through a fuzz target without libFuzzer, so the g++ build runs
// every committed corpus file as an ordinary test. Arguments are files or
// folders (every regular file inside, in name order).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "filekit/native_path.h"
#include "fuzz_target.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsOf(const fs::path& argument) {
  if (!fs::is_directory(argument)) return {argument};
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(argument)) {
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (!fs::exists(argv[i])) {
      std::fprintf(stderr, "%s does not exist\n", argv[i]);
      return 1;
    }
    const auto found = InputsOf(argv[i]);
    inputs.insert(inputs.end(), found.begin(), found.end());
  }
  // An empty or missing corpus must not pass as a green replay.
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 1;
  }
  for (const auto& path : inputs) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
      std::fprintf(stderr, "%s cannot be read\n", filekit::PathText(path).c_str());
      return 1;
    }
    // Named first, so that a crash below points at its input.
    std::fprintf(stderr, "replaying %s (%zu bytes)\n", filekit::PathText(path).c_str(), bytes.size());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
  }
  std::fprintf(stderr, "replayed %zu inputs\n", inputs.size());
  return 0;
}
