#include "server/player/save_batch.h"

#include <memory>

#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "database/store_jobs.h"
#include "server/player/player_documents.h"
#include "server/player/player_session.h"
#include "shared/model/collections.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

void StoreChangedGoods(Character& character, const Player& player, const std::function<void(Goods&)>& change) {
  SyncedList<GameItem> inventory;
  for (const GameItem& item : player.Inventory()) inventory.Add(item);
  Goods goods{inventory, player.Coins()};
  change(goods);
  character.Inventory = Select(inventory, StoredItemMapper::ToRow);
  character.Gold = goods.coins;
}

}  // namespace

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

SaveBatch::Prepared SaveBatch::Prepare() const {
  Prepared prepared{_entries, _writes};
  for (const auto& [player, change] : _entries) {
    const auto& session = player->Get<PlayerSession>();
    auto& [character, storage] = prepared.documents.emplace_back(PrepareCharacterToSave(*player, session._dbCharacter),
                                                                 PrepareStorageToSave(*player, session._dbStorage));
    if (change) StoreChangedGoods(character, *player, change);
    prepared.writes.Update(character);
    prepared.storageSaved.push_back(player->_storageRequiredSave);
    if (player->_storageRequiredSave) prepared.writes.Update(storage);
    prepared.lanes.push_back(AccountLane(character.AccountId));
    prepared.lanes.push_back(NameLane(character.Name));
  }
  return prepared;
}

void SaveBatch::Apply(const Prepared& prepared) {
  for (size_t i = 0; i < prepared.entries.size(); ++i) {
    Player* player = prepared.entries[i].player.Get();
    if (!player) continue;
    auto& session = player->Get<PlayerSession>();
    std::tie(session._dbCharacter, session._dbStorage) = prepared.documents[i];
    if (const auto& change = prepared.entries[i].change) ChangeGoods(*player, change);
  }
}

bool SaveBatch::TryCommit() {
  Prepared prepared = Prepare();
  const auto commit = [writes = prepared.writes] { return writes.TryCommit(); };
  if (!WaitInStore(prepared.lanes, commit)) return false;
  for (size_t i = 0; i < prepared.entries.size(); ++i) {
    if (prepared.storageSaved[i]) prepared.entries[i].player->_storageRequiredSave = false;
  }
  Apply(prepared);
  return true;
}

void SaveBatch::Post(std::function<void()> answered) {
  auto prepared = std::make_shared<Prepared>(Prepare());
  // A change to the storage made while this is stored marks it again.
  for (const Entry& entry : _entries) entry.player->_storageRequiredSave = false;
  const auto commit = [writes = prepared->writes] { writes.Commit(); };
  const auto answer = [prepared, answered = std::move(answered)](std::exception_ptr failure) {
    if (failure) {
      Guard([&] { std::rethrow_exception(failure); });
      for (size_t i = 0; i < prepared->entries.size(); ++i) {
        Player* player = prepared->entries[i].player.Get();
        if (player && prepared->storageSaved[i]) player->_storageRequiredSave = true;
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

void SaveBatch::ChangeGoods(Player& player, const std::function<void(Goods&)>& change) {
  Goods goods{player._inventory, player.Coins()};
  change(goods);
  player._coins = goods.coins;
}

void SaveBatch::Commit() {
  if (!TryCommit()) throw StoreError("A claimed document is gone.");
}

}  // namespace morvane
