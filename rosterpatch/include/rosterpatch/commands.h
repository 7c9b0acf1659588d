#pragma once
// rosterpatch: show a patch, try it on copies of a game's files, or apply it.

#include <ostream>
#include <string>
#include <vector>

#include "rosterpatch/exit_status.h"

namespace rosterpatch {

// Runs the program on its arguments (without the program's name).
int RunRosterpatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace rosterpatch
