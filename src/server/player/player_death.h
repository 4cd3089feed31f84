// What a player's death costs, and the way back to life in town.
#pragma once

#include <string>
#include <vector>

#include "platform/core/vec2.h"
#include "server/player/player_component.h"
#include "shared/items/game_item.h"

namespace morvane {

class PlayerDeath : public PlayerComponent {
 public:
  explicit PlayerDeath(Player& player);

 private:
  struct Penalty;

  void ServerOnDeath();
  // Its coins, and now and then an item, which fall where it died.
  void LoseGoods(const Penalty& penalty, Vec2 position, const std::string& scene);
  std::vector<GameItem> LoseItems(const Penalty& penalty);
  void CmdRespawn();
};

}  // namespace morvane
