#pragma once
// Peak resident memory of a process that does one thing only.
//
// The process reports its own peak (VmHWM, counted from its exec) on standard
// output. The parent's wait4() figure cannot serve: on Linux a child's
// ru_maxrss starts from the peak of the parent it was spawned from.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// This process's peak resident memory in bytes, from /proc/self/status.
std::optional<std::int64_t> OwnPeakResidentBytes();

// Runs `program` with `arguments`, which is to print OwnPeakResidentBytes()
// as its only output and end with status 0; answers that number.
std::optional<std::int64_t> PeakResidentBytesOf(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace bench
