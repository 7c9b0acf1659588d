#pragma once
// frmMain driven as a user would, on small made-up game folders, with its
// message boxes recorded instead of shown: what the Qt window tests share.

#include <QColor>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <string_view>

#include "makerqt/frm_main.h"
#include "qtkit/game_folder_dialog.h"
#include "qtkit/message_box.h"
#include "testsupport/test_support.h"

namespace makerqttest {

// The clubs of the made-up game, in the order lstTeams lists them.
inline const QStringList kClubRows{"Northam Rovers", "Eastwick Town", "Wéstby United", "Southgate Town",
                                   "Norbury Athletic"};

// A folder with the game in it (or not), and the folder's patch files.
class GameFolder {
 public:
  explicit GameFolder(bool withGame = true);
  const std::string& Path() const { return temp_.Path(); }
  QString QPath() const { return QString::fromStdString(temp_.Path()); }
  std::string File(std::string_view name) const { return temp_.File(name); }

 private:
  testsupport::TempFolder temp_;
};

// frmMain shown on a program folder and activated (so the game is loaded);
// its boxes are recorded, its ending and its folder dialogs counted.
class OpenWindow {
 public:
  explicit OpenWindow(const QString& programFolder, QStringList folderAnswers = {});

  void Show();

  template <class Control>
  Control* Get(const char* name) const {
    auto* control = form.findChild<Control*>(name);
    if (control == nullptr) qFatal("no control %s", name);
    return control;
  }
  QListWidget* List(const char* name) const { return Get<QListWidget>(name); }
  QString Text(const char* name) const;
  QStringList Rows(const char* list) const;
  int Selected(const char* list) const;

  void Click(const char* name) const;
  void ClickRow(const char* list, int row) const;
  void Type(const char* box, const QString& text) const;
  QColor StatusColour() const;

  qtkit::MessageBoxRecorder boxes;
  qtkit::FolderDialogScript dialogs;
  int ends = 0;
  makerqt::FrmMain form;
};

}  // namespace makerqttest
