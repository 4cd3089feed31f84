// The waystones that a player can warp to.
#pragma once

#include <cstdint>

#include "shared/model/named_enum.h"

namespace morvane {

// clang-format off
MORVANE_ENUM(WarpPoint, uint8_t,
  (Zaver, 0),
  (CaveOne, 1),
  (CaveTwo, 2),
  (Jungle1, 3),
  (Jungle2, 4),
  (Jungle3, 5),
  (LostCastle, 6),
  (LostDungeon, 7));
// clang-format on

}  // namespace morvane
