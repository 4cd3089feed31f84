// Lets a player drink potions and ethers, each kind on a cooldown of its own.
#pragma once

#include <cstdint>

#include "platform/net/synced.h"
#include "server/player/player_component.h"

namespace morvane {

class PlayerPotions : public PlayerComponent {
 public:
  explicit PlayerPotions(Player& player);

 private:
  void CmdUseUsableItem(uint8_t usableItemType);
  void TryUsePotion(uint8_t usableItemType);
  void TryUseEther(uint8_t usableItemType);
  // Takes one piece from the inventory and starts the cooldown; false when it is too early or there is none.
  bool TryConsume(uint8_t usableItemType, Synced<float>& nextTimeUse);
};

}  // namespace morvane
