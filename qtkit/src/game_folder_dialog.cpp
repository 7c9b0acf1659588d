/*
 * Asks for a game folder with a directory dialog, or, through FolderDialogScript, records each
 * starting folder asked for and answers from a queue.
 */
#include "qtkit/game_folder_dialog.h"

#include <QFileDialog>

namespace qtkit {

QString AskForGameFolder(QWidget* parent, const QString& current) {
  return QFileDialog::getExistingDirectory(parent, "Choose the game's folder (the one that holds data)", current);
}

GameFolderChooser FolderDialogScript::Chooser() {
  return [this](QWidget*, const QString& current) {
    asked.append(current);
    // Once the queued answers run out, every later ask answers an empty string.
    return answers.isEmpty() ? QString() : answers.takeFirst();
  };
}

}  // namespace qtkit
