// Hit points and mana that come back by themselves: with time, and through item options after a kill.
#pragma once

#include "server/player/player_component.h"

namespace morvane {

class PlayerRecovery : public PlayerComponent {
 public:
  explicit PlayerRecovery(Player& player);

 private:
  void ServerRegenTick();
  void ServerHpAfterKill();
  void ServerManaAfterKill();

  // Regeneration below one whole point, carried to the next tick.
  float _reserveHpPool = 0, _reserveManaPool = 0;
};

}  // namespace morvane
