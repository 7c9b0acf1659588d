/*
 * Packs names end to end in one buffer, recording each name's end offset; an empty entry repeats
 * the current end.
 */
#include "maker/name_table.h"

namespace maker {

void NameTable::Append(std::span<const gamedata::Byte> name) {
  text_.append(name.begin(), name.end());
  offsets_.push_back(text_.size());
}

void NameTable::AppendEmpty(std::int32_t count) {
  if (count > 0) offsets_.insert(offsets_.end(), static_cast<std::size_t>(count), text_.size());
}

}  // namespace maker
