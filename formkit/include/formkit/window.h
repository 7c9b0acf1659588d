#pragma once
// A drawn window as the logic behind it sees it: its controls by name, what
// they hold, and the window's modal questions. qtkit::FormWidget and
// win32kit::FormWindow implement it; tests give a recording fake.
//
// Texts are UTF-8; game text is converted at this edge by the logic that
// knows it is game text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/message.h"

namespace formkit {

class Events;
struct Form;

struct Colour {
  std::uint8_t red, green, blue;
  bool operator==(const Colour&) const = default;
};

class Window {
 public:
  virtual ~Window() = default;

  // What the controls hold.
  virtual std::string Text(std::string_view control) = 0;
  virtual bool Checked(std::string_view control) = 0;
  virtual std::optional<std::int32_t> SelectedRow(std::string_view control) = 0;
  virtual std::string RowText(std::string_view control, std::int32_t row) = 0;
  // The folder that a file list or a folder tree shows.
  virtual std::string Folder(std::string_view control) = 0;

  virtual void SetText(std::string_view control, std::string_view text) = 0;
  virtual void SetEnabled(std::string_view control, bool enabled) = 0;
  virtual void SetTextColour(std::string_view control, Colour colour) = 0;
  // A list box: rows added while an operation runs show at the list's pace;
  // ShowAddedRows puts the waiting ones in once it has ended.
  virtual void ClearRows(std::string_view control) = 0;
  virtual void AddRow(std::string_view control, std::string_view text) = 0;
  virtual void ShowAddedRows(std::string_view control) = 0;
  // Selects the row as the user's own pick does: the list's click follows.
  virtual void PickRow(std::string_view control, std::int32_t row) = 0;
  // A file list lists the folder's matching files anew; a folder tree chooses it.
  virtual void ShowFolder(std::string_view control, const std::string& folder) = 0;

  virtual void SetBusyPointer(bool busy) = 0;
  // Handles pending window events, the user's included.
  virtual void ProcessEvents() = 0;

  // Modal: each returns once the user has answered.
  virtual void ShowMessage(const gamedata::Message& message) = 0;
  virtual bool AskRetryOrCancel(const gamedata::Message& question) = 0;
  // Yes and No (the default, Enter, and Escape): true for Yes.
  virtual bool AskYesNo(const gamedata::Message& question) = 0;
  // The folder that the user chooses, starting at `from`; empty when cancelled.
  virtual std::string ChooseFolder(const std::string& from) = 0;

  // Opens `form` as a modal dialog over this window, its events (its Load
  // first) going to `events`, and returns once it is closed; the window takes
  // no input meanwhile. The dialog's client area lies at `form.client`'s left
  // and top from this window's client area.
  virtual void ShowDialog(const Form& form, Events& events) = 0;
  // This window being a dialog: it closes, and the ShowDialog that opened it returns.
  virtual void CloseDialog() = 0;

  // Ends the program; the window closes.
  virtual void EndProgram() = 0;
};

}  // namespace formkit
