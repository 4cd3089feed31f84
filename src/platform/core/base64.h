// Bytes as Base64 text and back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

std::string ToBase64(std::span<const uint8_t> bytes);
// None for a text that is not Base64.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

}  // namespace morvane
