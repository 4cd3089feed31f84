// The layers that follow a player's body frame by frame: the weapon, the off hand and the wings.
#pragma once

#include "platform/gui/canvas.h"

namespace morvane {

class Display;
class Player;
struct GameItem;

enum class Direction { none, left, top, right, bottom };

// A body has three frames for each direction.
int FirstFrame(Direction direction);

// Something held, drawn only while the player can wear it. A layer with nothing to show has no sprite.
class SubAnimation {
 public:
  SubAnimation(Display& display, const Player& player) : _display(display), _player(player) {}

 protected:
  SpriteDraw Holding(const GameItem& item, SpriteDraw body) const;

  Display& _display;
  const Player& _player;
};

struct WeaponSubAnimation : SubAnimation {
  using SubAnimation::SubAnimation;

  // +1 in front of the body, -1 behind it.
  static int GetOrder(Vec2 look, bool isBow);
  SpriteDraw Follow(const SpriteDraw& body) const;
};

struct OffhandSubAnimation : SubAnimation {
  using SubAnimation::SubAnimation;

  static int GetOrder(Vec2 look);
  // It reckons the diagonals otherwise than the body and the wings do.
  static Direction GetDirection(Vec2 look);
  // The frame that a mirrored weapon shows while the body shows `number`.
  static int GetSpriteNumber(int number, Direction direction);
  SpriteDraw Follow(const SpriteDraw& body) const;
};

class WingsAnimation {
 public:
  WingsAnimation(Display& display, const Player& player) : _display(display), _player(player) {}

  static Direction GetDirection2(Vec2 look);
  // Outermost on whichever side of the body they are.
  static int GetOrder(Vec2 look) { return GetDirection2(look) == Direction::top ? 2 : -2; }
  // How far they hold the body above the ground after so many seconds.
  float Lift(double seconds) const;
  SpriteDraw Follow(SpriteDraw body, double seconds) const;

 private:
  Display& _display;
  const Player& _player;
};

}  // namespace morvane
