/*
 * Prints rows under headings, either as a table aligned with spaces or as tab-separated lines.
 * PrintTable first finds each column's width as its longest cell or heading, counted in UTF-8
 * characters rather than bytes, and then Line lays out the heading line and every row with those
 * widths.
 */
#include "rosterpatch/table.h"

#include <algorithm>
#include <string_view>

namespace rosterpatch {
namespace {

// Counting lead bytes gives the number of characters: "é" is two bytes but counts as one, so it
// pads like a single letter.
std::size_t Characters(std::string_view utf8) {
  // Every byte but a continuation byte (10xxxxxx) starts a character.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Line(const std::vector<Column>& columns, const std::vector<std::string>& cells,
                 const std::vector<std::size_t>& widths, bool tabSeparated) {
  std::string line;
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (c > 0) line += tabSeparated ? "\t" : "  ";
    // A cell's padding is the column width minus its character count, and none when tab-separated.
    // A number column puts it on the left, so the cell is right-aligned. Any other column puts it
    // on the right, except for the last cell, so lines carry no trailing blanks.
    const std::string padding(tabSeparated ? 0 : widths[c] - Characters(cells[c]), ' ');
    if (columns[c].number) line += padding;
    line += cells[c];
    if (!columns[c].number && c + 1 < cells.size()) line += padding;
  }
  return line + "\n";
}

}  // namespace

void PrintTable(std::ostream& out, const std::vector<Column>& columns,
                const std::vector<std::vector<std::string>>& rows, bool tabSeparated) {
  std::vector<std::string> headings;
  std::vector<std::size_t> widths;
  for (const auto& column : columns) {
    headings.push_back(column.heading);
    widths.push_back(Characters(column.heading));
  }
  for (const auto& row : rows) {
    // A row with fewer cells than there are columns leaves the remaining widths as they are; each
    // row is indexed by its own size.
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Characters(row[c]));
  }
  std::string text = Line(columns, headings, widths, tabSeparated);
  for (const auto& row : rows) text += Line(columns, row, widths, tabSeparated);
  out << text;
}

}  // namespace rosterpatch
