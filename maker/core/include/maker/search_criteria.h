#pragma once
// The player search's four criteria, as the boxes of the search hold them
// (Windows-1252): each exact and case-sensitive, each met by every player
// when it is empty.

#include <string>

namespace maker {

struct SearchCriteria {
  std::string FirstName;
  std::string SecondName;
  std::string CommonName;
  std::string Club;

  bool operator==(const SearchCriteria&) const = default;
};

}  // namespace maker
