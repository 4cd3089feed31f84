// The buffs and debuffs that an entity can carry; times are seconds of the network clock.
#pragma once

#include <cstdint>

#include "platform/net/wire.h"
#include "shared/model/named_enum.h"

namespace morvane {

// clang-format off
MORVANE_ENUM(BuffType, uint8_t,
  (Protect, 0),
  (PowerUp, 1),
  (Taunt, 2),
  (RiseMorale, 3),
  (Berserker, 4),
  (Wrath, 5),
  (Overkill, 6),
  (Evasion, 7),
  (HallowedGround, 8),
  (ManaShield, 9),
  (InnerMagic, 10),
  (CriticalStrike, 11),
  (Bloodseeker, 12),
  (GuardianProtect, 13),
  (GuardianPowerUp, 14));
// clang-format on

MORVANE_ENUM(DebuffType, uint8_t, (ShatterDefence, 0), (IceArrow, 1), (CuttingSlash, 2), (Poison, 3), (Stun, 4));

struct BuffModel {
  BuffType buffType = BuffType::Protect;
  double start = 0;
  double duration = 0;
  int32_t value = 0;
  int32_t subvalue = 0;
  bool onlyOverriddenByHigherValue = false;
  MORVANE_FIELDS(buffType, start, duration, value, subvalue, onlyOverriddenByHigherValue)

  bool operator==(const BuffModel&) const = default;
};

struct DebuffModel {
  DebuffType debuffType = DebuffType::ShatterDefence;
  float start = 0;
  float duration = 0;
  uint16_t value = 0;
  uint32_t maker = 0;  // network id of the entity credited with the damage
  float delay = 0;     // seconds before it begins to do damage
  MORVANE_FIELDS(debuffType, start, duration, value, maker, delay)

  bool operator==(const DebuffModel&) const = default;
};

}  // namespace morvane
