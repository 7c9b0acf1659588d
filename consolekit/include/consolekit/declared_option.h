#pragma once
// An operand or option of a command line, declared once: what the usage line
// and the help show of it, and the field of the program's (or command's)
// options that it fills. CLI11 is told of it from the same declaration.

#include <CLI/CLI.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "consolekit/help_text.h"

namespace consolekit {

// What takes a value that needs more than a copy (a number read from it): it
// is given the option's name, for its messages, and the value as given.
template <class Options>
using ValueTaker = void (*)(Options& options, std::string_view name, const std::string& value);

template <class Options>
using OptionField = std::variant<std::string Options::*, std::optional<std::string> Options::*, bool Options::*,
                                 std::vector<std::string> Options::*, ValueTaker<Options>>;

template <class Options>
struct DeclaredOption {
  std::string_view name;       // "--game", or an operand's "PATCH"
  std::string_view valueName;  // "DIR"; empty for a flag and an operand
  std::string_view typeName;   // what a value left out is called: "--game needs a folder"
  std::string_view help;       // its text in the list of options; empty for an operand
  bool optional;               // an operand that may be left out: "[TEXT]" in the usage
  OptionField<Options> field;

  bool IsOperand() const { return !name.starts_with('-'); }
};

template <class Options>
DeclaredOption<Options> Operand(std::string_view name, std::string Options::*field) {
  return {.name = name, .valueName = {}, .typeName = {}, .help = {}, .optional = false, .field = field};
}

template <class Options>
DeclaredOption<Options> OptionalOperand(std::string_view name, std::string Options::*field) {
  return {.name = name, .valueName = {}, .typeName = {}, .help = {}, .optional = true, .field = field};
}

template <class Options>
DeclaredOption<Options> Flag(std::string_view name, std::string_view help, bool Options::*field) {
  return {.name = name, .valueName = {}, .typeName = {}, .help = help, .optional = true, .field = field};
}

// An option with a value; given twice, the last counts, except for a list,
// which takes one value each time it is given.
template <class Options, class Field>
DeclaredOption<Options> Valued(std::string_view name, std::string_view valueName, std::string_view typeName,
                               std::string_view help, Field Options::*field) {
  return {.name = name, .valueName = valueName, .typeName = typeName, .help = help, .optional = true, .field = field};
}

template <class Options>
DeclaredOption<Options> Valued(std::string_view name, std::string_view valueName, std::string_view typeName,
                               std::string_view help, ValueTaker<Options> taker) {
  return {.name = name, .valueName = valueName, .typeName = typeName, .help = help, .optional = true, .field = taker};
}

// "PATCH", "[TEXT]", "[--game DIR]", "[--tsv]".
template <class Options>
std::string UsageWord(const DeclaredOption<Options>& option) {
  std::string word(option.name);
  if (!option.valueName.empty()) word += " " + std::string(option.valueName);
  return option.optional ? "[" + word + "]" : word;
}

template <class Options>
std::vector<std::string> UsageWords(std::span<const DeclaredOption<Options>> options) {
  std::vector<std::string> words;
  for (const auto& option : options) words.push_back(UsageWord(option));
  return words;
}

// The options' lines of the help, in the order declared; operands have none.
template <class Options>
std::vector<OptionHelp> OptionHelps(std::span<const DeclaredOption<Options>> options) {
  std::vector<OptionHelp> helps;
  for (const auto& option : options) {
    if (option.IsOperand()) continue;
    std::string label(option.name);
    if (!option.valueName.empty()) label += " " + std::string(option.valueName);
    helps.push_back({label, option.help});
  }
  return helps;
}

// Tells `app` of one option, bound to its field of `values`.
template <class Options, class Target>
void DeclareField(CLI::App& app, const DeclaredOption<Options>& option, Target& target) {
  const std::string name(option.name);
  const std::string typeName(option.typeName);
  if constexpr (std::is_same_v<Target, bool>) {
    app.add_flag(name, target);
  } else if constexpr (std::is_same_v<Target, std::vector<std::string>>) {
    // One value each time: a second word is an operand, not a value.
    app.add_option(name, target)->type_name(typeName)->allow_extra_args(false);
  } else if constexpr (std::is_same_v<Target, std::optional<std::string>>) {
    app.add_option_function<std::string>(name, [&target](const std::string& value) { target = value; })
        ->type_name(typeName)
        ->take_last();
  } else if (option.IsOperand()) {
    app.add_option(name, target);
  } else {
    app.add_option(name, target)->type_name(typeName)->take_last();
  }
}

// Tells `app` of each option, bound to its field of `values`.
template <class Options>
void DeclareOn(CLI::App& app, std::span<const DeclaredOption<Options>> options, Options& values) {
  for (const auto& option : options) {
    if (const auto* taker = std::get_if<ValueTaker<Options>>(&option.field)) {
      const std::string name(option.name);
      app.add_option_function<std::string>(
             name, [&values, taker = *taker, name](const std::string& value) { taker(values, name, value); })
          ->type_name(std::string(option.typeName))
          ->take_last();
      continue;
    }
    std::visit(
        [&](auto field) {
          if constexpr (!std::is_same_v<decltype(field), ValueTaker<Options>>) DeclareField(app, option, values.*field);
        },
        option.field);
  }
}

}  // namespace consolekit
