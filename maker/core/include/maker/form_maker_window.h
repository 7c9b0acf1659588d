#pragma once
// The MakerWindow that the maker's logic calls while a command runs, on the
// drawn frmMain (formkit::Window): status line, mouse pointer, club and found
// rows, the search boxes. Game text crosses here, converted between the
// logic's Windows-1252 bytes and the window's UTF-8.

#include <string>
#include <string_view>

#include "formkit/window.h"
#include "maker/maker_window.h"
#include "maker/search_criteria.h"

namespace maker {

// Game bytes as shown: up to the first NUL, as UTF-8.
std::string ShownGameText(std::string_view bytes);
// What a box holds (UTF-8), as Windows-1252 bytes for the logic.
std::string GameBytes(std::string_view text);

class FormMakerWindow final : public MakerWindow {
 public:
  explicit FormMakerWindow(formkit::Window& window) : window_(window) {}

  void ShowFolder(const std::string& folder) override;
  void SetBusyPointer(bool busy) override { window_.SetBusyPointer(busy); }
  void SetStatusColour(StatusColour colour) override;
  void SetStatusText(std::string_view text) override { window_.SetText("lblStatus", text); }
  void ProcessEvents() override { window_.ProcessEvents(); }
  void ClearClubRows() override { window_.ClearRows("lstTeams"); }
  void AddClubRow(std::string_view text) override { window_.AddRow("lstTeams", ShownGameText(text)); }
  void ClearFoundRows() override { window_.ClearRows("lstFound"); }
  void AddFoundRow(std::string_view text) override { window_.AddRow("lstFound", ShownGameText(text)); }
  SearchCriteria ReadSearchCriteria() override;

 private:
  formkit::Window& window_;
};

}  // namespace maker
