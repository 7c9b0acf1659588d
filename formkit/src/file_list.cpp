/*
 * Filters one folder's file names by a wildcard pattern and sorts what is left. Only ASCII A to Z
 * fold to lower case, so the match and the order do not depend on the system or its locale.
 */
#include "formkit/file_list.h"

#include <algorithm>

namespace formkit {
namespace {

// Other bytes, UTF-8 ones included, compare as they are.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool FoldedBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

}  // namespace

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // An empty pattern matches only an empty name, so the pattern must use up the whole name. That
  // is why "patch.rsp.bak" fails "*.rsp".
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    // '*' tries every split of the name, from zero up to all the remaining characters. For
    // "a.b.rsp" against "*.rsp", skips 0 to 2 fail and skip 3 leaves ".rsp", which matches.
    for (std::size_t skip = 0; skip <= name.size(); ++skip) {
      if (MatchesPattern(name.substr(skip), pattern.substr(1))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  if (pattern.front() != '?' && Folded(pattern.front()) != Folded(name.front())) return false;
  return MatchesPattern(name.substr(1), pattern.substr(1));
}

std::vector<std::string> ListedFiles(filekit::FileSystem& files, const std::string& folder, std::string_view pattern) {
  auto names = files.ListFiles(folder);
  if (!names) return {};
  std::vector<std::string> listed;
  for (std::string& name : *names) {
    if (MatchesPattern(name, pattern)) listed.push_back(std::move(name));
  }
  // The folded order comes first. Names that tie once folded fall back to byte order, so "B.rsp"
  // comes before "b.rsp" and the order is total.
  std::sort(listed.begin(), listed.end(), [](const std::string& a, const std::string& b) {
    if (FoldedBefore(a, b)) return true;
    if (FoldedBefore(b, a)) return false;
    return a < b;
  });
  return listed;
}

}  // namespace formkit
