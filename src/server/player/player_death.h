// What a player's death costs, and the way back to life in town.
#pragma once

#include <vector>

#include "server/player/player_component.h"
#include "shared/items/game_item.h"

namespace morvane {

class PlayerDeath : public PlayerComponent {
 public:
  explicit PlayerDeath(Player& player);

 private:
  struct Penalty;

  void ServerOnDeath();
  void LoseExperienceAndCoins(float share);
  std::vector<GameItem> LoseItems(const Penalty& penalty);
  void CmdRespawn();
};

}  // namespace morvane
