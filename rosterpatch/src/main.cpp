/*
 * Runs the rosterpatch command line, keeping a consolekit::Utf8Console alive for the whole run.
 */
#include <iostream>

#include "consolekit/console.h"
#include "rosterpatch/commands.h"

int main(int argc, char** argv) {
  const consolekit::Utf8Console console;
  return rosterpatch::RunRosterpatch(consolekit::Arguments(argc, argv), std::cout, std::cerr);
}
