// The shapes by which objects are found, and the triggers that watch for them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/signal.h"

namespace morvane {

class Physics;

// MoveBlock holds the walls; TargetCollider the shapes by which entities are hit; Player the players' bodies.
enum class Layer : uint8_t { Default, MoveBlock, TargetCollider, Player };
inline constexpr int kLayerCount = 4;

// A circle or a box around the object's position plus `offset`. It turns with the object.
struct Shape {
  static Shape Circle(float radius, Vec2 offset = {0, 0}) { return {true, {2 * radius, 2 * radius}, offset}; }
  static Shape Box(Vec2 size, Vec2 offset = {0, 0}) { return {false, size, offset}; }

  bool round = true;
  Vec2 size{0, 0}, offset{0, 0};
};

// Queries find it while its object is active: `Attach<Collider>(object, Layer::TargetCollider, Shape::Box(size))`.
class Collider : public Component {
 public:
  Collider(SceneObject& object, Layer layer, Shape shape);
  ~Collider() override;

  const Shape& GetShape() const { return _shape; }
  // The upright box around it, in the world.
  Rect Bounds() const;

 private:
  friend class Physics;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  Physics& _physics;
  Layer _layer;
  Shape _shape;
  // Queries answer in this order: the order in which the colliders were made.
  uint64_t _order;
  int _proxy = -1;
};

// In each fixed step, reports the colliders of one layer that its shape touches. Queries never find a trigger.
// SetStepping(Phase::Fixed, false) puts it to sleep.
class Trigger : public Component {
 public:
  // A swept trigger also touches what it passed since the last step, as a fast projectile must.
  enum Reach { InPlace, Swept };

  Trigger(SceneObject& object, Layer watched, Shape shape, Reach reach = InPlace);

  // Once for each touch, nearest to where it came from first; then Stayed in every later step of that touch.
  Signal<Collider&> Entered, Stayed;

 protected:
  // Asked in each step: one that is not watching searches nothing, and what it touches counts as new once it watches
  // again.
  virtual bool IsWatching() const { return true; }

 private:
  void OnEnable() override;
  void FixedUpdate() override;

  Layer _watched;
  Shape _shape;
  Reach _reach;
  Vec2 _lastPosition{0, 0};
  std::vector<Handle<Collider>> _touching;
};

}  // namespace morvane
