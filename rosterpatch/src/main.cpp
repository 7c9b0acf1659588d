#include <iostream>

#include "rosterpatch/commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return rosterpatch::RunRosterpatch(args, std::cout, std::cerr);
}
