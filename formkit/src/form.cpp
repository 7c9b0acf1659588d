/*
 * Works out places and orders from a form's control table. Find scans the span and returns the
 * first control with the name. The orders hold pointers into form.controls, so they live only as
 * long as that storage.
 */
#include "formkit/form.h"

#include <algorithm>

namespace formkit {

const Control* Find(const Form& form, std::string_view name) {
  for (const Control& control : form.controls) {
    if (control.name == name) return &control;
  }
  return nullptr;
}

Twips ClientPlace(const Form& form, const Control& control) {
  Twips at = control.place;
  // Only one level of frame is added: a frame's own frame is not followed. A frame name that finds
  // no control leaves the place as given.
  if (const Control* frame = control.frame.empty() ? nullptr : Find(form, control.frame)) {
    at.left += frame->place.left;
    at.top += frame->place.top;
  }
  return at;
}

std::vector<const Control*> TabOrder(const Form& form) {
  std::vector<const Control*> order;
  for (const Control& control : form.controls) {
    if (TakesFocus(control)) order.push_back(&control);
  }
  // The sort is stable, so controls with equal tab indexes keep their order in the table.
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
  return order;
}

std::vector<const Control*> MakingOrder(const Form& form) {
  std::vector<const Control*> order;
  for (const Control* control : TabOrder(form)) {
    // A control's label is placed just before it. The find check in the later passes then skips
    // that label, so it is not added again.
    if (const Control* label = control->label.empty() ? nullptr : Find(form, control->label)) order.push_back(label);
    order.push_back(control);
  }
  // The false pass adds the leftover controls that are not frames, and the true pass then adds the
  // frames, so frames come last.
  for (const bool frames : {false, true}) {
    for (const Control& control : form.controls) {
      if (std::find(order.begin(), order.end(), &control) != order.end()) continue;
      if ((control.kind == ControlKind::Frame) == frames) order.push_back(&control);
    }
  }
  return order;
}

}  // namespace formkit
