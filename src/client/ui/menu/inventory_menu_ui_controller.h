// The inventory page: it opens the cards of what is clicked in the bag or the equipment, and sends their commands.
#pragma once

#include <string>

#include "client/ui/menu/menu_page.h"

namespace morvane {

class DestroyItemConfirmUIController;
class ItemInfoUIController;
enum class EquipmentSide : uint8_t;

class InventoryMenuUIController : public MenuPage {
 public:
  explicit InventoryMenuUIController(const Widget& page);

 private:
  void SetupPlayer(Player& player) override;
  void OnDisable() override { ClearView(); }

  void ListenToInventoryCard(Player& player);
  void ListenToEquipmentCard(Player& player);
  void DescribeInventoryItem(uint8_t slot);
  void DescribeEquipmentSlot(uint8_t slotId);
  // Does nothing for an empty slot.
  void DescribeWorn(uint8_t slotId, EquipmentSide side);
  void AskToDestroy(uint8_t slot, const std::string& itemName);
  void ClearView();

  Widget _blocker = Find("blocker");
  ItemInfoUIController& _inventoryItemInfo;
  ItemInfoUIController& _equipmentItemInfo;
  DestroyItemConfirmUIController& _destroyItemConfirmController;
};

}  // namespace morvane
