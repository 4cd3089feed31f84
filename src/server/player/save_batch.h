// Saves characters together with other writes, and changes their goods only once all of it is stored.
//
//   SaveBatch batch;
//   batch.Writes().Claim<MarketItem>(id).Create(proceeds);
//   batch.Save(buyer, [=](Goods& goods) { goods.coins -= price; AddItem(goods.inventory, item); });
//   if (!batch.TryCommit()) ... somebody was quicker, and nothing has changed
#pragma once

#include <functional>
#include <vector>

#include "database/write_batch.h"
#include "platform/core/handle.h"
#include "platform/net/synced.h"
#include "shared/items/game_item.h"

namespace morvane {

class Player;

struct Goods {
  SyncedList<GameItem>& inventory;
  uint64_t coins;
};

// Made and committed, or posted, within one call.
class SaveBatch {
 public:
  WriteBatch& Writes() { return _writes; }

  // Adds the character, and its storage if that has changed; each player at most once. `change` runs twice and must do
  // the same both times: on a copy of the goods, which is what gets stored, and after the commit on the player's own.
  SaveBatch& Save(Player& player, std::function<void(Goods&)> change = {});

  // Waits, on this thread, until the database threads have stored it after the players' earlier writes.
  // False when a claim was lost; throws StoreError when the database fails. Either way nothing has changed.
  [[nodiscard]] bool TryCommit();
  // Treats a lost claim as a failure too.
  void Commit();

  // A save that changes no goods: it is stored on the database threads after the players' earlier writes, however
  // long the database takes, while the world goes on. `answered` runs in a later step, whatever the answer; a failure
  // is logged.
  void Post(std::function<void()> answered = {});

 private:
  struct Entry {
    Handle<Player> player;
    std::function<void(Goods&)> change;
  };
  struct Prepared;

  Prepared Prepare() const;
  static void Apply(const Prepared& prepared);
  // The player's own goods, as they were stored.
  static void ChangeGoods(Player& player, const std::function<void(Goods&)>& change);

  WriteBatch _writes;
  std::vector<Entry> _entries;
};

}  // namespace morvane
