#pragma once
// Rows printed under a header line: columns lined up for people to read, or
// separated by tabs for scripts.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "consolekit/declared_option.h"

namespace rosterpatch {

struct Column {
  std::string heading;
  bool number = false;  // lined up to the right
};

// Cells are UTF-8; a cell's width is its number of characters.
void PrintTable(std::ostream& out, const std::vector<Column>& columns,
                const std::vector<std::vector<std::string>>& rows, bool tabSeparated);

// --tsv, into the command's `tsv`.
template <class Options>
consolekit::DeclaredOption<Options> TsvOption(
    std::string_view help = "prints tab-separated rows under a header line, for scripts") {
  return consolekit::Flag("--tsv", help, &Options::tsv);
}

}  // namespace rosterpatch
