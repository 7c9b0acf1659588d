#pragma once
// A window drawn with Qt widgets from its formkit description: each control
// of its kind at its place (a control in a frame is the frame's child), in
// the description's tab order, its menu bar above them, and every event of the controls handed to the
// logic's formkit::Events. It is the formkit::Window that the logic acts on.
// A dialog is such a window too, owned by the one that opens it, window modal,
// with a local event loop that runs until the dialog's logic closes it.

#include <QString>
#include <QWidget>

class QEventLoop;
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "formkit/event_table.h"
#include "formkit/form.h"
#include "formkit/window.h"
#include "qtkit/form_menu_bar.h"
#include "qtkit/game_folder_dialog.h"

namespace qtkit {

class FormWidget : public QWidget, public formkit::Window {
  Q_OBJECT

 public:
  // `endProgram` ends the program; `chooseFolder` asks the user for a folder.
  FormWidget(const formkit::Form& form, std::function<void()> endProgram, GameFolderChooser chooseFolder,
             QWidget* parent = nullptr);
  ~FormWidget() override;

  // From now on the controls' events go to `events`, the window's Load first.
  void Start(formkit::Events& events);

  // The control by its name in the description; null for none.
  QWidget* Control(std::string_view name) const;

  std::string Text(std::string_view control) override;
  bool Checked(std::string_view control) override;
  std::optional<std::int32_t> SelectedRow(std::string_view control) override;
  std::string RowText(std::string_view control, std::int32_t row) override;
  std::string Folder(std::string_view control) override;
  void SetText(std::string_view control, std::string_view text) override;
  void SetEnabled(std::string_view control, bool enabled) override;
  void SetTextColour(std::string_view control, formkit::Colour colour) override;
  void ClearRows(std::string_view control) override;
  void AddRow(std::string_view control, std::string_view text) override;
  void ShowAddedRows(std::string_view control) override;
  void PickRow(std::string_view control, std::int32_t row) override;
  void ShowFolder(std::string_view control, const std::string& folder) override;
  void SetBusyPointer(bool busy) override;
  void ProcessEvents() override;
  void ShowMessage(const gamedata::Message& message) override;
  bool AskRetryOrCancel(const gamedata::Message& question) override;
  bool AskYesNo(const gamedata::Message& question) override;
  std::string ChooseFolder(const std::string& from) override;
  void ShowDialog(const formkit::Form& form, formkit::Events& events) override;
  void CloseDialog() override;
  void EndProgram() override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape closes a dialog, as its close box does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceWindow();
  void MakeControls();
  void MakeMenuBar();
  // What a screen reader says of each control.
  void NameControls();
  void ConnectEvents(const formkit::Control& control, QWidget* widget);
  void Raise(std::string_view control, formkit::Event event);

  const formkit::Form& form_;
  std::map<std::string, QWidget*, std::less<>> controls_;
  MenuActions menuItems_;
  QMenuBar* menuBar_ = nullptr;
  // Where the controls sit: the window itself, or the area below its menu bar.
  QWidget* client_ = this;
  std::function<void()> endProgram_;
  GameFolderChooser chooseFolder_;
  formkit::Events* events_ = nullptr;
  bool shown_ = false;
  bool ended_ = false;  // EndProgram was called: a close goes through
  // A dialog: the loop that ShowDialog runs until CloseDialog; null for a program's window.
  QEventLoop* dialogLoop_ = nullptr;
  bool dialogClosed_ = false;  // CloseDialog was called: a close goes through
  bool busyPointer_ = false;
};

}  // namespace qtkit
