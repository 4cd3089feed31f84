// Moves coins and items between a character and its account's storage.
#pragma once

#include "server/player/player_component.h"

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
};

}  // namespace morvane
