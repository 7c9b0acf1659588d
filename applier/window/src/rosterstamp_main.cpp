// Rosterstamp: applies a patch file of its own folder to the game's files.
// It takes no command line; its folder is the game's folder.

#include <QApplication>

#include "applierwindow/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  applierwindow::Form1 form(QCoreApplication::applicationDirPath(), [] { QCoreApplication::exit(0); });
  form.show();
  return QApplication::exec();
}
