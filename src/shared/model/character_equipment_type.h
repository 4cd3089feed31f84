// The equipment slots; the Sub slots hold the second weapon set.
#pragma once

#include "shared/model/enumeration.h"

namespace morvane {

// clang-format off
MORVANE_CATALOGUE(CharacterEquipmentType,
  (Weapon, 0),
  (OffHand, 1),
  (SubWeapon, 2),
  (SubOffHand, 3),
  (Helmet, 4),
  (Armor, 5),
  (Pants, 6),
  (Gloves, 7),
  (Boots, 8),
  (RightRing, 9),
  (LeftRing, 10),
  (Necklace, 11),
  (Pet, 12),
  (Wings, 13));
// clang-format on

struct CharacterEquipmentType : CharacterEquipmentTypeMembers<CharacterEquipmentType> {
  using CharacterEquipmentTypeMembers::CharacterEquipmentTypeMembers;
};

}  // namespace morvane
