/*
 * Turns dotted text into a version and back, refusing text that is not two to four whole numbers.
 */
#include "database/version_number.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace morvane {

std::optional<VersionNumber> VersionNumber::TryParse(std::string_view text) {
  std::vector<std::int32_t> parts;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('.', start), text.size());
    std::int32_t part = -1;
    // The initial -1 covers both an empty part and one too large for 32 bits, since from_chars
    // then leaves it unchanged; "1." fails on its empty second part.
    if (std::from_chars(text.data() + start, text.data() + end, part).ptr != text.data() + end || part < 0) return {};
    parts.push_back(part);
    start = end + 1;
  }
  if (parts.size() < 2 || parts.size() > 4) return {};
  VersionNumber version{parts[0], parts[1]};
  if (parts.size() > 2) version.Build = parts[2];
  if (parts.size() > 3) version.Revision = parts[3];
  return version;
}

std::string VersionNumber::ToString() const {
  std::string text = std::to_string(Major) + "." + std::to_string(Minor);
  for (const auto& part : {Build, Revision}) {
    if (part) text.append(".").append(std::to_string(*part));
  }
  return text;
}

}  // namespace morvane
