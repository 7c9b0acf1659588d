// Rosterwright: makes patch files from the game beside the program. It takes
// no command line; the game's folder is its own, or else the one that the user
// chooses (as when it is installed).

#include <QApplication>

#include "makerqt/frm_main.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Its desktop entry's name, so that a desktop shows the entry's icon and name for its window.
  QGuiApplication::setDesktopFileName(QStringLiteral(ROSTER_DESKTOP_ID));
  // Queued, so that the program also ends when asked to before its event loop runs.
  makerqt::FrmMain form(QCoreApplication::applicationDirPath(),
                        [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
  form.show();
  return QApplication::exec();
}
