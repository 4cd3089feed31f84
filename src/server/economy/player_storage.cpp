/*
 * Moves coins and items between a player's own holdings and the storage, in answer to four
 * commands bound in the constructor. Each handler first checks that the player is near a storage
 * NPC and that the move can be made in full, then changes both sides and marks the storage for
 * saving.
 */
#include "server/economy/player_storage.h"

#include "server/economy/goods.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {

PlayerStorage::PlayerStorage(Player& player) : PlayerComponent(player) {
  player.CmdTransferMoneyToStorage.Serve(*this, &PlayerStorage::CmdTransferMoneyToStorage);
  player.CmdWithdrawMoneyFromStorage.Serve(*this, &PlayerStorage::CmdWithdrawMoneyFromStorage);
  player.CmdTransferItemToStorage.Serve(*this, &PlayerStorage::CmdTransferItemToStorage);
  player.CmdWithdrawItemToStorage.Serve(*this, &PlayerStorage::CmdWithdrawItemToStorage);
}

void PlayerStorage::CmdTransferMoneyToStorage(uint64_t amount) {
  // The balance is tested before the unsigned subtraction: with 50 coins, a request for 60 is
  // refused, not cut to 50.
  if (!IsNearStorage() || _player.Coins() < amount || !FitsCoinLimit(_player.StorageCoins(), amount)) return;
  _player.ServerRemoveCoins(amount);
  PlayerWrites::StorageCoins(_player) += amount;
  PlayerWrites::StorageRequiresSave(_player) = true;
}

void PlayerStorage::CmdWithdrawMoneyFromStorage(uint64_t amount) {
  if (!IsNearStorage() || _player.StorageCoins() < amount || !FitsCoinLimit(_player.Coins(), amount)) return;
  PlayerWrites::StorageCoins(_player) -= amount;
  _player.ServerAddCoins(amount);
  PlayerWrites::StorageRequiresSave(_player) = true;
}

void PlayerStorage::CmdTransferItemToStorage(int32_t index) {
  if (!IsNearStorage() || _player.Storage().Count() >= BaseConstants::StorageSlots) return;
  if (!CanChangeHands(_player.Inventory(), index)) return;
  // Added to storage before it is taken, while the index still names it.
  PlayerWrites::Storage(_player).Add(_player.Inventory()[index]);
  _player.ServerTakeEntry(index);
  PlayerWrites::StorageRequiresSave(_player) = true;
}

void PlayerStorage::CmdWithdrawItemToStorage(int32_t index) {
  if (!IsNearStorage() || !_player.InventoryHaveSlots(1) || !_player.Storage().HasIndex(index)) return;
  // Goes from storage to inventory. The entry is read before RemoveAt, after which the index would
  // name another entry or none.
  _player.ServerAddEntry(_player.Storage()[index]);
  PlayerWrites::Storage(_player).RemoveAt(index);
  PlayerWrites::StorageRequiresSave(_player) = true;
}

bool PlayerStorage::IsNearStorage() const { return IsNear(NpcType::Storage1) || IsNear(NpcType::Storage2); }

}  // namespace morvane
