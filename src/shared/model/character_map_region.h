// The regions of the world and their display names.
#pragma once

#include <string>

#include "shared/model/enumeration.h"

namespace morvane {

// clang-format off
MORVANE_CATALOGUE(CharacterMapRegion,
  (None, 0),
  (ValleyOfZaver, 1),
  (CaveOne, 2),
  (CaveTwo, 3),
  (Jungle, 4),
  (LostCastle, 5),
  (LostDungeon, 6),
  (DevilArena, 7),
  (ChaosCastle, 8));
// clang-format on

struct CharacterMapRegion : CharacterMapRegionMembers<CharacterMapRegion> {
  using CharacterMapRegionMembers::CharacterMapRegionMembers;

  constexpr bool IsEvent() const { return Id == Ids::DevilArena || Id == Ids::ChaosCastle; }
  // Throws for None: nobody is ever there.
  std::string GetRegionFullName() const;
};

}  // namespace morvane
