// This server's registry of the market's listings. The database, which every server shares, has the last word.
#pragma once

#include <map>
#include <string>

#include "platform/core/singleton_behaviour.h"
#include "shared/items/game_market_item.h"

namespace morvane {

class WriteBatch;

// Every operation lets the database's StoreError through.
class MarketManager : public SingletonBehaviour<MarketManager> {
 public:
  // Adds the stored listings that the registry lacks.
  void LoadItems();
  // Both read the one stored listing when the registry lacks the id. One that was sold elsewhere may still be found.
  bool TryGetValue(const std::string& id, GameMarketItem& listing);
  bool TryRemove(const std::string& id, GameMarketItem& listing);
  void AddItem(GameMarketItem listing);
  // The owner's stored listings, expired ones too.
  int Count(const std::string& nickname) const;

  // For a character that is being deleted: adds the deletion of its listings and its proceeds to the caller's batch.
  void RemoveOwner(const std::string& nickname, WriteBatch& writes);

 private:
  void LoadItem(const std::string& id);

  std::map<std::string, GameMarketItem> _marketItems;
};

}  // namespace morvane
