/*
 * Builds a fresh vector on each call, so callers may change theirs freely.
 */
#include "shared/model/equipment_option_type.h"

namespace morvane {

std::vector<EquipmentOptionType> EquipmentOptionType::WeaponOptions() {
  return {CriticalRateOption,        CriticalDamageOption, IncreaseDamagePerLevelOption, IncreaseDamageOption,
          IncreaseAttackSpeedOption, LifeAfterKillOption,  ManaAfterKillOption};
}

std::vector<EquipmentOptionType> EquipmentOptionType::NecklaceOptions() { return WeaponOptions(); }

std::vector<EquipmentOptionType> EquipmentOptionType::ArmorOptions() {
  return {IncreaseMaxHpOption, IncreaseMaxManaOption, DecreaseIncomingDamageOption, DefenseSuccesRateOption,
          GoldRateOption,      ExperienceOption,      ReflectDamageOption};
}

// The same seven options as ArmorOptions in another order, so a choice by index differs: index 3
// is ReflectDamageOption here and DefenseSuccesRateOption there.
std::vector<EquipmentOptionType> EquipmentOptionType::RingOptions() {
  return {IncreaseMaxHpOption, IncreaseMaxManaOption,   DecreaseIncomingDamageOption,
          ReflectDamageOption, DefenseSuccesRateOption, GoldRateOption,
          ExperienceOption};
}

}  // namespace morvane
