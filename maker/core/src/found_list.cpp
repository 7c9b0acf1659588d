/*
 * Holds the rows of the hits list up to a room that Reset sets. Add refuses rows past that room,
 * and At turns a selected index into a row or null.
 */
#include "maker/found_list.h"

namespace maker {

void FoundList::Reset(std::size_t room) {
  rows_.clear();
  room_ = room;
}

const FoundRow* FoundList::Add(FoundRow row) {
  // A full list drops the row and returns null, so the caller shows nothing for it.
  if (rows_.size() >= room_) return nullptr;
  return &rows_.emplace_back(std::move(row));
}

const FoundRow* FoundList::At(std::optional<std::int32_t> row) const {
  // No selection, a negative index or one past the rows gives null.
  if (!row || *row < 0 || static_cast<std::size_t>(*row) >= rows_.size()) return nullptr;
  return &rows_[static_cast<std::size_t>(*row)];
}

}  // namespace maker
