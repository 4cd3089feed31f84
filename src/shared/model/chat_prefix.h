// The prefixes by which a typed line names its own channel.
#pragma once

#include <string_view>

#include "platform/core/text.h"

namespace morvane::ChatPrefix {

inline constexpr std::string_view Party = "/p ";
inline constexpr std::string_view Whisper = "/w ";
inline constexpr std::string_view Guild = "/g ";
inline constexpr std::string_view Global = "@";

// In either letter case.
inline bool Opens(std::string_view prefix, std::string_view line) { return ToLower(line).starts_with(prefix); }

}  // namespace morvane::ChatPrefix
