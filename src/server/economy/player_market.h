// Listing, buying, taking back and collecting. Each stores the character in one batch with the market's own documents,
// so a failed write or a crash leaves the goods either wholly here or wholly there. What a command reads of the
// database first, it reads while the goods are held.
#pragma once

#include <optional>
#include <string>

#include "platform/core/routine.h"
#include "platform/store/store_call.h"
#include "platform/store/store_queue.h"
#include "server/player/player_component.h"
#include "shared/items/game_market_item.h"

namespace morvane {

class SaveBatch;

class PlayerMarket : public PlayerComponent {
 public:
  explicit PlayerMarket(Player& player);

 private:
  void CmdAddItemToMarket(uint8_t inventorySlot, uint64_t price, uint8_t amount);
  void CmdBuyMarketItem(const std::string& marketItemId);
  void CmdReturnMarketItem(const std::string& marketItemId);
  void CmdTakeMarketSellsCoins();

  Routine AddItemToMarket(uint8_t inventorySlot, uint64_t price, uint8_t amount);
  Routine BuyMarketItem(std::string marketItemId);
  Routine ReturnMarketItem(std::string marketItemId);
  Routine TakeMarketSellsCoins();
  // Tells the player when the database fails the command.
  Routine AnsweredIfFailed(Routine command);

  StoreQueue::Lane Lane() const;
  // The stored listing, for an id that the registry lacks.
  StoreCall<std::optional<GameMarketItem>> ReadListing(const std::string& id) const;
  // Hands the listing to the player for `cost`, along with the batch.
  void Claim(const GameMarketItem& listing, uint64_t cost, SaveBatch& batch, bool tellIfTaken);
};

}  // namespace morvane
