// Rosterstamp: applies a patch file of the game's folder to the game's files.
// It takes no command line; the game's folder is its own, or else the one that
// the user chooses (as when it is installed).

#include <QApplication>

#include "applierqt/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Its desktop entry's name, so that a desktop shows the entry's icon and name for its window.
  QGuiApplication::setDesktopFileName(QStringLiteral(ROSTER_DESKTOP_ID));
  applierqt::Form1 form(QCoreApplication::applicationDirPath(), [] { QCoreApplication::exit(0); });
  form.show();
  return QApplication::exec();
}
