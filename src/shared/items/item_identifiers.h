// The fixed identifier of every item name.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace morvane::ItemIdentifiers {

using Table = std::unordered_map<std::string_view, int32_t>;

const Table& Identifiers();

// Throws std::out_of_range for a name that no item has; case matters.
int32_t Of(std::string_view name);

}  // namespace morvane::ItemIdentifiers
