#include "makerqt/frm_main.h"

#include <QDir>

#include "filekit/disk_file_system.h"
#include "maker/frm_main_form.h"
#include "makerqt/rosterwright_icon.h"
#include "qtkit/file_names.h"
#include "qtkit/window_icon.h"

namespace makerqt {

FrmMain::FrmMain(const QString& programFolder, std::function<void()> endProgram,
                 qtkit::GameFolderChooser chooseGameFolder, QWidget* parent)
    : FormWidget(maker::FrmMainForm(), std::move(endProgram), std::move(chooseGameFolder), parent),
      // The first question for the game's folder starts at home, not in the
      // program's folder, which may be a system folder.
      events_(*this, filekit::DiskFileSystem(), qtkit::FileSystemName(programFolder),
              qtkit::FileSystemName(QDir::homePath())) {
  setWindowIcon(qtkit::DrawWindowIcon(kRosterwrightIcon));
  Start(events_.Events());
}

}  // namespace makerqt
