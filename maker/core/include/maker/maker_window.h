#pragma once
// What the maker's logic asks of its window. FormMakerWindow implements it on
// the drawn frmMain; tests give a recording fake. The logic calls nothing else of the window.
//
// Texts: game text (club rows, found rows, search criteria) is Windows-1252
// bytes, converted at the window's edge; status texts and paths are UTF-8.
// It shows no message: each command answers with its own (maker.h).

#include <string>
#include <string_view>

#include "maker/search_criteria.h"

namespace maker {

enum class StatusColour { Red, Blue };  // RGB 255,0,0 while working; RGB 0,0,255 when done

class MakerWindow {
 public:
  virtual ~MakerWindow() = default;

  // Dir1 and File1 show this folder.
  virtual void ShowFolder(const std::string& folder) = 0;
  virtual void SetBusyPointer(bool busy) = 0;
  virtual void SetStatusColour(StatusColour colour) = 0;
  virtual void SetStatusText(std::string_view text) = 0;
  // Handles pending window events; any command that arrives meanwhile is
  // refused by the logic (CommandResult::Refused) until the running one ends.
  virtual void ProcessEvents() = 0;
  virtual void ClearClubRows() = 0;
  virtual void AddClubRow(std::string_view text) = 0;
  virtual void ClearFoundRows() = 0;
  virtual void AddFoundRow(std::string_view text) = 0;
  // The criterion boxes as they read now; the search reads them again after
  // each pause for events, so an edit made during a search takes effect.
  virtual SearchCriteria ReadSearchCriteria() = 0;
};

}  // namespace maker
