// The equipment options, and which of them each kind of equipment may carry.
#pragma once

#include <vector>

#include "shared/model/enumeration.h"

namespace morvane {

// clang-format off
MORVANE_CATALOGUE(EquipmentOptionType,
  (CriticalRateOption, 1),
  (IncreaseDamagePerLevelOption, 2),
  (IncreaseDamageOption, 3),
  (IncreaseAttackSpeedOption, 4),
  (LifeAfterKillOption, 5),
  (ManaAfterKillOption, 6),
  (IncreaseMaxHpOption, 7),
  (IncreaseMaxManaOption, 8),
  (DecreaseIncomingDamageOption, 9),
  (DefenseSuccesRateOption, 10),
  (GoldRateOption, 11),
  (ExperienceOption, 12),
  (ReflectDamageOption, 13),
  (CriticalDamageOption, 14));
// clang-format on

struct EquipmentOptionType : EquipmentOptionTypeMembers<EquipmentOptionType> {
  using EquipmentOptionTypeMembers::EquipmentOptionTypeMembers;

  static std::vector<EquipmentOptionType> WeaponOptions();
  static std::vector<EquipmentOptionType> NecklaceOptions();
  static std::vector<EquipmentOptionType> ArmorOptions();
  static std::vector<EquipmentOptionType> RingOptions();
};

}  // namespace morvane
