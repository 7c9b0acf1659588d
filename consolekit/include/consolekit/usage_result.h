#pragma once
// What is wrong with a command line travels as a value, in the shape of
// filekit::Result: a value, or an error in words with a kind to act on.

#include <string>
#include <utility>
#include <variant>

namespace consolekit {

// What kind of mistake it was, for callers that act on it: never read the
// words of `problem` for that.
enum class UsageErrorKind {
  UnknownOption,       // no command takes it
  OptionOfOther,       // another command takes it, or the program before the command
  MissingValue,        // an option given without its value
  UnknownCommand,      // a word where a command was expected
  TooManyArguments,    // an operand that no command takes
  MissingArgument,     // an operand or option that the command needs is not there
  BadValue,            // a value that the option does not take
  ConflictingOptions,  // options that do not go together
  Other,               // CLI11 found it; its own words tell
};

struct UsageError {
  std::string problem;  // one line a user can act on
  UsageErrorKind kind = UsageErrorKind::Other;
};

template <class T>
class [[nodiscard]] UsageResult {
 public:
  UsageResult(T value) : state_(std::move(value)) {}
  UsageResult(UsageError error) : state_(std::move(error)) {}

  explicit operator bool() const { return std::holds_alternative<T>(state_); }
  const T& operator*() const { return std::get<T>(state_); }
  const UsageError& error() const { return std::get<UsageError>(state_); }

 private:
  std::variant<T, UsageError> state_;
};

struct Fine {};
using UsageStatus = UsageResult<Fine>;

inline UsageStatus UsageOk() { return Fine{}; }

}  // namespace consolekit
