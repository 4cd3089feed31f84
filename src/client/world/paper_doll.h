// A player's body and the layers that follow it frame by frame: weapon, off hand and wings.
#pragma once

#include "client/world/view.h"

namespace morvane {

class Player;
struct GameItem;

enum class Direction { none, left, top, right, bottom };

// Which way a look direction faces. The off hand reckons the diagonals its own way.
Direction GetDirection(Vec2 look);
Direction GetDirection2(Vec2 look);
// +1 in front of the body, -1 behind it.
int WeaponOrder(Vec2 look, bool isBow);
int OffhandOrder(Vec2 look);
// The frame that a mirrored weapon shows in the off hand while the body shows `number`.
int GetSpriteNumber(int number, Direction direction);

// Everything is read from the player as it is drawn, so a new look, set or statistic shows at once, for any player.
class PaperDoll : public View {
 public:
  explicit PaperDoll(Player& player);

  // How far the wings hold the body above the ground.
  float Lift() const;
  // A short step towards whatever the player strikes.
  void Lunge() { _lungeStart = Now(); }

 private:
  void Draw(Canvas& canvas) override;
  bool IsWalking() const;
  int BodyFrame() const;
  SpriteDraw HeldLayer(const GameItem& item, SpriteDraw body) const;
  SpriteDraw OffhandLayer(const SpriteDraw& body) const;
  SpriteDraw WingsLayer(SpriteDraw body) const;

  Player& _player;
  double _lungeStart = -1;
};

}  // namespace morvane
