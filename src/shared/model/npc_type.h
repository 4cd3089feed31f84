// The roles of the town's characters.
#pragma once

#include <cstdint>

#include "shared/model/named_enum.h"

namespace morvane {

// clang-format off
MORVANE_ENUM(NpcType, uint8_t,
  (CloseBattleMerchant, 0),
  (HeavyArmorMerchant, 1),
  (HunterMerchant, 2),
  (MageMerchant, 3),
  (PotionSeller, 4),
  (MiscSeller, 5),
  (Enchanter, 6),
  (MagicAnvil, 7),
  (DevilArenaGuardian, 8),
  (ChaosCastleGuardian, 9),
  (PhantomGuardian1, 10),
  (PhantomGuardian2, 11),
  (Marketplace, 12),
  (ResetManager, 13),
  (Storage1, 14),
  (Storage2, 15),
  (GuildMaster, 16));
// clang-format on

}  // namespace morvane
