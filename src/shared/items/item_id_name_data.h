// Numbers the items from 1 in the order of their table; these numbers are not the items' identifiers.
#pragma once

#include <string_view>

namespace morvane {

namespace ItemIdNameData {

// 0 and the blank name stand for each other. Both throw std::out_of_range for anything else that is not listed.
std::string_view GetName(int id);
int GetId(std::string_view name);

}  // namespace ItemIdNameData

}  // namespace morvane
