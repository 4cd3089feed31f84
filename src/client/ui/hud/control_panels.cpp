/*
 * Keeps the set-changing button up to date on both panels, and connects an attack button on the
 * touch one.
 */
#include "client/ui/hud/control_panels.h"

#include "client/ui/player_access.h"
#include "client/ui/player_display.h"
#include "client/world/player_targeting.h"

namespace morvane {

void PcUIController::SetupPlayer(Player& player) {
  player.EquipmentSetChangedCallback.Connect(*this, [this, &player] { DrawSetButton(_changeSetButton, player); });
  // The signal tells only of later changes, so the present set is drawn once here.
  DrawSetButton(_changeSetButton, player);
}

void MobileUIController::SetupPlayer(Player& player) {
  PcUIController::SetupPlayer(player);
  OnClick("attack", [this] {
    if (const ClientPlayer* client = PlayingPlayer(GetWorld())) client->Targeting().Attack();
  });
}

}  // namespace morvane
