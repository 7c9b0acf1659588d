// Draws a window program's icon as a PNG for its menu entry, at build time; not
// installed. Usage: draw_icon rosterwright|rosterstamp SIZE PICTURE.png

#include <QGuiApplication>
#include <QPixmap>
#include <charconv>
#include <iostream>
#include <string_view>

#include "applierqt/rosterstamp_icon.h"
#include "makerqt/rosterwright_icon.h"

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  const std::string_view usage = "usage: draw_icon rosterwright|rosterstamp SIZE PICTURE.png\n";
  if (argc != 4) {
    std::cerr << usage;
    // 64 is the usage-error exit status of the sysexits convention.
    return 64;
  }
  const std::string_view program = argv[1];
  const std::string_view sizeText = argv[2];
  int size = 0;
  // from_chars reads SIZE as a decimal int, and end must reach the text's end, so "64px" is
  // refused. The size must also be a positive multiple of 32: 64 passes, 48 fails.
  const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
  const bool wholeSize = error == std::errc() && end == sizeText.data() + sizeText.size() && size > 0 &&
                         size % qtkit::kWindowIconSize == 0;
  if ((program != "rosterwright" && program != "rosterstamp") || !wholeSize) {
    std::cerr << usage << "SIZE is a multiple of " << qtkit::kWindowIconSize << "\n";
    return 64;
  }
  // The check above leaves rosterstamp as the only other name.
  const qtkit::IconDesign& design =
      program == "rosterwright" ? makerqt::kRosterwrightIcon : applierqt::kRosterstampIcon;
  // The path is read in the local 8-bit encoding in which the command line arrived; a failed save
  // exits with status 1.
  if (!qtkit::DrawIconPixmap(design, size).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::cerr << "draw_icon: could not write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
