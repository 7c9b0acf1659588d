#pragma once
// A window drawn with the Windows API from its formkit description: each
// control of its kind at its place, in the description's tab order, its menu
// bar above them (the client area keeps its size), and its
// notifications (WM_COMMAND, WM_NOTIFY) handed to the logic's formkit::Events.
// It is the formkit::Window that the logic acts on. A dialog is such a window
// too: a popup owned by the window that opens it, which is disabled until the
// dialog's own message loop ends with its closing; Escape closes it.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formkit/event_table.h"
#include "formkit/form.h"
#include "formkit/window.h"
#include "win32kit/events.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/folder_tree.h"
#include "win32kit/main_window.h"
#include "win32kit/paced_list.h"

namespace win32kit {

class FormWindow : private MainWindow, public formkit::Window {
 public:
  // `endProgram` ends the program; `chooseFolder` asks the user for a folder.
  FormWindow(const formkit::Form& form, std::function<void()> endProgram, FolderChooser chooseFolder);
  ~FormWindow() override;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // From now on the controls' events go to `events`, the window's Load first.
  void Start(formkit::Events& events);
  // Shows the window, maximised when the form says so; its Shown follows.
  void Show();
  using MainWindow::Handle;
  // The control by its name in the description; null for none, or once the window is gone.
  HWND Item(std::string_view name) const;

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

 private:
  // A dialog over `owner`, its client area placed from the owner's.
  FormWindow(const formkit::Form& form, std::function<void()> endProgram, FolderChooser chooseFolder, HWND owner);

  // What the window keeps of one control of the description.
  struct Held {
    HWND handle = nullptr;
    std::unique_ptr<PacedList> rows;      // a list box
    std::unique_ptr<FolderTree> folders;  // a folder tree
    std::string folder;                   // the folder a file list shows
    std::string text;                     // a text box's text, kept as it changes: a search reads it after every hit
    std::optional<COLORREF> colour;       // a label's text colour, once set
  };

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnCommand(std::size_t index, WORD code);
  void AddMenuBar();
  // The control's index in the description, or none.
  std::optional<std::size_t> Index(std::string_view name) const;
  Held* Find(std::string_view name);
  void Raise(std::string_view control, formkit::Event event);

  const formkit::Form& form_;
  std::vector<Held> items_;  // by the description's order
  HFONT font_ = nullptr;
  HACCEL accelerators_ = nullptr;  // the menu's shortcuts
  std::function<void()> endProgram_;
  FolderChooser chooseFolder_;
  formkit::Events* events_ = nullptr;
  EventPauses pauses_;  // ProcessEvents: a search pauses after every hit
  bool activated_ = false;
  bool busyPointer_ = false;
  bool dialog_ = false;        // opened by ShowDialog
  bool dialogClosed_ = false;  // CloseDialog was called: its loop ends
};

// For tests: while it lives, every dialog that ShowDialog opens is handed to
// `onShown` once it is on the screen, inside the dialog's own loop, as a
// user's actions would reach it then. A dialog that `onShown` leaves open is
// closed for it, and counted in `leftOpen`, so that a failed test never hangs.
class DialogRecorder {
 public:
  DialogRecorder();
  ~DialogRecorder();
  DialogRecorder(const DialogRecorder&) = delete;
  DialogRecorder& operator=(const DialogRecorder&) = delete;

  std::function<void(FormWindow& dialog)> onShown;
  int shown = 0;
  int leftOpen = 0;

 private:
  friend class FormWindow;
  DialogRecorder* outer_;
};

}  // namespace win32kit
