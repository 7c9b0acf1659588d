/*
 * Builds a Qt window from a formkit form: the constructor makes the menu bar, then the controls in
 * the client area, names them for screen readers and places them in twips turned into pixels.
 * Start then wires each control's Qt signals to Raise, which hands named events to the logic's
 * formkit::Events, and raises Load. The logic reads and changes controls by name through the
 * Window overrides, which look widgets up in controls_ and mostly do nothing when the widget's
 * kind does not match. A close is refused unless the logic ended the program or closed the dialog,
 * and a dialog runs its own event loop inside ShowDialog.
 */
#include "qtkit/form_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "qtkit/file_list_box.h"
#include "qtkit/file_names.h"
#include "qtkit/folder_tree.h"
#include "qtkit/message_box.h"
#include "qtkit/paced_list_box.h"
#include "qtkit/twips.h"

namespace qtkit {
namespace {

using formkit::ControlKind;

// Reads exactly text.size() bytes as UTF-8, so the view need not end in a null.
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Keeps rows in insertion order with one selection at a time, so the row numbers that the logic
// passes match the order in which it added them.
template <class ListBox>
ListBox* Unsorted(ListBox* list) {
  list->setSortingEnabled(false);  // a row's number is an index
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);  // one line of text per row: only the first is measured
  return list;
}

// Makes the widget for one control kind with its first text; a kind not listed here becomes a
// plain empty QWidget.
QWidget* Make(const formkit::Control& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(Q(control.text), parent);
      label->setTextFormat(Qt::PlainText);  // names from the game are never markup
      return label;
    }
    case ControlKind::Frame: return new QGroupBox(Q(control.text), parent);
    case ControlKind::TextBox: return new QLineEdit(Q(control.text), parent);
    case ControlKind::Button: {
      auto* button = new QPushButton(Q(control.text), parent);
      button->setAutoDefault(false);  // no button reacts to Enter
      return button;
    }
    case ControlKind::OptionButton: return new QRadioButton(Q(control.text), parent);
    case ControlKind::ListBox: return Unsorted(new PacedListBox(parent));
    case ControlKind::FileList: return new FileListBox(Q(control.pattern), parent);
    case ControlKind::FolderTree: return new FolderTree(parent);
  }
  return new QWidget(parent);
}

// A window drawn over an owner is a dialog, which the window manager draws as
// one; a fixed-size window offers only its close button.
Qt::WindowFlags WindowFlags(const formkit::Form& form, bool owned) {
  const Qt::WindowFlags kind = owned ? Qt::Dialog : Qt::Window;
  if (!form.fixedSize) return kind;
  // CustomizeWindowHint drops the default buttons, so only the hints added after it are shown.
  return kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

}  // namespace

FormWidget::FormWidget(const formkit::Form& form, std::function<void()> endProgram, GameFolderChooser chooseFolder,
                       QWidget* parent)
    : QWidget(parent, WindowFlags(form, parent != nullptr)),
      form_(form),
      endProgram_(std::move(endProgram)),
      chooseFolder_(std::move(chooseFolder)) {
  // The object name is the form's name, the same name under which Raise reports the window's own
  // events.
  setObjectName(Q(form.name));
  setWindowTitle(Q(form.caption));
  if (form.font) {
    // The controls' fixed sizes were made for a small font.
    QFont small = font();
    // Only the point size changes; the font family stays the window's default.
    small.setPointSize(form.font->points);
    small.setStretch(QFont::SemiCondensed);  // where the font has a narrower face
    setFont(small);
  }
  // The window starts with the normal arrow; a busy pointer is an operation's own.
  setCursor(Qt::ArrowCursor);
  // The order matters: MakeMenuBar creates client_ before MakeControls puts controls in it, and
  // PlaceWindow needs the menu bar's height and every control.
  MakeMenuBar();
  MakeControls();
  NameControls();
  PlaceWindow();
}

// Gives back the override cursor if this window still holds a busy one, so a window destroyed
// mid-operation, such as a dialog, leaves no wait cursor behind.
FormWidget::~FormWidget() { SetBusyPointer(false); }

void FormWidget::PlaceWindow() {
  const QScreen* where = screen();
  const TwipScale twips = ScreenTwipScale(where);
  // Form coordinates are relative to the window's screen and are shifted by its top-left; without
  // a screen they stay at the origin.
  const QPoint screenTopLeft = where != nullptr ? where->geometry().topLeft() : QPoint();
  const formkit::Twips client = form_.client;
  // The place is that of the client area; the frame goes around it, and the
  // window grows by its menu bar's height.
  const int menuHeight = menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
  const QRect area = twips.Rect(client.left, client.top, client.width, client.height);
  // At 96 dpi, a client of 4800 × 3600 twips is 320 × 240 pixels; with a 22-pixel menu bar the
  // window becomes 320 × 262.
  setGeometry(area.adjusted(0, 0, 0, menuHeight).translated(screenTopLeft));
  // The fixed height includes the menu bar, or the bar would take its height from the client area.
  if (form_.fixedSize) setFixedSize(area.width(), area.height() + menuHeight);
  if (menuBar_ != nullptr) {
    // The menu bar goes by hand at the top and the client area below it, since no layout is set.
    menuBar_->setGeometry(0, 0, area.width(), menuHeight);
    client_->setGeometry(0, menuHeight, area.width(), area.height());
  }
  for (const formkit::Control& control : form_.controls) {
    const formkit::Twips at = control.place;
    // Every control in the form was made by MakeControls, so it is found here by its name.
    Control(control.name)->setGeometry(twips.Rect(at.left, at.top, at.width, at.height));
  }
  if (form_.startsMaximized) setWindowState(Qt::WindowMaximized);
}

void FormWidget::MakeControls() {
  // Frames first: the controls in a frame are its children.
  for (const bool frames : {true, false}) {
    for (const formkit::Control& control : form_.controls) {
      if ((control.kind == ControlKind::Frame) != frames) continue;
      QWidget* parent = control.frame.empty() ? client_ : Control(control.frame);
      QWidget* widget = Make(control, parent);
      widget->setObjectName(Q(control.name));
      if (!control.toolTip.empty()) widget->setToolTip(Q(control.toolTip));
      widget->setEnabled(control.enabled);
      if (auto* option = qobject_cast<QRadioButton*>(widget)) option->setChecked(control.checked);
      // emplace keeps the first widget when names repeat; a later duplicate is still made but
      // cannot be reached by name.
      controls_.emplace(std::string(control.name), widget);
    }
  }
  // Option buttons next to each other in the description form one group.
  QButtonGroup* group = nullptr;
  for (const formkit::Control& control : form_.controls) {
    if (control.kind != ControlKind::OptionButton) {
      // Any other control between option buttons ends the group: options A, B, a label, then C, D
      // make two groups, {A, B} and {C, D}.
      group = nullptr;
      continue;
    }
    // The group is owned by the first button's parent widget and is deleted with it.
    if (group == nullptr) group = new QButtonGroup(Control(control.name)->parentWidget());
    group->addButton(qobject_cast<QRadioButton*>(Control(control.name)));
  }
  const std::vector<const formkit::Control*> order = formkit::TabOrder(form_);
  // Chains each control to the next in TabOrder: for A, B, C it links A to B, then B to C. The
  // first in that order gets the first focus.
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(Control(order[i - 1]->name), Control(order[i]->name));
  if (!order.empty()) Control(order.front()->name)->setFocus();
}

void FormWidget::NameControls() {
  for (const formkit::Control& control : form_.controls) {
    QWidget* widget = Control(control.name);
    if (!control.accessibleName.empty()) widget->setAccessibleName(Q(control.accessibleName));
    // The label beside a control names it and hands it the focus for its access key.
    if (auto* label = qobject_cast<QLabel*>(Control(control.label))) label->setBuddy(widget);
  }
}

void FormWidget::MakeMenuBar() {
  // A form without menus keeps client_ as the window itself.
  if (form_.menuBar.empty()) return;
  menuBar_ = qtkit::MakeMenuBar(
      form_.menuBar, this, [this](std::string_view item) { Raise(item, formkit::Event::Click); }, menuItems_);
  // With a menu bar, the controls go into a separate client widget below it, so their twip places
  // stay relative to the client area.
  client_ = new QWidget(this);
  client_->setObjectName("clientArea");
}

void FormWidget::Start(formkit::Events& events) {
  // Signals are connected only here, so what the constructor did to the controls, such as setting
  // text or checking options, never reaches the logic.
  events_ = &events;
  for (const formkit::Control& control : form_.controls) ConnectEvents(control, Control(control.name));
  Raise(form_.name, formkit::Event::Load);
}

void FormWidget::ConnectEvents(const formkit::Control& control, QWidget* widget) {
  const std::string_view name = control.name;
  // raise(event) builds the slot for one event; `name` views the form's control name, which must
  // outlive the connection.
  const auto raise = [this, name](formkit::Event event) { return [this, name, event] { Raise(name, event); }; };
  switch (control.kind) {
    case ControlKind::Button:
    case ControlKind::OptionButton:
      // Qt's clicked comes from the user or click(), not from setChecked, so a checked state set
      // in code raises no Click.
      connect(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this, raise(formkit::Event::Click));
      break;
    case ControlKind::TextBox:
      // textChanged also fires when the logic calls SetText, unlike textEdited.
      connect(qobject_cast<QLineEdit*>(widget), &QLineEdit::textChanged, this, raise(formkit::Event::Change));
      break;
    case ControlKind::ListBox:
      // itemSelectionChanged fires for changes made in code too, which is how PickRow raises
      // Click.
      connect(qobject_cast<QListWidget*>(widget), &QListWidget::itemSelectionChanged, this,
              raise(formkit::Event::Click));
      break;
    case ControlKind::FileList:
      connect(qobject_cast<FileListBox*>(widget), &FileListBox::fileSelected, this, raise(formkit::Event::Click));
      break;
    case ControlKind::FolderTree:
      // FolderTree has no Q_OBJECT, so a static_cast is used here; the tree raises Change whenever
      // its current folder moves, also when ShowFolder sets it.
      connect(static_cast<FolderTree*>(widget)->selectionModel(), &QItemSelectionModel::currentChanged, this,
              raise(formkit::Event::Change));
      break;
    case ControlKind::Label:
    case ControlKind::Frame: break;
  }
}

void FormWidget::Raise(std::string_view control, formkit::Event event) {
  // Events that come before Start, while events_ is null, are dropped.
  if (events_ != nullptr) events_->On(control, event, *this);
}

QWidget* FormWidget::Control(std::string_view name) const {
  const auto found = controls_.find(name);
  return found != controls_.end() ? found->second : nullptr;
}

bool FormWidget::event(QEvent* event) {
  // The base handler runs first, so the window is already active when the logic hears Activate.
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) Raise(form_.name, formkit::Event::Activate);
  return handled;
}

void FormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Shown, the window asks to be the active one, even on a desktop without a
  // window manager to give it the focus.
  activateWindow();
  // Only the first show raises Shown; a show after a hide only asks to be active again.
  if (shown_) return;
  shown_ = true;
  // Queued, so that what it does comes once the window is on the screen.
  QMetaObject::invokeMethod(
      this, [this] { Raise(form_.name, formkit::Event::Shown); }, Qt::QueuedConnection);
}

void FormWidget::closeEvent(QCloseEvent* event) {
  // Each close attempt raises Unload; the logic lets it through by calling EndProgram or
  // CloseDialog before this check.
  Raise(form_.name, formkit::Event::Unload);
  // The window closes only when its logic ended the program (or closed the
  // dialog); otherwise the user chose to stay.
  if (ended_ || dialogClosed_) {
    event->accept();
  } else {
    event->ignore();
  }
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
  // Only a dialog has dialogLoop_, so only a dialog reacts to a bare Escape; close() still goes
  // through closeEvent, where the logic may refuse.
  if (dialogLoop_ != nullptr && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

std::string FormWidget::Text(std::string_view control) {
  QWidget* widget = Control(control);
  // A QLineEdit is tried first; a list or an unknown name gives empty text.
  if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title().toStdString();
  return {};
}

bool FormWidget::Checked(std::string_view control) {
  auto* button = qobject_cast<QAbstractButton*>(Control(control));
  return button != nullptr && button->isChecked();
}

std::optional<std::int32_t> FormWidget::SelectedRow(std::string_view control) {
  auto* list = qobject_cast<QListWidget*>(Control(control));
  if (list == nullptr) return std::nullopt;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  // Lists here allow a single selection, so the first selected item is the only one.
  return list->row(selected.front());
}

std::string FormWidget::RowText(std::string_view control, std::int32_t row) {
  auto* list = qobject_cast<QListWidget*>(Control(control));
  const QListWidgetItem* item = list != nullptr ? list->item(row) : nullptr;
  if (item == nullptr) return {};
  // A file list's rows are file names, handed on in the file system's own form.
  return qobject_cast<FileListBox*>(list) != nullptr ? FileSystemName(item->text()) : item->text().toStdString();
}

std::string FormWidget::Folder(std::string_view control) {
  QWidget* widget = Control(control);
  if (auto* files = qobject_cast<FileListBox*>(widget)) return FileSystemName(files->Folder());
  // dynamic_cast, because FolderTree has no Q_OBJECT for qobject_cast.
  if (auto* tree = dynamic_cast<FolderTree*>(widget)) return FileSystemName(tree->Folder());
  return {};
}

void FormWidget::SetText(std::string_view control, std::string_view text) {
  QWidget* widget = Control(control);
  // Setting a QLineEdit's text raises Change through textChanged; frames and lists are left as
  // they are.
  if (auto* box = qobject_cast<QLineEdit*>(widget)) box->setText(Q(text));
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(Q(text));
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(Q(text));
}

void FormWidget::SetEnabled(std::string_view control, bool enabled) {
  // Menu item names are looked up first, so a menu item shadows a control of the same name.
  if (const auto item = menuItems_.find(control); item != menuItems_.end()) {
    item->second->setEnabled(enabled);
    return;
  }
  Control(control)->setEnabled(enabled);
}

void FormWidget::SetTextColour(std::string_view control, formkit::Colour colour) {
  QWidget* widget = Control(control);
  QPalette palette = widget->palette();
  // Only the WindowText role changes; the rest of the palette is kept.
  palette.setColor(QPalette::WindowText, QColor(colour.red, colour.green, colour.blue));
  widget->setPalette(palette);
}

void FormWidget::ClearRows(std::string_view control) {
  // Only paced list boxes are touched here; a file list is filled by ShowFolder.
  if (auto* list = qobject_cast<PacedListBox*>(Control(control))) list->RemoveRows();
}

void FormWidget::AddRow(std::string_view control, std::string_view text) {
  if (auto* list = qobject_cast<PacedListBox*>(Control(control))) list->AddRow(Q(text));
}

void FormWidget::ShowAddedRows(std::string_view control) {
  if (auto* list = qobject_cast<PacedListBox*>(Control(control))) list->ShowAddedRows();
}

void FormWidget::PickRow(std::string_view control, std::int32_t row) {
  // Raises the list's selection event like the user's own pick.
  if (auto* list = qobject_cast<QListWidget*>(Control(control))) list->setCurrentRow(row);
}

void FormWidget::ShowFolder(std::string_view control, const std::string& folder) {
  QWidget* widget = Control(control);
  if (auto* files = qobject_cast<FileListBox*>(widget)) files->ShowFolder(FromFileSystemName(folder));
  // Each branch checks its own type, so a name that is neither leaves the window as it was.
  if (auto* tree = dynamic_cast<FolderTree*>(widget)) tree->ShowFolder(FromFileSystemName(folder));
}

void FormWidget::SetBusyPointer(bool busy) {
  // Guarding on the stored state keeps every override matched by one restore, since Qt stacks
  // override cursors.
  if (busy == busyPointer_) return;
  busyPointer_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// Lets waiting window events run during a long operation, among them repaints and the paced list's
// timer.
void FormWidget::ProcessEvents() { QCoreApplication::processEvents(); }

void FormWidget::ShowMessage(const gamedata::Message& message) { ShowMessageBox(this, message); }

bool FormWidget::AskRetryOrCancel(const gamedata::Message& question) { return qtkit::AskRetryOrCancel(this, question); }

bool FormWidget::AskYesNo(const gamedata::Message& question) { return qtkit::AskYesNo(this, question); }

std::string FormWidget::ChooseFolder(const std::string& from) {
  // A cancelled choice, an empty answer, comes back as an empty string.
  return FileSystemName(chooseFolder_(this, FromFileSystemName(from)));
}

void FormWidget::ShowDialog(const formkit::Form& form, formkit::Events& events) {
  // The dialog lives in this call and shares the owner's end-program and folder callbacks; it is
  // destroyed when ShowDialog returns.
  FormWidget dialog(form, endProgram_, chooseFolder_, this);
  // The owner takes no input while the dialog is open.
  dialog.setWindowModality(Qt::WindowModal);
  QEventLoop loop;
  dialog.dialogLoop_ = &loop;
  const TwipScale twips = ScreenTwipScale(screen());
  // The form's client position is taken in the owner's client area and mapped to screen
  // coordinates; the size is the one PlaceWindow set.
  dialog.setGeometry(QRect(client_->mapToGlobal(twips.Point(form.client.left, form.client.top)), dialog.size()));
  dialog.Start(events);
  // The logic may close the dialog in Load already; then it is never shown and no loop runs.
  if (dialog.dialogClosed_) return;
  dialog.show();
  // Waits here, handling events, until CloseDialog quits the loop.
  loop.exec(QEventLoop::DialogExec);
}

void FormWidget::CloseDialog() {
  dialogClosed_ = true;
  // hide() sends no close event, so closing this way raises no second Unload.
  hide();
  if (dialogLoop_ != nullptr) dialogLoop_->quit();
}

void FormWidget::EndProgram() {
  ended_ = true;
  // ended_ is set before the callback, so a close that the callback causes is accepted by
  // closeEvent.
  endProgram_();
}

}  // namespace qtkit
