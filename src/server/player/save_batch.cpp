#include "server/player/save_batch.h"

#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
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

SaveBatch& SaveBatch::Save(Player& player, std::function<void(Goods&)> change) {
  if (!player.Get<PlayerSession>()._inWorld) throw std::logic_error("A player outside the world cannot be saved");
  _entries.push_back({player, std::move(change)});
  return *this;
}

bool SaveBatch::TryCommit() {
  WriteBatch writes = _writes;
  std::vector<std::pair<Character, AccountStorage>> documents;
  for (const auto& [player, change] : _entries) {
    const auto& session = player.Get<PlayerSession>();
    auto& [character, storage] = documents.emplace_back(PrepareCharacterToSave(player, session._dbCharacter),
                                                        PrepareStorageToSave(player, session._dbStorage));
    if (change) StoreChangedGoods(character, player, change);
    writes.Update(character);
    if (player._storageRequiredSave) writes.Update(storage);
  }
  if (!writes.TryCommit()) return false;

  for (size_t i = 0; i < _entries.size(); ++i) {
    const auto& [player, change] = _entries[i];
    auto& session = player.Get<PlayerSession>();
    std::tie(session._dbCharacter, session._dbStorage) = std::move(documents[i]);
    player._storageRequiredSave = false;
    if (change) ChangeGoods(player, change);
  }
  return true;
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
