// This server's registry of the market's listings. The database, which every server shares, has the last word.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/singleton_behaviour.h"
#include "shared/items/game_market_item.h"

namespace morvane {

class WriteBatch;

// The registry is the game thread's; the reads of the database are for the database threads, and let its StoreError
// through.
class MarketManager : public SingletonBehaviour<MarketManager> {
 public:
  // Adds the stored listings that the registry lacks.
  void LoadItems();
  // One that was sold elsewhere may still be found.
  std::optional<GameMarketItem> Find(const std::string& id) const;
  void Remove(const std::string& id);
  void AddItem(GameMarketItem listing);

  // The stored listing. The id comes from a client, so one that is no id costs no look-up.
  static std::optional<GameMarketItem> Read(const std::string& id);
  // The owner's stored listings, expired ones too.
  static int Count(const std::string& nickname);

  // For a character that is being deleted: adds the deletion of its listings and its proceeds to the caller's batch.
  static void RemoveOwner(const std::string& nickname, WriteBatch& writes);
  // Once that batch is stored: the owner's listings leave the registry, which keeps them while the deletion may yet
  // be refused.
  void ForgetOwner(const std::string& nickname);

 private:
  std::map<std::string, GameMarketItem> _marketItems;
};

}  // namespace morvane
