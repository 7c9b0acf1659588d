#pragma once
// A name file as the maker holds it: every name in one byte buffer, found by
// offset, so tens of thousands of names cost a few allocations, not one each.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/bytes.h"

namespace maker {

class NameTable {
 public:
  // Number of entries: the table bound plus one.
  std::int32_t Size() const { return static_cast<std::int32_t>(offsets_.size() - 1); }

  // The Windows-1252 name of entry `index`; empty for an entry that was not
  // loaded and for an index outside the table.
  std::string_view operator[](std::int32_t index) const {
    if (index < 0 || index >= Size()) return {};
    const auto i = static_cast<std::size_t>(index);
    return std::string_view(text_).substr(offsets_[i], offsets_[i + 1] - offsets_[i]);
  }

  // Building, entry after entry from 0.
  void Append(std::span<const gamedata::Byte> name);
  void AppendEmpty(std::int32_t count);

 private:
  std::string text_;
  std::vector<std::size_t> offsets_{0};  // entry i is text_[offsets_[i], offsets_[i + 1])
};

}  // namespace maker
