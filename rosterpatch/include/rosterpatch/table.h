#pragma once
// Rows printed under a header line: columns lined up for people to read, or
// separated by tabs for scripts.

#include <ostream>
#include <string>
#include <vector>

namespace rosterpatch {

struct Column {
  std::string heading;
  bool number = false;  // lined up to the right
};

// Cells are UTF-8; a cell's width is its number of characters.
void PrintTable(std::ostream& out, const std::vector<Column>& columns,
                const std::vector<std::vector<std::string>>& rows, bool tabSeparated);

}  // namespace rosterpatch
