// The weapon and attributes with which a new character of one weapon class starts.
#pragma once

#include <cstdint>

namespace morvane {

struct StartingState {
  std::int32_t weaponId = 0;
  std::int32_t strength = 0;
  std::int32_t agility = 0;
  std::int32_t vitality = 0;
  std::int32_t intelligence = 0;
  std::int32_t mind = 0;
};

}  // namespace morvane
