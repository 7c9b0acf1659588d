#pragma once
// The found list that lstFound shows: its rows, each with the player it stands
// for, held as one value so that rows and staff indexes cannot drift apart.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "maker/squad_rows.h"

namespace maker {

class FoundList {
 public:
  // Empties the list and sets its room: 51 for a squad, the hit limit + 1 for
  // a search. No row beyond the room is ever added.
  void Reset(std::size_t room);
  // Adds a row and answers it; nothing (and nothing added) when the list has
  // no room left.
  const FoundRow* Add(FoundRow row);

  const std::vector<FoundRow>& Rows() const { return rows_; }
  std::size_t Room() const { return room_; }
  // The row the window's row number names, or nothing for a row the list lacks.
  const FoundRow* At(std::optional<std::int32_t> row) const;

 private:
  std::vector<FoundRow> rows_;
  std::size_t room_ = 0;
};

}  // namespace maker
