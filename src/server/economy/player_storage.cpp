#include "server/economy/player_storage.h"

#include "server/economy/goods.h"
#include "shared/player/player.h"

namespace morvane {

PlayerStorage::PlayerStorage(Player& player) : PlayerComponent(player) {
  player.CmdTransferMoneyToStorage.Serve(*this, &PlayerStorage::CmdTransferMoneyToStorage);
  player.CmdWithdrawMoneyFromStorage.Serve(*this, &PlayerStorage::CmdWithdrawMoneyFromStorage);
  player.CmdTransferItemToStorage.Serve(*this, &PlayerStorage::CmdTransferItemToStorage);
  player.CmdWithdrawItemToStorage.Serve(*this, &PlayerStorage::CmdWithdrawItemToStorage);
}

void PlayerStorage::CmdTransferMoneyToStorage(uint64_t amount) {
  if (IsNearStorage()) MoveCoins(_player._coins, _player._storageCoins, amount);
}

void PlayerStorage::CmdWithdrawMoneyFromStorage(uint64_t amount) {
  if (IsNearStorage()) MoveCoins(_player._storageCoins, _player._coins, amount);
}

void PlayerStorage::CmdTransferItemToStorage(int32_t index) {
  if (!IsNearStorage() || _player.Storage().Count() >= BaseConstants::StorageSlots) return;
  if (CanChangeHands(_player.Inventory(), index)) MoveEntry(_player.Inventory(), _player.Storage(), index);
}

void PlayerStorage::CmdWithdrawItemToStorage(int32_t index) {
  if (!IsNearStorage() || !_player.InventoryHaveSlots(1)) return;
  if (_player.Storage().HasIndex(index)) MoveEntry(_player.Storage(), _player.Inventory(), index);
}

bool PlayerStorage::IsNearStorage() const { return IsNear(NpcType::Storage1) || IsNear(NpcType::Storage2); }

void PlayerStorage::MoveCoins(Synced<uint64_t>& from, Synced<uint64_t>& to, uint64_t amount) {
  if (from.Get() < amount || !FitsCoinLimit(to, amount)) return;
  from -= amount;
  to += amount;
  _player._storageRequiredSave = true;
}

void PlayerStorage::MoveEntry(ItemList& from, ItemList& to, int index) {
  to.Add(from[index]);
  from.RemoveAt(index);
  _player._storageRequiredSave = true;
}

}  // namespace morvane
