// Shows another player's equipment, for as long as that player is there.
#pragma once

#include "platform/gui/window.h"

namespace morvane {

class EquipmentSlots;
class ItemInfoUIController;
class Player;

class InspectUIController : public Window {
 public:
  InspectUIController();

  void Open(Player& targetPlayer);
  void CloseAction() { Hide(); }

 private:
  void Update() override;
  void Describe(uint8_t slotId);

  EquipmentSlots& _slots;
  ItemInfoUIController& _itemInfoUIController;
  Handle<Player> _targetPlayer;
};

}  // namespace morvane
