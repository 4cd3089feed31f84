// Draws a player's body with its layers, or its grave.
#pragma once

#include "client/world/doll_layers.h"
#include "client/world/view.h"

namespace morvane {

// Everything is read from the player as it is drawn, so a new look, set or statistic shows at once, for any player.
class PaperDoll : public View {
 public:
  explicit PaperDoll(Player& player);

  // How far the wings hold the body above the ground.
  float Lift() const { return _wings.Lift(Age()); }
  // A short step towards whatever the player strikes.
  void Lunge() { _lungeStart = Now(); }

 private:
  void Draw(Canvas& canvas) override;
  bool IsWalking() const;
  int BodyFrame() const;

  Player& _player;
  WeaponSubAnimation _weapon;
  OffhandSubAnimation _offhand;
  WingsAnimation _wings;
  double _lungeStart = -1;
};

}  // namespace morvane
