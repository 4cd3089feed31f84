// The twelve slots of an EquipmentBoard, as the inventory page and the inspect window both show them.
#pragma once

#include <vector>

#include "client/ui/items/item_icon_ui_controller.h"
#include "platform/gui/window.h"

namespace morvane {

class Player;

// What the slot of this CharacterEquipmentType shows: for the weapon and the off hand, the item of the active set.
const GameItem& ShownInSlot(const Player& player, uint8_t slotId);

class EquipmentSlots : public Window {
 public:
  explicit EquipmentSlots(const Widget& board);

  // A slot was clicked; it may be empty.
  Signal<uint8_t> ShowEquipmentInfoEvent;

  void Draw(const Player& player) const;
  // Turns red whatever asks for more of an attribute than the player has.
  void TintUnusable(const Player& player) const;

 private:
  struct EquipmentSlotUIController {
    uint8_t itemType;
    ItemIconUIController itemIcon;
    Image slotImage;
  };

  Image _portrait = Find("portrait");
  std::vector<EquipmentSlotUIController> _slots;
};

}  // namespace morvane
