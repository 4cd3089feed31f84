// The window of a castle's reward chest. The list is the server's, and is asked for again after each pick-up.
#pragma once

#include <vector>

#include "platform/gui/window.h"
#include "shared/items/loot_item.h"

namespace morvane {

class ChasoCastlleRewardPanelUIController : public Window {
 public:
  ChasoCastlleRewardPanelUIController();

  void Open(uint8_t dungeonNumber);
  void ChaosCastleRewardChestItemsCallback(const std::vector<LootItem>& items);

 private:
  void LoadItems() const;
  void AddRow(const LootItem& entry, uint8_t slot);
  void PickupItemAction(const LootItem& entry, uint8_t slot) const;

  List _rewards = Find("rewards");
  uint8_t _dungeonNumber = 0;
};

}  // namespace morvane
