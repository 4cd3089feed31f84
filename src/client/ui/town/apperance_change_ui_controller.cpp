/*
 * Opens with the player's present look selected and sends the chosen one as a command on
 * confirmation.
 */
#include "client/ui/town/apperance_change_ui_controller.h"

#include "shared/player/player.h"

namespace morvane {

ApperanceChangeUIController::ApperanceChangeUIController() : Window("town/appearance") {
  OnClick("confirm", &ApperanceChangeUIController::ConfirmAction);
  OnClick("close", &Window::Hide);
}

void ApperanceChangeUIController::Open() {
  if (const Player* player = Player::LocalPlayer(GetWorld())) _looks.Select(player->PlayerSpriteName());
  Show();
}

void ApperanceChangeUIController::ConfirmAction() {
  Player* player = Player::LocalPlayer(GetWorld());
  // With no look chosen nothing is sent, yet the window closes all the same.
  if (player && _looks.HasLook()) player->CmdChangeSprite(_looks.Look());
  Hide();
}

}  // namespace morvane
