// Raising an item's level at the Enchanter.
#pragma once

#include "server/player/player_component.h"

namespace morvane {

class PlayerEnchanting : public PlayerComponent {
 public:
  explicit PlayerEnchanting(Player& player);

 private:
  void CmdEnchanceItemWithDivine(uint8_t index);
  void CmdEnchanceItemWithBless(uint8_t index, int32_t orbOfChanceUsedCount);

  bool CanEnchant(uint8_t index, uint8_t levelLimit) const;
};

}  // namespace morvane
