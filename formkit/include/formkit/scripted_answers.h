#pragma once
// For tests: the answers that a toolkit's message box recorder gives the
// window's Yes/No questions, in turn.

#include <vector>

namespace formkit {

// The first answer, taken off the list; `whenUsedUp` once the list is used up.
inline bool TakeAnswer(std::vector<bool>& answers, bool whenUsedUp) {
  if (answers.empty()) return whenUsedUp;
  const bool yes = answers.front();
  answers.erase(answers.begin());
  return yes;
}

}  // namespace formkit
