// The client's interaction lock, and the windows that can hold it.
#pragma once

#include <cstdint>

#include "shared/model/named_enum.h"

namespace morvane {

// clang-format off
MORVANE_ENUM(BlockSource, int32_t,
  (None, 0),
  (ChatInput, 1),
  (Reset, 2),
  (Menu, 3),
  (Merchant, 4),
  (Enchant, 5),
  (Trade, 6),
  (Warping, 7),
  (StorageBox, 8),
  (Waypoint, 9),
  (Board, 10),
  (OptionPanel, 11),
  (GuildCreate, 12),
  (GuildPanel, 13),
  (CommandMenu, 14),
  (FriendsPanel, 15),
  (PhantomGuardian, 16),
  (MarketPanel, 17),
  (Crafting, 18),
  (Quest, 19),
  (DevilArena, 20),
  (ChaosCastle, 21));
// clang-format on

struct InteractionsBlock {
  bool IsBlocked = false;
  morvane::BlockSource BlockSource = morvane::BlockSource::None;
};

}  // namespace morvane
