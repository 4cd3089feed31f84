// Walks a player by keys, joystick or a click on the ground.
#pragma once

#include "server/player/player_component.h"

namespace morvane {

class PlayerMovement : public PlayerComponent {
 public:
  explicit PlayerMovement(Player& player);

 private:
  void CmdHandleInput(Vec2 direction);
  void CmdMouseMove(Vec2 position);
  void CmdStopMoving();

  void FixedUpdate() override { ServerHandleMovement(); }
  void ServerHandleMovement();
  bool IsWalking() const;
  float Speed() const;

  Vec2 _mouseMoveDestination{0, 0};
};

}  // namespace morvane
