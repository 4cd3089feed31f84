// A shape at a place in the world, and the exact tests on it. Private to the physics, which hides Box2D.
#pragma once

#include <optional>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/physics/collider.h"

namespace morvane {

class Figure {
 public:
  Figure(const Shape& shape, Vec2 position, float degrees);
  explicit Figure(const Rect& box) : Figure(Shape::Box({box.width, box.height}), box.Centre(), 0) {}
  explicit Figure(const Collider& collider)
      : Figure(collider.GetShape(), collider.Object().Position(), collider.Object().Rotation()) {}

  b2AABB Bounds() const;
  bool Overlaps(const Figure& other) const;
  // The share of the segment that lies before this figure; 0 from inside; none for a miss.
  std::optional<float> MeetSegment(Vec2 from, Vec2 to) const;
  // The share of the way at which this figure, moving by `way`, first touches the other.
  std::optional<float> MeetMoving(Vec2 way, const Figure& other) const;

 private:
  const b2Shape& Outline() const { return _round ? static_cast<const b2Shape&>(_circle) : _box; }

  bool _round;
  b2CircleShape _circle;
  b2PolygonShape _box;
  b2Transform _transform;
};

}  // namespace morvane
