/*
 * Converts between the game's CP1252 bytes and the window's UTF-8 text, and drives the main form's
 * folder views, status colour and search boxes by control name.
 */
#include "maker/form_maker_window.h"

#include "gamedata/text1252.h"

namespace maker {

// Drops everything from the first NUL on before converting, so padded game fields show no trailing
// bytes.
std::string ShownGameText(std::string_view bytes) { return gamedata::Cp1252ToUtf8(bytes.substr(0, bytes.find('\0'))); }

std::string GameBytes(std::string_view text) { return gamedata::Utf8ToCp1252(text); }

void FormMakerWindow::ShowFolder(const std::string& folder) {
  // Dir1 and File1 are pointed at the same folder, so the file list shows the patch files of the
  // folder the tree shows.
  window_.ShowFolder("Dir1", folder);
  window_.ShowFolder("File1", folder);
}

void FormMakerWindow::SetStatusColour(StatusColour colour) {
  // Any colour but Red gives blue.
  window_.SetTextColour("lblStatus",
                        colour == StatusColour::Red ? formkit::Colour{255, 0, 0} : formkit::Colour{0, 0, 255});
}

SearchCriteria FormMakerWindow::ReadSearchCriteria() {
  // The fields come in this order: first name, second name, common name, club. Each is converted
  // to game bytes so it compares with the database's text.
  return {GameBytes(window_.Text("txtSearchFN")), GameBytes(window_.Text("txtSearchSN")),
          GameBytes(window_.Text("txtSearchCN")), GameBytes(window_.Text("txtSearchClub"))};
}

}  // namespace maker
