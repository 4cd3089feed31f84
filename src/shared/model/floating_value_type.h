// The floating texts above an entity and their looks.
#pragma once

#include <cstdint>
#include <string>

#include "shared/model/named_enum.h"

namespace morvane {

// clang-format off
MORVANE_ENUM(FloatingValueType, int32_t,
  (Normal, 0),
  (Critical, 1),
  (Miss, 2),
  (Monster, 3),
  (Experience, 4),
  (LevelUp, 5),
  (Gold, 6),
  (EnemyCritical, 7),
  (Skill, 8),
  (Heal, 9),
  (Bleeding, 10),
  (Reflect, 11),
  (Poison, 12),
  (Absorb, 13),
  (Parry, 14),
  (Block, 15),
  (EnchantedAttack, 16));
// clang-format on

struct MessagePopupModel {
  std::string Message;
  morvane::FloatingValueType FloatingValueType = morvane::FloatingValueType::Normal;
};

}  // namespace morvane
