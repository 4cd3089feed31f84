#include "server/economy/market_manager.h"

#include "database/mappers/game_market_item_mapper.h"
#include "database/repositories.h"

namespace morvane {

void MarketManager::LoadItems() {
  for (const MarketItem& stored : MarketItemRepository::Query().ReadableList()) {
    AddItem(GameMarketItemMapper::Map(stored));
  }
}

// The id comes from a client, so an unknown one must cost no more than one look-up.
void MarketManager::LoadItem(const std::string& id) {
  const auto objectId = ObjectId::TryParse(id);
  if (!objectId) return;
  if (const auto stored = MarketItemRepository::Get(*objectId)) AddItem(GameMarketItemMapper::Map(*stored));
}

bool MarketManager::TryGetValue(const std::string& id, GameMarketItem& listing) {
  if (!_marketItems.contains(id)) LoadItem(id);
  const auto found = _marketItems.find(id);
  if (found == _marketItems.end()) return false;
  listing = found->second;
  return true;
}

bool MarketManager::TryRemove(const std::string& id, GameMarketItem& listing) {
  return TryGetValue(id, listing) && _marketItems.erase(id) > 0;
}

void MarketManager::AddItem(GameMarketItem listing) {
  const std::string id = listing.marketItemId;
  _marketItems.try_emplace(id, std::move(listing));
}

int MarketManager::Count(const std::string& nickname) const {
  return static_cast<int>(MarketItemRepository::Query().Where(&MarketItem::Owner, nickname).Count());
}

// Should the batch fail, the listings come back into the registry as they are asked for.
void MarketManager::RemoveOwner(const std::string& nickname, WriteBatch& writes) {
  writes.DeleteAll(MarketItemRepository::Query().Where(&MarketItem::Owner, nickname));
  writes.DeleteAll(MarketSellCoinsRepository::Query().Where(&MarketSellCoins::Owner, nickname));
  std::erase_if(_marketItems, [&](const auto& entry) { return entry.second.owner == nickname; });
}

}  // namespace morvane
