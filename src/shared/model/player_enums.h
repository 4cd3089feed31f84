// The small vocabularies of a player's synchronised state and commands.
#pragma once

#include <cstdint>

#include "shared/model/named_enum.h"

namespace morvane {

// clang-format off
MORVANE_ENUM(Status, uint8_t,
  (IDLE, 0),
  (MOVING, 1),
  (DEAD, 2),
  (TRADING, 3),
  (NormalAttackChaseTarget, 4),
  (ForceMove, 5),
  (SkillChaseTarget, 6),
  (Mouse_Moving, 7));
// clang-format on

MORVANE_ENUM(TradeStatus, uint8_t, (Free, 0), (Accepted, 1));
MORVANE_ENUM(EquipmentSet, uint8_t, (One, 1), (Two, 2));
MORVANE_ENUM(Stat, uint8_t, (Strength, 0), (Agility, 1), (Vitality, 2), (Intelligence, 3), (Wisdom, 4));
MORVANE_ENUM(ResetAmount, uint8_t, (One, 0), (Five, 1), (Ten, 2), (All, 3));

// How many points a reset takes from an attribute that stands at `stats`; it never goes below the base value.
int GetNumber(ResetAmount resetAmount, int stats);

}  // namespace morvane
