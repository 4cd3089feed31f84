// Listing, buying, taking back and collecting. Each stores the character in one batch with the market's own documents,
// so a failed write or a crash leaves the goods either wholly here or wholly there.
#pragma once

#include <string>

#include "server/player/player_component.h"

namespace morvane {

class SaveBatch;
struct GameMarketItem;

class PlayerMarket : public PlayerComponent {
 public:
  explicit PlayerMarket(Player& player);

 private:
  void CmdAddItemToMarket(uint8_t inventorySlot, uint64_t price, uint8_t amount);
  void CmdBuyMarketItem(const std::string& marketItemId);
  void CmdReturnMarketItem(const std::string& marketItemId);
  void CmdTakeMarketSellsCoins();

  // Hands the listing to the player for `cost`, along with the batch. False when somebody else was quicker.
  bool TryClaim(GameMarketItem listing, uint64_t cost, SaveBatch& batch);
};

}  // namespace morvane
