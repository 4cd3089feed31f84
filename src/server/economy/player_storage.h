// Moves coins and items between a character and its account's storage.
#pragma once

#include "platform/net/synced.h"
#include "server/player/player_component.h"
#include "shared/items/inventory.h"

namespace morvane {

class PlayerStorage : public PlayerComponent {
 public:
  explicit PlayerStorage(Player& player);

 private:
  void CmdTransferMoneyToStorage(uint64_t amount);
  void CmdWithdrawMoneyFromStorage(uint64_t amount);
  void CmdTransferItemToStorage(int32_t index);
  void CmdWithdrawItemToStorage(int32_t index);

  bool IsNearStorage() const;
  void MoveCoins(Synced<uint64_t>& from, Synced<uint64_t>& to, uint64_t amount);
  void MoveEntry(ItemList& from, ItemList& to, int index);
};

}  // namespace morvane
