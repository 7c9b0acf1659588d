#pragma once
// Marks a command as running while it hands control to the window's event
// loop, so that a command arriving in that pause is refused, not nested.

#include "maker/maker.h"

namespace maker {

class Maker::BusyScope {
 public:
  explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
  ~BusyScope() { busy_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& busy_;
};

}  // namespace maker
