#pragma once
// rosterpatch: show a patch, try it on copies of a game's files, or apply it.

#include <ostream>
#include <string>
#include <vector>

namespace rosterpatch {

// Exit statuses of check and apply (show uses 0, 3 and 64).
inline constexpr int kAllCarriedOut = 0;
inline constexpr int kSomePassedOver = 1;
inline constexpr int kOtherVersion = 2;
inline constexpr int kNothingDone = 3;
inline constexpr int kStoppedByFile = 4;
inline constexpr int kWrongUsage = 64;

// Runs the program on its arguments (without the program's name).
int RunRosterpatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rosterpatch
