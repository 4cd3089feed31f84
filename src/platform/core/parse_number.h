// Reads a number that makes up a whole text, but for white space around it.
#pragma once

#include <charconv>
#include <optional>

#include "platform/core/text.h"

namespace morvane {

// None for a text that is not a number within the type's range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace morvane
