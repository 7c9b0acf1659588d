#pragma once
// rosterpatch's exit statuses, in one table: the constants that the commands
// answer and the overview's paragraph both come from it. A command's --help
// tells what each means for that command.

#include <array>
#include <cstddef>

#include "consolekit/help_text.h"

namespace rosterpatch {

enum class Exit : std::size_t { AllCarriedOut, SomePassedOver, OtherVersion, NothingDone, StoppedByFile, WrongUsage };

inline constexpr std::array<consolekit::ExitStatus, 6> kExitStatuses = {{
    {0, "done"},
    {1, "some entry passed over"},
    {2, "stopped at an entry of another version"},
    {3, "nothing done"},
    {4, "a file error stopped the run part-way\n"},  // the overview breaks its line there
    consolekit::kWrongUsage,
}};

constexpr int ExitCode(Exit exit) { return kExitStatuses[static_cast<std::size_t>(exit)].code; }

inline constexpr int kAllCarriedOut = ExitCode(Exit::AllCarriedOut);
inline constexpr int kSomePassedOver = ExitCode(Exit::SomePassedOver);
inline constexpr int kOtherVersion = ExitCode(Exit::OtherVersion);
inline constexpr int kNothingDone = ExitCode(Exit::NothingDone);
inline constexpr int kStoppedByFile = ExitCode(Exit::StoppedByFile);
inline constexpr int kWrongUsage = ExitCode(Exit::WrongUsage);

}  // namespace rosterpatch
