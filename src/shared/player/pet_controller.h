// The companion that follows a player who wears a pet. The server moves it; clients find its look through its owner.
#pragma once

#include <string>

#include "platform/net/network_object.h"
#include "shared/items/game_item.h"

namespace morvane {

class PetController : public NetworkObject {
 public:
  // Where it is fetching coins from; (0, 0) while it follows its owner.
  Synced<Vec2> lootTarget{*this};
  Synced<std::string> ownerName{*this};

  // How far from its owner's feet the companion of this pet item wants to be.
  static Vec2 ShiftOf(const GameItem& pet) { return {0, pet.IsWingingPet() ? 0.8f : 0}; }
};

}  // namespace morvane
