#pragma once
// A window that shows nothing: the maker's logic runs headless, and only the
// search criteria are kept.

#include <string_view>

#include "maker/maker_window.h"

namespace bench {

class NullWindow final : public maker::MakerWindow {
 public:
  maker::SearchCriteria criteria;

  void ShowFolder(const std::string&) override {}
  void SetBusyPointer(bool) override {}
  void SetStatusColour(maker::StatusColour) override {}
  void SetStatusText(std::string_view) override {}
  void ProcessEvents() override {}
  void ClearClubRows() override {}
  void AddClubRow(std::string_view) override {}
  void ClearFoundRows() override {}
  void AddFoundRow(std::string_view) override {}
  maker::SearchCriteria ReadSearchCriteria() override { return criteria; }
};

}  // namespace bench
