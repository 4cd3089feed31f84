#include "server/economy/player_market.h"

#include "database/mappers/game_market_item_mapper.h"
#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "server/economy/goods.h"
#include "server/economy/market_manager.h"
#include "server/player/save_batch.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr char kNotAvailable[] = "Item is not available.";

MarketManager& Market() { return *MarketManager::Singleton(); }

}  // namespace

PlayerMarket::PlayerMarket(Player& player) : PlayerComponent(player) {
  player.CmdAddItemToMarket.Serve(*this, &PlayerMarket::CmdAddItemToMarket);
  player.CmdBuyMarketItem.Serve(*this, &PlayerMarket::CmdBuyMarketItem);
  player.CmdReturnMarketItem.Serve(*this, &PlayerMarket::CmdReturnMarketItem);
  player.CmdTakeMarketSellsCoins.Serve(*this, &PlayerMarket::CmdTakeMarketSellsCoins);
}

void PlayerMarket::CmdAddItemToMarket(uint8_t inventorySlot, uint64_t price, uint8_t amount) {
  if (!IsNear(NpcType::Marketplace)) return;
  if (Market().Count(_player.Nickname()) >= BaseConstants::MaxMarketItemsOnSale) {
    return _player.TargetRpcShowErrorMessage(
        fmt::format("You can put only {} items in market.", BaseConstants::MaxMarketItemsOnSale));
  }
  if (!CanChangeHands(_player.Inventory(), inventorySlot)) return;
  if (price < 1 || price > Player::kMostStorableCoins || amount < 1) return;

  const GameItem item = PortionOf(_player.Inventory()[inventorySlot], amount);
  MarketItem stored = StoredItemMapper::ToListing(item, _player.Nickname(), price);
  SaveBatch batch;
  batch.Writes().Create(stored);
  batch.Save(_player, [=](Goods& goods) { RemovePortion(goods.inventory, inventorySlot, amount); }).Commit();
  Market().AddItem(GameMarketItemMapper::Map(stored));
}

void PlayerMarket::CmdBuyMarketItem(const std::string& marketItemId) {
  const auto& refuse = _player.TargetRpcShowErrorMessage;
  GameMarketItem listing;
  if (!IsNear(NpcType::Marketplace)) return;
  if (!Market().TryGetValue(marketItemId, listing) || listing.HoursLeftToExpire() <= 0) return refuse(kNotAvailable);
  if (!CanAddItem(_player.Inventory(), listing.GameItem())) return refuse("There is no space in inventory.");
  if (_player.Coins() < listing.price) return refuse("You don't have coins.");

  MarketSellCoins proceeds;
  proceeds.MarketItemId = ObjectId::Parse(marketItemId);
  proceeds.Owner = listing.owner;
  proceeds.Amount = listing.price;
  SaveBatch batch;
  batch.Writes().Create(proceeds);
  if (!TryClaim(listing, listing.price, batch)) refuse(kNotAvailable);
}

void PlayerMarket::CmdReturnMarketItem(const std::string& marketItemId) {
  GameMarketItem listing;
  if (!IsNear(NpcType::Marketplace) || !Market().TryGetValue(marketItemId, listing)) return;
  if (listing.owner != _player.Nickname() || !CanAddItem(_player.Inventory(), listing.GameItem())) return;
  SaveBatch batch;
  TryClaim(listing, 0, batch);
}

void PlayerMarket::CmdTakeMarketSellsCoins() {
  if (!IsNear(NpcType::Marketplace)) return;
  SaveBatch batch;
  uint64_t balance = _player.Coins();
  for (const MarketSellCoins& proceeds : MarketSellCoinsRepository::GetByOwner(_player.Nickname())) {
    // What the character's document could not hold keeps waiting.
    if (balance > Player::kMostStorableCoins || proceeds.Amount > Player::kMostStorableCoins - balance) continue;
    balance += proceeds.Amount;
    batch.Writes().Claim<MarketSellCoins>(proceeds.Id);
  }
  if (balance != _player.Coins()) batch.Save(_player, [=](Goods& goods) { goods.coins = balance; }).Commit();
}

bool PlayerMarket::TryClaim(GameMarketItem listing, uint64_t cost, SaveBatch& batch) {
  const std::string id = listing.marketItemId;
  batch.Writes().Claim<MarketItem>(ObjectId::Parse(id));
  batch.Save(_player, [cost, item = listing.GameItem()](Goods& goods) {
    AddItem(goods.inventory, item);
    goods.coins -= cost;
  });
  const bool claimed = batch.TryCommit();
  Market().TryRemove(id, listing);
  return claimed;
}

}  // namespace morvane
