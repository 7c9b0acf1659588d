/*
 * Turns a form description into a live window: it makes the window and its controls, turns menu
 * and control notifications into named events for the logic, and answers the logic's calls by
 * control name. items_ runs parallel to form.controls, holding each control's handle and,
 * depending on its kind, a paced list, a folder tree, the last text, a chosen folder or a text
 * colour. Start hands over the event handler and raises Load; Show then shows the window, and
 * Shown follows once it is on screen. A dialog is this same class with an owner: ShowDialog
 * disables the owner and runs a loop until CloseDialog sets dialogClosed_.
 */
#include "win32kit/form_window.h"

#include "filekit/disk_file_system.h"
#include "formkit/file_list.h"
#include "win32kit/file_list.h"
#include "win32kit/form_menu.h"
#include "win32kit/layout.h"
#include "win32kit/list_box.h"
#include "win32kit/message_box.h"
#include "win32kit/text.h"

namespace win32kit {
namespace {

using formkit::ControlKind;
using formkit::Event;

constexpr int kFirstId = 1001;           // control i of the description has the id kFirstId + i
constexpr int kFirstMenuId = 2001;       // and menu item i the id kFirstMenuId + i
constexpr UINT kActivated = WM_APP + 1;  // an activation, handled once the activation itself is over
constexpr UINT kShown = WM_APP + 2;      // likewise, once the window is on the screen
// A fixed window has no maximise and no minimise button and no sizing border:
// nothing in it follows a size.
constexpr DWORD kSizableStyle = WS_OVERLAPPEDWINDOW, kFixedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The innermost living DialogRecorder; each remembers the one it replaced, so nested recorders
// restore the outer one in turn.
DialogRecorder* activeDialogRecorder = nullptr;

}  // namespace

DialogRecorder::DialogRecorder() : outer_(activeDialogRecorder) { activeDialogRecorder = this; }

DialogRecorder::~DialogRecorder() { activeDialogRecorder = outer_; }

FormWindow::FormWindow(const formkit::Form& form, std::function<void()> endProgram, FolderChooser chooseFolder)
    : FormWindow(form, std::move(endProgram), std::move(chooseFolder), nullptr) {}

FormWindow::FormWindow(const formkit::Form& form, std::function<void()> endProgram, FolderChooser chooseFolder,
                       HWND owner)
    : form_(form),
      items_(form.controls.size()),
      endProgram_(std::move(endProgram)),
      chooseFolder_(std::move(chooseFolder)),
      dialog_(owner != nullptr) {
  const TwipScale twips = ScreenTwipScale();
  const DWORD style = dialog_ ? kDialogStyle : form.fixedSize ? kFixedStyle : kSizableStyle;
  const formkit::Twips client = form.client;
  // The place is that of the client area; the frame goes around it. A
  // dialog's is reckoned from its owner's client area.
  RECT frame = WindowRectForClient(client.left, client.top, client.width, client.height, style, twips);
  // Moves the frame by the owner's client origin in screen coordinates, so a dialog placed at (0,
  // 0) opens at the top left of its owner's client area.
  if (dialog_) {
    POINT origin{0, 0};
    ClientToScreen(owner, &origin);
    OffsetRect(&frame, origin.x, origin.y);
  }
  Create(Wide("Roster." + std::string(form.name)).c_str(), Wide(form.caption).c_str(), style, frame, owner);
  AddMenuBar();
  font_ = CreateControlFont(form, twips);
  CreateControls(Handle(), form, kFirstId, twips, font_);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const formkit::Control& control = form.controls[i];
    Held& held = items_[i];
    held.handle = GetDlgItem(Handle(), kFirstId + static_cast<int>(i));
    // Each list's timer id is its control index plus one: distinct for every list, never zero, and
    // how WM_TIMER finds its list.
    if (control.kind == ControlKind::ListBox) held.rows = std::make_unique<PacedList>(held.handle, i + 1);
    if (control.kind == ControlKind::FolderTree) held.folders = std::make_unique<FolderTree>(held.handle);
    // A text box's text is kept as UTF-8 and refreshed on each EN_CHANGE; Text reads it from here.
    if (control.kind == ControlKind::TextBox) held.text = control.text;
  }
}

// The paced lists are released while the window and its controls still exist; the accelerator
// table and the font are freed only after Destroy.
FormWindow::~FormWindow() {
  SetBusyPointer(false);
  for (Held& held : items_) held.rows.reset();
  Destroy();
  if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
  DeleteObject(font_);
}

// Example: a client area 300 high shrinks to 280 once the bar is set, so the window is made 20
// taller and the client area keeps its 300.
void FormWindow::AddMenuBar() {
  HMENU bar = CreateFormMenu(form_.menuBar, kFirstMenuId);
  if (bar == nullptr) return;
  RECT before{};
  GetClientRect(Handle(), &before);
  SetMenu(Handle(), bar);
  // The client area keeps its size: the window grows by the menu bar's height.
  RECT after{}, window{};
  GetClientRect(Handle(), &after);
  GetWindowRect(Handle(), &window);
  SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left,
               window.bottom - window.top + (before.bottom - after.bottom), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Stored on the window so that Dispatch can translate the shortcuts, whichever control has the
  // focus.
  accelerators_ = CreateMenuAccelerators(form_.menuBar, kFirstMenuId);
  SetWindowAccelerators(Handle(), accelerators_);
}

// Raise does nothing until events_ is set, so no event reaches the logic before Start.
void FormWindow::Start(formkit::Events& events) {
  events_ = &events;
  Raise(form_.name, Event::Load);
}

void FormWindow::Show() {
  ShowWindow(Handle(), form_.startsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(Handle());
  // Posted, so that Shown is raised only after the window has painted and the messages of its
  // showing are handled.
  PostMessageW(Handle(), kShown, 0, 0);
}

// The control's position in form_.controls, which is also its index in items_ and its id's offset
// from kFirstId.
std::optional<std::size_t> FormWindow::Index(std::string_view name) const {
  const formkit::Control* control = formkit::Find(form_, name);
  if (control == nullptr) return std::nullopt;
  return static_cast<std::size_t>(control - form_.controls.data());
}

FormWindow::Held* FormWindow::Find(std::string_view name) {
  const auto index = Index(name);
  // Null for an unknown name, or once the window is gone.
  return index && Handle() != nullptr ? &items_[*index] : nullptr;
}

HWND FormWindow::Item(std::string_view name) const {
  const auto index = Index(name);
  return index && Handle() != nullptr ? items_[*index].handle : nullptr;
}

void FormWindow::Raise(std::string_view control, Event event) {
  if (events_ != nullptr && Handle() != nullptr) events_->On(control, event, *this);
}

LRESULT FormWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // A deactivation goes on to default handling. Each activation posts kActivated, so Activate
      // is raised after the activation's own messages.
      if (LOWORD(wParam) == WA_INACTIVE) break;
      PostMessageW(Handle(), kActivated, 0, 0);
      if (!activated_) {
        // The focus starts in the first control of the tab order.
        activated_ = true;
        const auto order = formkit::TabOrder(form_);
        if (!order.empty()) SetFocus(Item(order.front()->name));
        // Returning before default handling keeps it from moving the focus off the first control.
        return 0;
      }
      break;
    case kActivated: Raise(form_.name, Event::Activate); return 0;
    case kShown:
      Raise(form_.name, Event::Shown);
      // While a recorder lives, the dialog is counted as shown and handed to onShown, which may
      // act on it. If the dialog is still open after that, it is counted in leftOpen and closed,
      // so the dialog's loop ends.
      if (dialog_ && activeDialogRecorder != nullptr && !dialogClosed_) {
        DialogRecorder& recorder = *activeDialogRecorder;
        ++recorder.shown;
        if (recorder.onShown) recorder.onShown(*this);
        if (!dialogClosed_) {
          ++recorder.leftOpen;
          CloseDialog();
        }
      }
      return 0;
    case WM_COMMAND: {
      // Escape in a dialog, as its close box.
      if (dialog_ && lParam == 0 && LOWORD(wParam) == IDCANCEL) {
        Raise(form_.name, Event::Unload);
        return 0;
      }
      // IDOK (1) from Enter also comes with lParam 0, and as it lies below kFirstMenuId it matches
      // no menu item.
      if (lParam == 0) {
        // A menu item, chosen or by its shortcut.
        const auto item = MenuItemName(form_.menuBar, kFirstMenuId, LOWORD(wParam));
        if (item) Raise(*item, Event::Click);
        return 0;
      }
      // Example: id 1003 is control 2; ids outside the controls are ignored.
      const int index = LOWORD(wParam) - kFirstId;
      if (index >= 0 && static_cast<std::size_t>(index) < items_.size()) {
        OnCommand(static_cast<std::size_t>(index), HIWORD(wParam));
      }
      return 0;  // Enter and Escape (IDOK, IDCANCEL) press no button
    }
    case WM_NOTIFY:
      // Every folder tree is asked, and each ignores a header from another control, so only the
      // sending tree can raise Change.
      for (std::size_t i = 0; i < items_.size(); ++i) {
        FolderTree* tree = items_[i].folders.get();
        if (tree != nullptr && tree->OnNotify(*reinterpret_cast<const NMHDR*>(lParam))) {
          Raise(form_.controls[i].name, Event::Change);
        }
      }
      return 0;
    case WM_TIMER:
      // WM_TIMER's wParam is the timer id, which leads to the list whose batch is waiting.
      for (Held& held : items_) {
        if (held.rows != nullptr && held.rows->TimerId() == wParam) held.rows->ShowAddedRows();
      }
      return 0;
    case WM_CTLCOLORSTATIC:
      // Only a control given a colour by SetTextColour is painted in it, on the button face
      // background; the others get default handling.
      for (const Held& held : items_) {
        if (held.handle == reinterpret_cast<HWND>(lParam) && held.colour) {
          auto* dc = reinterpret_cast<HDC>(wParam);
          SetTextColor(dc, *held.colour);
          SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
          return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
      }
      break;
    case WM_SETCURSOR:
      // Returning TRUE keeps default handling from putting back the class cursor while busy.
      if (busyPointer_) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
      }
      break;
    // The close box raises Unload and does not close; the window stays until the logic closes it.
    case WM_CLOSE: Raise(form_.name, Event::Unload); return 0;
    case WM_DESTROY:
      SetWindowAccelerators(Handle(), nullptr);
      ForgetToolTips(Handle());
      break;
    default: break;
  }
  return DefaultHandling(message, wParam, lParam);
}

// Other notification codes raise nothing; labels, frames and folder trees raise nothing here,
// since tree changes come through WM_NOTIFY.
void FormWindow::OnCommand(std::size_t index, WORD code) {
  const formkit::Control& control = form_.controls[index];
  switch (control.kind) {
    case ControlKind::Button:
    case ControlKind::OptionButton:
      if (code == BN_CLICKED) Raise(control.name, Event::Click);
      break;
    case ControlKind::ListBox:
    case ControlKind::FileList:
      if (code == LBN_SELCHANGE) Raise(control.name, Event::Click);
      break;
    case ControlKind::TextBox:
      if (code == EN_CHANGE) {
        // Stored before Change is raised, so the handler reads the new text.
        items_[index].text = Utf8(WindowText(items_[index].handle));
        Raise(control.name, Event::Change);
      }
      break;
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::FolderTree: break;
  }
}

std::string FormWindow::Text(std::string_view control) {
  const Held* held = Find(control);
  if (held == nullptr) return {};
  const auto index = static_cast<std::size_t>(held - items_.data());
  // A text box answers from its stored text; any other control's text is read from its window.
  if (form_.controls[index].kind == ControlKind::TextBox) return held->text;
  return Utf8(WindowText(held->handle));
}

bool FormWindow::Checked(std::string_view control) {
  return SendMessageW(Item(control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::optional<std::int32_t> FormWindow::SelectedRow(std::string_view control) {
  return win32kit::SelectedRow(Item(control));
}

std::string FormWindow::RowText(std::string_view control, std::int32_t row) {
  return Utf8(win32kit::RowText(Item(control), row));
}

std::string FormWindow::Folder(std::string_view control) {
  const Held* held = Find(control);
  if (held == nullptr) return {};
  // A folder tree answers with its selection, a file list with the folder last shown in it.
  return held->folders != nullptr ? held->folders->Folder() : held->folder;
}

void FormWindow::SetText(std::string_view control, std::string_view text) {
  // Makes the next ProcessEvents pump at once, so the new text paints during a long operation.
  pauses_.MakeDue();
  SetWindowTextW(Item(control), Wide(text).c_str());
}

void FormWindow::SetEnabled(std::string_view control, bool enabled) {
  // A menu item of that name takes precedence over a control of the same name.
  if (const auto item = MenuItemId(form_.menuBar, kFirstMenuId, control)) {
    EnableMenuItem(GetMenu(Handle()), static_cast<UINT>(*item),
                   static_cast<UINT>(MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)));
    return;
  }
  EnableWindow(Item(control), enabled);
}

void FormWindow::SetTextColour(std::string_view control, formkit::Colour colour) {
  Held* held = Find(control);
  if (held == nullptr) return;
  held->colour = RGB(colour.red, colour.green, colour.blue);
  pauses_.MakeDue();
  InvalidateRect(held->handle, nullptr, TRUE);
}

void FormWindow::ClearRows(std::string_view control) {
  if (Held* held = Find(control); held != nullptr && held->rows != nullptr) held->rows->RemoveRows();
}

void FormWindow::AddRow(std::string_view control, std::string_view text) {
  if (Held* held = Find(control); held != nullptr && held->rows != nullptr) held->rows->AddRow(Wide(text));
}

void FormWindow::ShowAddedRows(std::string_view control) {
  if (Held* held = Find(control); held != nullptr && held->rows != nullptr) held->rows->ShowAddedRows();
}

void FormWindow::PickRow(std::string_view control, std::int32_t row) {
  // Raises the list's selection notification like the user's own pick.
  win32kit::PickRow(Item(control), row);
}

// A folder tree shows the folder in its branch; any other control (a file list) is refilled with
// the folder's files that match its pattern.
void FormWindow::ShowFolder(std::string_view control, const std::string& folder) {
  Held* held = Find(control);
  if (held == nullptr) return;
  pauses_.MakeDue();
  if (held->folders != nullptr) {
    held->folders->ShowFolder(folder);
    return;
  }
  held->folder = folder;
  const auto index = static_cast<std::size_t>(held - items_.data());
  ShowFiles(held->handle, formkit::ListedFiles(filekit::DiskFileSystem(), folder, form_.controls[index].pattern));
}

// SetCursor changes the pointer at once; WM_SETCURSOR keeps it that way afterwards.
void FormWindow::SetBusyPointer(bool busy) {
  busyPointer_ = busy;
  pauses_.MakeDue();
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void FormWindow::ProcessEvents() { pauses_.Pause(Handle()); }

void FormWindow::ShowMessage(const gamedata::Message& message) { ShowMessageBox(Handle(), message); }

bool FormWindow::AskRetryOrCancel(const gamedata::Message& question) {
  return win32kit::AskRetryOrCancel(Handle(), question);
}

bool FormWindow::AskYesNo(const gamedata::Message& question) { return win32kit::AskYesNo(Handle(), question); }

std::string FormWindow::ChooseFolder(const std::string& from) { return chooseFolder_(Handle(), from); }

// The dialog lives only for this call. Load may already close it, in which case it is never shown.
// The owner stays disabled until the loop ends, and the dialog's window is destroyed when it goes
// out of scope.
void FormWindow::ShowDialog(const formkit::Form& form, formkit::Events& events) {
  FormWindow dialog(form, endProgram_, chooseFolder_, Handle());
  EnableWindow(Handle(), FALSE);
  dialog.Start(events);
  if (!dialog.dialogClosed_) {
    dialog.Show();
    RunDialogLoop(dialog.Handle(), dialog.dialogClosed_);
  }
  // Enabled before the dialog goes, so that the owner, not another program's window, becomes the active one.
  EnableWindow(Handle(), TRUE);
  SetActiveWindow(Handle());
}

// Sets the flag that RunDialogLoop checks after each message.
void FormWindow::CloseDialog() {
  dialogClosed_ = true;
  // Wakes the dialog's loop, which then ends.
  PostMessageW(Handle(), WM_NULL, 0, 0);
}

// The program's end runs first, then the window is destroyed.
void FormWindow::EndProgram() {
  endProgram_();
  Destroy();
}

}  // namespace win32kit
