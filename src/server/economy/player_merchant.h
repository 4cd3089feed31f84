// Buying from the town's merchants and selling to them.
#pragma once

#include "server/player/player_component.h"
#include "shared/model/npc_type.h"

namespace morvane {

class PlayerMerchant : public PlayerComponent {
 public:
  explicit PlayerMerchant(Player& player);

 private:
  void CmdBuyMerchantItem(int32_t index, uint8_t amount, NpcType npcType);
  void CmdSellItemToMerchant(uint8_t inventoryIndex, uint8_t amount);
};

}  // namespace morvane
