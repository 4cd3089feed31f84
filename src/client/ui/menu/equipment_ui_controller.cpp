/*
 * Redraws the worn items and the set button whenever the player's equipment, active set or sprite
 * changes. The tint also depends on the player's attributes, which have no subscription here, so
 * Update applies it again each time.
 */
#include "client/ui/menu/equipment_ui_controller.h"

#include "client/ui/player_display.h"
#include "client/world/client_player.h"
#include "shared/player/player.h"

namespace morvane {

EquipmentUIController::EquipmentUIController(const Widget& worn) : BaseUIController(worn) {
  OnClick("changeSet", &EquipmentUIController::ChangeWeaponSetOnClick);
}

void EquipmentUIController::ChangeWeaponSetOnClick() {
  if (ClientPlayer* client = ClientPlayer::Of(GetWorld())) client->ClientSwitchSet();
}

void EquipmentUIController::SetupPlayer(Player& player) {
  const auto draw = [this, &player] {
    _slots.Draw(player);
    DrawSetButton(_changeSetButton, player);
  };
  player.EquipmentChanged().Connect(*this, draw);
  player.EquipmentSetChangedCallback.Connect(*this, draw);
  player.PlayerSpriteNameChanged().Connect(*this, draw);
  // Shows what the player already wears, without waiting for a first change.
  draw();
}

void EquipmentUIController::Update() {
  BaseUIController::Update();
  if (GetPlayer()) _slots.TintUnusable(*GetPlayer());
}

}  // namespace morvane
