/*
 * Makes the texts a command shows from its declared text: its usage lines, as given or else built
 * from its usage words, and its full help, which adds the help option and the wrong-usage exit
 * status after the command's own.
 */
#include "rosterpatch/command.h"

#include "consolekit/help_text.h"

namespace rosterpatch {

std::string Command::Usage() const {
  if (!text_.usage.empty()) return std::string(text_.usage);
  return consolekit::UsageLines("rosterpatch " + std::string(text_.name), UsageWords());
}

std::string Command::Help() const {
  std::vector<consolekit::OptionHelp> options = OptionHelps();
  options.push_back({std::string(consolekit::kHelpLabel), consolekit::kHelpHelp});
  std::vector<consolekit::ExitStatus> exits = text_.exits;
  exits.push_back(consolekit::kWrongUsage);
  std::string help = consolekit::UsagePrefixed(Usage(), true) + "\n" + std::string(text_.description) + "\n" +
                     consolekit::OptionsList(options) + "\n";
  if (!text_.notes.empty()) help += std::string(text_.notes) + "\n";
  // One example is headed "Example:"; any other count, zero included, gets "Examples:".
  help += consolekit::ExitStatusParagraph(exits) + "\n" + (text_.examples.size() == 1 ? "Example:\n" : "Examples:\n");
  for (const auto example : text_.examples) help += "  " + std::string(example) + "\n";
  return help;
}

}  // namespace rosterpatch
