// Combining items at the Magic Anvil.
#pragma once

#include <vector>

#include "server/player/player_component.h"

namespace morvane {

class PlayerCrafting : public PlayerComponent {
 public:
  explicit PlayerCrafting(Player& player);

 private:
  void CmdCraftItem(const std::vector<uint8_t>& selectedItemIndexes, int32_t orbOfChanceUsedCount);
};

}  // namespace morvane
