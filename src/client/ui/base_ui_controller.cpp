/*
 * Looks for the local player on each update until one is found, then passes it to SetupPlayer and
 * stops looking.
 */
#include "client/ui/base_ui_controller.h"

#include "shared/player/player.h"

namespace morvane {

Player* BaseUIController::GetPlayer() const { return _player.Get(); }

void BaseUIController::Update() {
  if (_bound) return;
  _player = Player::LocalPlayer(GetWorld());
  _bound = static_cast<bool>(_player);
  if (_bound) SetupPlayer(*_player);
}

}  // namespace morvane
