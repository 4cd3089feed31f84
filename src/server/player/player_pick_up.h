// Takes loot from the ground into a player's inventory, and shares coins with the party.
#pragma once

#include <cstdint>
#include <vector>

#include "server/player/player_component.h"

namespace morvane {

class PlayerPickUp : public PlayerComponent {
 public:
  explicit PlayerPickUp(Player& player);

  // Picking any coin entry takes all the coins of that loot. Nothing is taken into goods that a deal holds.
  void ServerPickItem(uint32_t dropId, uint32_t lootItemId);

 private:
  void CmdPickUpAll(uint32_t dropId);
  bool Sees(uint32_t dropId) const;
  // The party's members near enough to share the coins that the player picks up, the player among them; none alone.
  std::vector<Player*> GoldReceivers() const;
  void ShareGold(const std::vector<Player*>& receivers, int32_t sum);
};

}  // namespace morvane
