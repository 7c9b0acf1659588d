/*
 * Finds the real disk's spelling of a path by walking it one part at a time. Where a part is
 * missing as spelled, it takes the first entry of the folder found so far whose name matches
 * ignoring ASCII case. A part with no match keeps its spelling, and so do the parts after it, so
 * paths of files not yet made pass through unchanged. Found looks at the disk through
 * std::filesystem, not through the wrapped file system, and every forwarding method resolves its
 * paths with it before passing them on.
 */
#include "testsupport/case_folding_file_system.h"

#include <algorithm>
#include <filesystem>

#include "filekit/native_path.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  // Only A to Z are folded; every other byte, including those of UTF-8 letters, must match
  // exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string CaseFoldingFileSystem::Found(const std::string& path) {
  fs::path found;
  for (const auto& part : filekit::NativePath(path)) {
    fs::path next = found / part;
    // For a relative path, the first part is looked up in the current folder.
    const fs::path folder = found.empty() ? fs::path(".") : found;
    std::error_code error;
    // An exact spelling wins and no search is made. Errors go into `error` rather than being
    // thrown, so an unreadable folder leaves the part as spelled.
    if (!fs::exists(next, error) && fs::is_directory(folder, error)) {
      for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (EqualIgnoringCase(filekit::PathText(entry.path().filename()), filekit::PathText(part))) {
          next = found / entry.path().filename();
          break;
        }
      }
    }
    found = std::move(next);
  }
  return filekit::PathText(found);
}

}  // namespace testsupport
