// What a guild's name and notice may be, for the server that checks them and the windows in which they are typed.
#pragma once

#include <algorithm>
#include <string_view>

namespace morvane {

inline constexpr int kGuildNameMaxLength = 16;
inline constexpr int kGuildNoticeMaxLength = 255;

// English letters, digits and underscores, at least one.
constexpr bool IsValidGuildName(std::string_view name) {
  const auto isAllowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  return !name.empty() && name.size() <= kGuildNameMaxLength && std::ranges::all_of(name, isAllowed);
}

}  // namespace morvane
