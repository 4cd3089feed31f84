/*
 * Keeps colliders entered in the physics while they are enabled, and lets triggers turn its sweeps
 * into touch signals. A trigger is not entered there itself: in each fixed step it sweeps its
 * shape and compares the result with the touches kept from the step before, which decides between
 * Entered and Stayed.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace morvane {

Collider::Collider(SceneObject& object, Layer layer, Shape shape)
    : Component(object),
      _physics(GetWorld().GetPhysics()),
      _layer(layer),
      _shape(shape),
      _order(_physics._nextOrder++) {
  FollowMoves();
}

// Does nothing after OnDisable, since Remove acts only on a collider that still has a proxy.
Collider::~Collider() { _physics.Remove(*this); }

Rect Collider::Bounds() const {
  const float degrees = Object().Rotation();
  if (degrees == 0) return Rect::Around(Object().Position() + _shape.offset, _shape.size);
  // The extents of both turned edges add up on each axis: a 2 by 4 box at 90 degrees is 4 wide and
  // 2 high.
  const Vec2 across = Rotated({_shape.size.x, 0}, degrees), up = Rotated({0, _shape.size.y}, degrees);
  const Vec2 turnedSize{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return Rect::Around(Object().Position() + Rotated(_shape.offset, degrees), _shape.round ? _shape.size : turnedSize);
}

void Collider::OnEnable() { _physics.Add(*this); }

void Collider::OnDisable() { _physics.Remove(*this); }

void Collider::OnMoved() { _physics.Move(*this); }

Trigger::Trigger(SceneObject& object, Layer watched, Shape shape, Reach reach)
    : Component(object), _watched(watched), _shape(shape), _reach(reach) {}

void Trigger::OnEnable() {
  _touching.clear();
  // Otherwise the first sweep would cover the way the object went while disabled.
  _lastPosition = Object().Position();
}

void Trigger::FixedUpdate() {
  const Vec2 position = Object().Position();
  // Comes before the IsWatching test, so the position keeps up while the trigger is not watching.
  const Vec2 from = _reach == Swept ? std::exchange(_lastPosition, position) : position;
  if (!IsWatching()) return _touching.clear();
  const auto touched = GetWorld().GetPhysics().Sweep(_shape, Object().Rotation(), from, position, _watched);
  if (touched.empty()) return _touching.clear();

  const auto before = std::exchange(_touching, {touched.begin(), touched.end()});
  for (Collider* collider : touched) {
    // A handler may end this trigger, or take out a collider that is still to be reported.
    if (!IsActive()) return;
    if (&collider->Object() == &Object() || !collider->IsActive()) continue;
    const bool known = std::ranges::any_of(before, [&](const Handle<Collider>& old) { return old == collider; });
    (known ? Stayed : Entered).Emit(*collider);
  }
}

}  // namespace morvane
