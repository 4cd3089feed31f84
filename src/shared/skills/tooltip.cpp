/*
 * Writes values into patterns that are parsed only at run time, so a malformed one throws instead
 * of failing compilation.
 */
#include "shared/skills/tooltip.h"

#include <fmt/core.h>

namespace morvane {

void Tooltip::Append(std::string_view pattern, std::string_view value) {
  _text += fmt::format(fmt::runtime(pattern), value);
}

void Tooltip::Note(std::string_view text) {
  if (!IsNextLevel()) Line("{0}", text);
}

std::string Tooltip::Decimal(float value) { return fmt::format("{:g}", value); }

}  // namespace morvane
