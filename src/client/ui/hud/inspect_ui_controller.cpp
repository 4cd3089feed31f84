/*
 * Draws another player's equipment and describes the item of a slot when asked, closing once the
 * handle to that player is empty.
 */
#include "client/ui/hud/inspect_ui_controller.h"

#include "client/ui/items/item_info_ui_controller.h"
#include "client/ui/menu/equipment_slots.h"
#include "shared/player/player.h"

namespace morvane {

InspectUIController::InspectUIController()
    : Window("hud/inspect"),
      _slots(Add<EquipmentSlots>(Find("equipment"))),
      _itemInfoUIController(Add<ItemInfoUIController>(Root())) {
  _slots.ShowEquipmentInfoEvent.Connect(*this, &InspectUIController::Describe);
  OnClick("close", &InspectUIController::CloseAction);
}

void InspectUIController::Open(Player& targetPlayer) {
  _targetPlayer = targetPlayer;
  Label(Find("title")).Write(targetPlayer.Nickname() + " equipment");
  // The description may still show an item of the player inspected before.
  _itemInfoUIController.Close();
  _slots.Draw(targetPlayer);
  Show();
}

void InspectUIController::Update() {
  if (!_targetPlayer) CloseAction();
}

void InspectUIController::Describe(uint8_t slotId) {
  // The player can vanish between the last Update and the press, so the handle is tested again
  // before it is followed.
  if (!_targetPlayer) return CloseAction();
  const GameItem& item = ShownInSlot(*_targetPlayer, slotId);
  if (!item.IsEmpty()) _itemInfoUIController.ShowSimpleInfo(item, "Equipment");
}

}  // namespace morvane
