#pragma once
// The one table of a window's handlers: for each event of a control, the
// handler that calls the logic and answers what the window is then to do. The
// window's builder hands every event of its controls to Events::On; events
// without a row in the table are nobody's.

#include <span>
#include <string_view>

#include "formkit/effects.h"
#include "formkit/window.h"

namespace formkit {

enum class Event {
  Load,      // the window was made, before it is shown
  Shown,     // the window is on the screen for the first time
  Activate,  // the window became the active one
  Unload,    // the user closed the window
  Click,     // a button or option button pressed, a row or file picked
  Change,    // a text box's text or a folder tree's chosen folder changed
};

// The window's own events carry the form's name as their control.
class Events {
 public:
  virtual ~Events() = default;
  virtual void On(std::string_view control, Event event, Window& window) = 0;
};

template <class Logic>
struct Handler {
  std::string_view control;
  Event event;
  Effects (*run)(Logic& logic, Window& window);
};

template <class Logic>
class EventTable final : public Events {
 public:
  EventTable(Logic& logic, std::span<const Handler<Logic>> handlers) : logic_(logic), handlers_(handlers) {}

  void On(std::string_view control, Event event, Window& window) override {
    for (const Handler<Logic>& handler : handlers_) {
      if (handler.control == control && handler.event == event) {
        Apply(handler.run(logic_, window), window);
        return;
      }
    }
  }

 private:
  Logic& logic_;
  std::span<const Handler<Logic>> handlers_;
};

}  // namespace formkit
