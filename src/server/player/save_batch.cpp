/*
 * Turns the players added to a batch into documents and writes, stores them on a database thread,
 * and brings the players into line with the result when the answer comes. Commit and Post both
 * start from Prepare, whose snapshot is shared by the job and its answer, so the batch itself may
 * be gone by then. Commit holds the goods until the answer and changes them only on success; Post
 * holds nothing and instead marks the storage as unsaved again on failure. In both, a lost claim
 * travels as ClaimLost, which keeps it apart from a database failure.
 */
#include "server/player/save_batch.h"

#include <memory>

#include "database/account_claims.h"
#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "database/store_jobs.h"
#include "platform/core/log.h"
#include "platform/net/network_server.h"
#include "server/lobby/morvane_network_manager.h"
#include "server/player/player_documents.h"
#include "server/player/player_session.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {
namespace {

// Thrown on the database thread when TryCommit returns false, and caught by type in the answer.
class ClaimLost : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A server that another has taken for gone, and whose accounts it has claimed since, writes nothing of theirs.
void GuardClaim(WriteBatch& writes, ObjectId accountId) {
  // In a world without a network manager no claim is added, and the batch commits without that
  // condition.
  World& world = World::Current();
  if (const MorvaneNetworkManager* manager = MorvaneNetworkManager::Singleton(world)) {
    AccountClaims::HeldBy(writes, accountId, manager->networkAddress, world.UtcNow());
  }
}

}  // namespace

// Works on a copy of the inventory, so the player keeps the old goods until Apply. With 500 coins
// and a change that takes 120, the document gets 380 while the player still shows 500.
void ChangeStoredGoods(Character& character, const Player& player, const std::function<void(Goods&)>& change) {
  SyncedList<GameItem> inventory;
  for (const GameItem& item : player.Inventory()) inventory.Add(item);
  Goods goods{inventory, player.Coins()};
  change(goods);
  character.Inventory = Select(inventory, StoredItemMapper::ToRow);
  // Goods refers to the inventory but holds the coins by value, so the new sum has to be copied
  // back by hand.
  character.Gold = goods.coins;
}

// Entries, documents and storageSaved run in parallel: index i means the same player in all three.
// The entries hold handles, since a player may leave before the answer.
struct SaveBatch::Prepared {
  std::vector<Entry> entries;
  WriteBatch writes;
  StoreLanes lanes;
  std::vector<std::pair<Character, AccountStorage>> documents;
  std::vector<bool> storageSaved;
};

SaveBatch& SaveBatch::Save(Player& player, std::function<void(Goods&)> change) {
  if (!player.Get<PlayerSession>()._inWorld) throw std::logic_error("A player outside the world cannot be saved");
  _entries.push_back({player, std::move(change)});
  return *this;
}

// Changes neither the batch nor the players. Each player adds a claim check, a character update, a
// storage update if one is due, and two lanes, so a trade between two players waits on four lanes.
SaveBatch::Prepared SaveBatch::Prepare() const {
  Prepared prepared{_entries, _writes};
  for (const auto& [player, change] : _entries) {
    const auto& session = player->Get<PlayerSession>();
    auto& [character, storage] = prepared.documents.emplace_back(PrepareCharacterToSave(*player, session._dbCharacter),
                                                                 PrepareStorageToSave(*player, session._dbStorage));
    if (change) ChangeStoredGoods(character, *player, change);
    GuardClaim(prepared.writes, character.AccountId);
    prepared.writes.Update(character);
    // Noted now because Post clears the flag right after this, and the answer must know whose
    // storage was in the batch.
    prepared.storageSaved.push_back(PlayerWrites::StorageRequiresSave(*player));
    if (PlayerWrites::StorageRequiresSave(*player)) prepared.writes.Update(storage);
    prepared.lanes.push_back(AccountLane(character.AccountId));
    prepared.lanes.push_back(NameLane(character.Name));
  }
  return prepared;
}

// Runs in the world after a successful store. The stored documents become the session's, from
// which the next Prepare starts, and then the change is made a second time, now to the player's
// own goods. Players who have left are skipped.
void SaveBatch::Apply(const Prepared& prepared) {
  for (size_t i = 0; i < prepared.entries.size(); ++i) {
    Player* player = prepared.entries[i].player.Get();
    if (!player) continue;
    auto& session = player->Get<PlayerSession>();
    std::tie(session._dbCharacter, session._dbStorage) = prepared.documents[i];
    if (const auto& change = prepared.entries[i].change) ChangeGoods(*player, change);
  }
}

void SaveBatch::Commit(std::function<void(DealAnswer)> answered) {
  auto prepared = std::make_shared<Prepared>(Prepare());
  // A loop of its own, ahead of the one that holds the goods: if the second of two players is in
  // another deal, the throw leaves the first one unheld.
  for (const Entry& entry : _entries) {
    if (entry.player->Get<PlayerSession>()._deal) throw std::logic_error("A player's goods are held by another deal");
  }
  // Shared by the job, which sets it, and by the deal of each session, which can read it before
  // the answer arrives.
  const auto stored = std::make_shared<std::atomic<bool>>(false);
  for (size_t i = 0; i < _entries.size(); ++i) {
    PlayerSession& session = _entries[i].player->Get<PlayerSession>();
    const auto& [character, storage] = prepared->documents[i];
    session._deal = DealInFlight{stored, character, storage, _entries[i].change};
    session.HoldGoods();
  }
  // A final save that follows reads the outcome here, before any answer reaches the world.
  const auto commit = [writes = prepared->writes, stored] {
    if (!writes.TryCommit()) throw ClaimLost("A claimed document is gone");
    *stored = true;
  };
  const auto answer = [prepared, answered = std::move(answered)](std::exception_ptr failure) {
    DealAnswer outcome = DealAnswer::Stored;
    try {
      if (failure) std::rethrow_exception(failure);
    } catch (const ClaimLost&) {
      // Also the outcome when a claim that the caller put into Writes() fails, as when an item is
      // already sold.
      outcome = DealAnswer::Taken;
    } catch (...) {
      outcome = DealAnswer::Failed;
      Guard([&] { std::rethrow_exception(failure); });
    }
    if (outcome == DealAnswer::Stored) {
      for (size_t i = 0; i < prepared->entries.size(); ++i) {
        Player* player = prepared->entries[i].player.Get();
        // Cleared only after success, so a failed deal leaves the storage marked for the next
        // save.
        if (player && prepared->storageSaved[i]) PlayerWrites::StorageRequiresSave(*player) = false;
      }
      Apply(*prepared);
    }
    // Runs for every outcome, or a refused deal would leave the goods held for good. It follows
    // Apply, so the goods are released only once they are changed.
    for (const Entry& entry : prepared->entries) {
      if (Player* player = entry.player.Get()) {
        PlayerSession& session = player->Get<PlayerSession>();
        session._deal.reset();
        session.ReleaseGoods();
      }
    }
    if (answered) Guard([&] { answered(outcome); });
  };
  try {
    PostToStore(prepared->lanes, StoreQueue::kRefusedWhenLate, commit, answer);
  } catch (const StoreError&) {
    // The job was not accepted, so no answer will come from the store; calling it here releases
    // the goods taken above.
    answer(std::current_exception());
  }
}

void SaveBatch::Post(std::function<void()> answered) {
  auto prepared = std::make_shared<Prepared>(Prepare());
  // A change to the storage made while this is stored marks it again.
  for (const Entry& entry : _entries) PlayerWrites::StorageRequiresSave(*entry.player) = false;
  const auto commit = [writes = prepared->writes] {
    if (!writes.TryCommit()) throw ClaimLost("The account is held by another server");
  };
  const auto answer = [prepared, answered = std::move(answered)](std::exception_ptr failure) {
    if (failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const ClaimLost&) {
        // Only a lost claim disconnects the players. After other failures they play on, and the
        // restored mark lets a later save store the storage.
        SendAway(*prepared);
      } catch (...) {
        Guard([&] { std::rethrow_exception(failure); });
      }
      for (size_t i = 0; i < prepared->entries.size(); ++i) {
        Player* player = prepared->entries[i].player.Get();
        // Only storages that were in this batch are marked again; the flag of the others is left
        // as it is.
        if (player && prepared->storageSaved[i]) PlayerWrites::StorageRequiresSave(*player) = true;
      }
    } else {
      Apply(*prepared);
    }
    if (answered) Guard(answered);
  };
  try {
    PostToStore(prepared->lanes, StoreQueue::kWaitsForever, commit, answer);
  } catch (const StoreError&) {
    answer(std::current_exception());
  }
}

// Whoever plays on an account that another server has taken meanwhile plays on nothing that will be stored.
void SaveBatch::SendAway(const Prepared& prepared) {
  for (const Entry& entry : prepared.entries) {
    Player* player = entry.player.Get();
    if (!player) continue;
    Log::Warning("{} is sent away: another server holds the account now", player->Nickname());
    player->GetWorld().Server().Disconnect(player->OwnerConnection());
  }
}

// Here the inventory is the player's own list and is changed in place; only the coins need writing
// back.
void SaveBatch::ChangeGoods(Player& player, const std::function<void(Goods&)>& change) {
  Goods goods{PlayerWrites::Inventory(player), player.Coins()};
  change(goods);
  PlayerWrites::Coins(player) = goods.coins;
}

}  // namespace morvane
