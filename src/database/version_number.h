// A version of two to four parts. A part that is absent counts lower than any given one: 1.24 comes before 1.24.0.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

struct VersionNumber {
  std::int32_t Major = 0;
  std::int32_t Minor = 0;
  std::optional<std::int32_t> Build = std::nullopt;
  std::optional<std::int32_t> Revision = std::nullopt;

  static std::optional<VersionNumber> TryParse(std::string_view text);
  std::string ToString() const;

  auto operator<=>(const VersionNumber&) const = default;
};

}  // namespace morvane
