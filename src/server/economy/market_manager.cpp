/*
 * Keeps listings in a map by id, filled from the database by LoadItems and then one at a time by
 * the players' market commands. The static methods work on the database alone and leave the map
 * untouched, which is what lets them run off the game thread.
 */
#include "server/economy/market_manager.h"

#include "database/mappers/game_market_item_mapper.h"
#include "database/repositories.h"

namespace morvane {

void MarketManager::LoadItems() {
  for (const MarketItem& stored : MarketItemRepository::Query().ReadableList()) {
    AddItem(GameMarketItemMapper::Map(stored));
  }
}

std::optional<GameMarketItem> MarketManager::Find(const std::string& id) const {
  const auto found = _marketItems.find(id);
  if (found == _marketItems.end()) return std::nullopt;
  return found->second;
}

void MarketManager::Remove(const std::string& id) { _marketItems.erase(id); }

std::optional<GameMarketItem> MarketManager::Read(const std::string& id) {
  const auto objectId = ObjectId::TryParse(id);
  if (!objectId) return std::nullopt;
  const auto stored = MarketItemRepository::Get(*objectId);
  if (!stored) return std::nullopt;
  return GameMarketItemMapper::Map(*stored);
}

void MarketManager::AddItem(GameMarketItem listing) {
  const std::string id = listing.marketItemId;
  // An id that is already present keeps its entry, so loading or adding a listing twice does no
  // harm. The key is a separate copy because the listing is moved from in the same call.
  _marketItems.try_emplace(id, std::move(listing));
}

int MarketManager::Count(const std::string& nickname) {
  return static_cast<int>(MarketItemRepository::Query().Where(&MarketItem::Owner, nickname).Count());
}

void MarketManager::RemoveOwner(const std::string& nickname, WriteBatch& writes) {
  writes.DeleteAll(MarketItemRepository::Query().Where(&MarketItem::Owner, nickname));
  writes.DeleteAll(MarketSellCoinsRepository::Query().Where(&MarketSellCoins::Owner, nickname));
}

void MarketManager::ForgetOwner(const std::string& nickname) {
  // The map is ordered by id, not by owner, so this walks the whole registry.
  std::erase_if(_marketItems, [&](const auto& entry) { return entry.second.owner == nickname; });
}

}  // namespace morvane
