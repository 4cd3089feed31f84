// What a monster is doing, as its observers see it.
#pragma once

#include <cstdint>

#include "shared/model/named_enum.h"

namespace morvane {

// clang-format off
MORVANE_ENUM(State, uint8_t,
  (IDLE, 0),
  (RANDOM_MOVING, 1),
  (CHASE_TARGET, 2),
  (CASTING, 3),
  (DEAD, 4),
  (ATTACKING, 5),
  (RETURN, 6),
  (ForceMove, 7));
// clang-format on

}  // namespace morvane
