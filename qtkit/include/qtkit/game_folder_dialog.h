#pragma once
// The dialog in which the user points at the game's folder (the one that holds
// data/) when a program does not lie in it, as when it was installed.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qtkit {

// Asks for the game's folder, starting at `current`; an empty answer means
// the user cancelled.
using GameFolderChooser = std::function<QString(QWidget* parent, const QString& current)>;

// The folder dialog that a user sees.
QString AskForGameFolder(QWidget* parent, const QString& current);

// For tests: answers the dialogs from `answers` in turn (cancels once they are
// used up) and records the folder that each dialog started at.
struct FolderDialogScript {
  QStringList answers;
  QStringList asked;

  GameFolderChooser Chooser();
};

}  // namespace qtkit
