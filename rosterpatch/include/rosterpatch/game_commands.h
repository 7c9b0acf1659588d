#pragma once
// The commands that read a game's database as Rosterwright loads it: clubs,
// players and make. Each answers the program's exit status.

#include <ostream>

#include "rosterpatch/command_line.h"

namespace rosterpatch {

int ListClubs(const Arguments& arguments, std::ostream& out, std::ostream& err);
int ListPlayers(const Arguments& arguments, std::ostream& out, std::ostream& err);
int MakePatch(const Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace rosterpatch
