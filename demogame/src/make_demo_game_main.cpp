// Writes a made-up game folder: make_demo_game [options] FOLDER

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "consolekit/command_line.h"
#include "consolekit/console.h"
#include "consolekit/declared_option.h"
#include "consolekit/help_text.h"
#include "consolekit/usage_result.h"
#include "consolekit/version.h"
#include "demogame/demo_game.h"
#include "filekit/disk_file_system.h"

namespace {

constexpr std::string_view kProgram = "make_demo_game";

constexpr consolekit::ExitStatus kWritten{0, "written"};
constexpr consolekit::ExitStatus kNotWritten{1, "not written (the message says why)"};

struct CommandLine {
  demogame::DemoGameOptions game;
  std::string folder;
  consolekit::UsageStatus sizes = consolekit::UsageOk();  // the first size that is no number
};

// The largest any size option may be; WriteDemoGame's own checks narrow each size further.
constexpr std::uint64_t kLargest = 100'000'000;

// The number of a size option, or what is wrong with its text.
consolekit::UsageResult<std::uint64_t> Number(std::string_view option, const std::string& text) {
  std::uint64_t value = 0;
  // from_chars must take every character, so "12x", "" and "-3" are refused, as is anything above
  // kLargest; "12" gives 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && value <= kLargest) return value;
  return consolekit::UsageError{std::string(option) + " needs a whole number from 0 to 100000000, not \"" + text + "\"",
                                consolekit::UsageErrorKind::BadValue};
}

template <auto field>
void TakeSize(CommandLine& line, std::string_view option, const std::string& text) {
  const auto number = Number(option, text);
  if (!number) {
    // Only the first bad size is kept: once sizes holds an error, later ones are dropped, so the
    // message names the first bad size taken.
    if (line.sizes) line.sizes = number.error();
    return;
  }
  using Size = std::remove_reference_t<decltype(line.game.*field)>;
  // Every field but the seed is an int, and kLargest fits in an int, so the cast keeps the number.
  line.game.*field = static_cast<Size>(*number);
}

using demogame::DemoGameOptions;

const std::vector<consolekit::DeclaredOption<CommandLine>>& Options() {
  using consolekit::Valued;
  // Built once on first use; the same list drives the options declared on the CLI11 app, the usage
  // words and the options list in the help.
  static const std::vector<consolekit::DeclaredOption<CommandLine>> options = {
      Valued("--seed", "N", "a whole number", "the seed of the names and squads (default 1)",
             TakeSize<&DemoGameOptions::seed>),
      Valued("--clubs", "N", "a whole number", "club records, 2 to 32767; the last stands for no club (default 48)",
             TakeSize<&DemoGameOptions::clubs>),
      Valued("--players", "N", "a whole number", "staff records before the end marker (default 1200)",
             TakeSize<&DemoGameOptions::players>),
      Valued("--staff-after-marker", "N", "a whole number",
             "staff records from the end marker on, the marker's own included (default 150)",
             TakeSize<&DemoGameOptions::staffAfterMarker>),
      Valued("--names", "N", "a whole number", "entries in each name file, at least 4 (default 400)",
             TakeSize<&DemoGameOptions::namesPerFile>),
      Valued("--squad-min", "N", "a whole number", "the fewest players in a squad (default 20)",
             TakeSize<&DemoGameOptions::squadMin>),
      Valued("--squad-max", "N", "a whole number", "the most players in a squad, at most 51 (default 30)",
             TakeSize<&DemoGameOptions::squadMax>),
      consolekit::Operand("FOLDER", &CommandLine::folder),
  };
  return options;
}

std::string Help() {
  const std::span<const consolekit::DeclaredOption<CommandLine>> declared = Options();
  std::vector<consolekit::OptionHelp> options = consolekit::OptionHelps(declared);
  // Help and version are flags added straight to the app in main rather than declared options, so
  // the help lists them by hand.
  options.push_back({std::string(consolekit::kHelpLabel), consolekit::kHelpHelp});
  options.push_back({"--version", "shows the program's version"});
  const consolekit::ExitStatus exits[] = {kWritten, kNotWritten, consolekit::kWrongUsage};
  return consolekit::UsagePrefixed(
             consolekit::UsageLines(kProgram, consolekit::UsageWords(declared)) + "\nmake_demo_game --version", true) +
         "\n"
         "Writes FOLDER/data/ with the five files of an invented game database: clubs,\n"
         "players and names made up by the program, the same bytes for the same seed\n"
         "and sizes.\n"
         "\n" +
         consolekit::OptionsList(options) + "\n" + consolekit::ExitStatusParagraph(exits) +
         "\n"
         "Example:\n"
         "  make_demo_game ~/demo\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Held for the whole run so that all output, help included, reaches a Windows console as UTF-8.
  const consolekit::Utf8Console console;
  CommandLine line;
  bool help = false, version = false;

  CLI::App app;
  app.set_help_flag();  // the help text is our own
  // Extras are allowed so that unknown words reach ParseCommandLine's own leftover check and get
  // its messages instead of CLI11's.
  app.allow_extras();
  app.add_flag("-h,--help", help);
  app.add_flag("--version", version);
  consolekit::DeclareOn(app, std::span(Options()), line);

  const auto read = consolekit::ParseCommandLine(app, consolekit::Arguments(argc, argv));
  // Help is answered before any usage error, so --help with a bad size or no folder still prints
  // the help and exits 0.
  if (help) {
    std::cout << Help();
    return kWritten.code;
  }
  // A parse error comes first; only a clean parse lets the first bad size through.
  consolekit::UsageStatus usage = read ? line.sizes : read;
  // --version needs an otherwise sound command line, but no folder.
  if (usage && version) {
    std::cout << kProgram << " " << consolekit::kVersion << "\n";
    return kWritten.code;
  }
  // Checked only when everything else is sound, so a missing folder is reported only after the
  // options are fine.
  if (usage && line.folder.empty()) {
    usage = consolekit::UsageError{"no folder given", consolekit::UsageErrorKind::MissingArgument};
  }
  if (!usage) {
    std::cerr << consolekit::WrongUsageText(kProgram, usage.error().problem, kProgram);
    return consolekit::kWrongUsage.code;
  }

  // Sizes that WriteDemoGame refuses come back as its error and exit with status 1, not as wrong
  // usage.
  const auto summary = demogame::WriteDemoGame(filekit::DiskFileSystem(), line.folder, line.game);
  if (!summary) {
    std::cerr << "make_demo_game: " << summary.error().Describe() << "\n";
    return kNotWritten.code;
  }
  std::cout << "Demo game written to " << line.folder << "/data: " << summary->clubs << " clubs, " << summary->players
            << " players (" << summary->squadPlayers << " in squads), " << summary->staffRecords << " staff records, "
            << summary->namesPerFile << " names per name file.\n";
  return kWritten.code;
}
