// Saves characters together with other writes, and changes their goods only once all of it is stored.
//
//   SaveBatch batch;
//   batch.Writes().Claim<MarketItem>(id).Create(proceeds);
//   batch.Save(buyer, [=](Goods& goods) { goods.coins -= price; AddItem(goods.inventory, item); });
//   batch.Commit([](DealAnswer answer) { ... Taken: somebody was quicker, and nothing has changed });
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "database/documents/account.h"
#include "database/documents/character.h"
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

enum class DealAnswer {
  Stored,
  // A claim was lost: somebody was quicker.
  Taken,
  // The database failed, or did not take the deal in time.
  Failed,
};

// What a deal that waits for the database will have stored of one of its players, should it be stored.
struct DealInFlight {
  // Set on the database thread once the deal is stored.
  std::shared_ptr<const std::atomic<bool>> stored;
  Character character;
  AccountStorage storage;
  std::function<void(Goods&)> change;
};

// The character as the player holds it, with `change` made to its inventory and coins.
void ChangeStoredGoods(Character& character, const Player& player, const std::function<void(Goods&)>& change);

// Made and committed, or posted, within one call.
class SaveBatch {
 public:
  WriteBatch& Writes() { return _writes; }

  // Adds the character, and its storage if that has changed; each player at most once. `change` runs twice and must do
  // the same both times: on a copy of the goods, which is what gets stored, and after the commit on the player's own.
  SaveBatch& Save(Player& player, std::function<void(Goods&)> change = {});

  // A deal: stored on the database threads after the players' earlier writes while the world goes on, and refused when
  // the database has not taken it within its deadline. Until it is answered the players' goods are held (see
  // PlayerSession::AreGoodsHeld). In the step of the answer the players who are still in the world are changed, if it
  // was stored, and then `answered` runs. A failure is logged. Unless stored, nothing has changed.
  void Commit(std::function<void(DealAnswer)> answered = {});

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
  static void SendAway(const Prepared& prepared);
  // The player's own goods, as they were stored.
  static void ChangeGoods(Player& player, const std::function<void(Goods&)>& change);

  WriteBatch _writes;
  std::vector<Entry> _entries;
};

}  // namespace morvane
