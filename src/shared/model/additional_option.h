// The single additional option an item may have, with the word it puts before the item's name.
#pragma once

#include <vector>

#include "shared/model/enumeration.h"

namespace morvane {

// clang-format off
MORVANE_CATALOGUE(AdditionalOption,
  (None, 0),
  (Brutal, 1),
  (Strong, 2),
  (Amber, 3),
  (Azure, 4),
  (Evade, 5),
  (AdditionalDef, 6),
  (AdditionalDefRate, 7),
  (AdditionalHp, 8),
  (AdditionalMana, 9),
  (HpRegen, 10),
  (ManaRegen, 11),
  (ProcDmgDecrease, 12),
  (IncreaseMinDmg, 13),
  (IncreaseMaxDmg, 14),
  (IncreaseDamage, 15),
  (IncreaseCritDmg, 16),
  (IncreaseCritChance, 17),
  (IncreaseSkillDmg, 18),
  (IncreaseMagicDmg, 19),
  (IncreaseAttackSpeed, 20),
  (IncreaseAttackRate, 21),
  (ProcCooldownReduction, 22),
  (ProcReduceManaCost, 23),
  (ProcBuffSkillsDuration, 24));
// clang-format on

struct AdditionalOption : AdditionalOptionMembers<AdditionalOption> {
  using AdditionalOptionMembers::AdditionalOptionMembers;

  struct Ids : AdditionalOptionMembers::Ids {
    static constexpr uint8_t DmgDecrease = ProcDmgDecrease;
  };

  std::string_view GetPrefixName() const;

  // By the identifier of an ArmorSubType; empty for armour without a weight class.
  static std::vector<AdditionalOption> ArmorOptions(uint8_t armorSubTypeId);
  static std::vector<AdditionalOption> JeweleryOptions();
};

}  // namespace morvane
