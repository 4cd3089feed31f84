// The box by which something in the world is clicked or touched.
#pragma once

#include "platform/core/scene_object.h"
#include "platform/core/signal.h"

namespace morvane {

class ClickTarget : public Component {
 public:
  // Where boxes overlap the later kind wins, so that a crowd never hides what one fights or talks to.
  enum class Rank { Player, Loot, Figure, Enemy };

  // The box is measured from the object's position.
  ClickTarget(SceneObject& object, Rect box, Rank rank) : Component(object), _box(box), _rank(rank) {}
  // A box of the template's `bodySize` that stands on the position, or around its `targetPoint`.
  ClickTarget(SceneObject& object, Rank rank);

  // Of the highest rank there, the one in front; none on bare ground.
  static const ClickTarget* At(World& world, Vec2 point);

  // Raised for every click, whatever the state of the local player.
  Signal<> Clicked;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Rect _box;
  Rank _rank;
};

}  // namespace morvane
