// An item's rarity; the identifier is also the number of equipment options the item carries.
#pragma once

#include "platform/core/color.h"
#include "shared/model/enumeration.h"

namespace morvane {

MORVANE_CATALOGUE(RarityType, (Normal, 0), (Magic, 1), (Rare, 2), (Unique, 3), (Legendary, 4));

struct RarityType : RarityTypeMembers<RarityType> {
  using RarityTypeMembers::RarityTypeMembers;

  constexpr Color GetRarityColor() const {
    switch (Id) {
      case Ids::Magic: return Color::FromBytes(0, 255, 0);
      case Ids::Rare: return Color::FromBytes(255, 235, 4);
      case Ids::Unique: return Color::FromBytes(0, 0, 255);
      case Ids::Legendary: return Color::FromBytes(255, 0, 255);
      default: return Color::FromBytes(255, 255, 255);
    }
  }
};

}  // namespace morvane
