// The appearances that a character may take.
#pragma once

#include <string_view>

namespace morvane {

class World;

// Every observer makes a resource path out of the name, so only those of the art folder are let through.
bool IsPlayerLook(World& world, std::string_view name);

}  // namespace morvane
