// The base of the server's components that each give a player one feature.
#pragma once

#include <string>

#include "platform/core/scene_object.h"
#include "shared/model/npc_type.h"

namespace morvane {

class Player;
class PlayerSession;

inline constexpr char kNoSpaceInInventory[] = "There is no space in inventory";

class PlayerComponent : public Component {
 protected:
  explicit PlayerComponent(Player& player);

  // Sends the player's client a GameCommunicateMessage.
  void Tell(std::string message) const;
  // Death, a trade or a forced move holds the player's status, and nothing else may replace it.
  bool IsStatusHeld() const;
  // Whether the player stands within reach of the town character.
  bool IsNear(NpcType npcType) const;
  PlayerSession& Session() const;
  // Whether a deal of the player's holds its goods, as it waits for the database; if so the player is told that the
  // server is busy.
  bool RefusedAsBusy() const;

  Player& _player;
};

}  // namespace morvane
