// The bag: a row for each inventory entry, filtered by a tab, with the coins and the bag's fill.
#pragma once

#include <vector>

#include "client/ui/base_ui_controller.h"

namespace morvane {

class ItemListUISlot;

class InventoryBagUIController : public BaseUIController {
 public:
  enum class Tab { AllItems, Weapons, Armors, Jewelery, Potions, Misc };

  explicit InventoryBagUIController(const Widget& bag) : BaseUIController(bag) {}

  // By inventory slot.
  Signal<uint8_t> ShowItemInfoEvent;

 private:
  void SetupPlayer(Player& player) override;
  void ChooseTab(Tab tab);
  void DrawRows(size_t first, size_t end);
  ItemListUISlot& RowOf(size_t slot);

  List _content = Find("items");
  Label _goldText = Find("gold");
  Label _capacityText = Find("capacity");
  // Row i shows slot i. They are made as they are needed, since an inventory can hold more than its nominal size.
  std::vector<Handle<ItemListUISlot>> _bag;
  Tab _activeTab = Tab::AllItems;
};

}  // namespace morvane
