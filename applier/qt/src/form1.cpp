#include "applierqt/form1.h"

#include <QDir>

#include "applier/form1_form.h"
#include "applierqt/rosterstamp_icon.h"
#include "filekit/disk_file_system.h"
#include "qtkit/file_names.h"
#include "qtkit/window_icon.h"

namespace applierqt {

Form1::Form1(const QString& programFolder, std::function<void()> endProgram, qtkit::GameFolderChooser chooseGameFolder,
             QWidget* parent)
    : FormWidget(applier::Form1Form(), std::move(endProgram), std::move(chooseGameFolder), parent),
      // Asked for, the game's folder is looked for from home, not from the
      // program's folder, which may be /usr/bin.
      events_(filekit::DiskFileSystem(), qtkit::FileSystemName(programFolder),
              qtkit::FileSystemName(QDir::homePath())) {
  setWindowIcon(qtkit::DrawWindowIcon(kRosterstampIcon));
  Start(events_.Events());
}

}  // namespace applierqt
