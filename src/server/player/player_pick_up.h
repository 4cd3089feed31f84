// Takes loot from the ground into a player's inventory, and shares coins with the party.
#pragma once

#include <cstdint>

#include "server/player/player_component.h"

namespace morvane {

class PlayerPickUp : public PlayerComponent {
 public:
  explicit PlayerPickUp(Player& player);

  // Picking any coin entry takes all the coins of that loot.
  void ServerPickItem(uint32_t dropId, uint32_t lootItemId);

 private:
  void CmdPickUpAll(uint32_t dropId);
  bool Sees(uint32_t dropId) const;
  void ShareGold(int32_t sum);
};

}  // namespace morvane
