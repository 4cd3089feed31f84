// Walks a player by keys, joystick or a click on the ground.
#pragma once

#include "server/player/player_component.h"

namespace morvane {

class PlayerMovement : public PlayerComponent {
 public:
  explicit PlayerMovement(Player& player);

  // Where the player walks, or would walk: the input, or the way to the clicked point. No client needs it.
  Vec2 Direction() const { return _direction; }

 private:
  void CmdHandleInput(Vec2 direction);
  void CmdMouseMove(Vec2 position);
  void CmdStopMoving();

  void FixedUpdate() override;
  void FollowInput();
  void ServerHandleMovement();
  bool IsWalking() const;
  float Speed() const;
  float SpeedOfItems() const;

  // The client sends its keys only when they change, so the last direction holds until the next.
  Vec2 _input{0, 0};
  Vec2 _direction{0, 0};
  // Since the last request to leave, no held direction has called the wait off.
  bool _isLeaving = false;
  Vec2 _mouseMoveDestination{0, 0};
  // Kept, since a walk asks for it in every step and the equipment seldom changes.
  float _speedOfItems = 0;
};

}  // namespace morvane
