// Turns keys, joysticks, clicks and touches into the local player's commands, and keeps the camera on it.
#pragma once

#include "client/world/client_player.h"
#include "platform/gui/controls.h"

namespace morvane {

class ClickTarget;
class Display;

class PlayerInput : public Component {
 public:
  explicit PlayerInput(Player& player);

  // Does nothing without the touch controls.
  void SetActiveJoystick(JoystickType type);

 private:
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override { _joysticks.Destroy(); }

  bool MayAct() const;
  Vec2 WantedDirection() const;
  void HandleMovement();
  void CheckClickOnScreen(Vec2 point, const ClickTarget* hit);
  void SpawnMovePoint(Vec2 origin) const;
  void HandleKeyboardClick();

  Player& _player;
  ClientPlayer& _client;
  Display& _display;
  Widget _joysticks;
  Joystick _activeJoystick;
  bool _mobilePointAndClickOn = false;
  Vec2 _sentDirection{0, 0};
  double _nextSend = 0;
};

}  // namespace morvane
