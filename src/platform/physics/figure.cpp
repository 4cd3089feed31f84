#include "platform/physics/figure.h"

#include <algorithm>

#include <box2d/b2_distance.h>

namespace morvane {

Figure::Figure(const Shape& shape, Vec2 position, float degrees) : _round(shape.round) {
  const Vec2 centre = position + (degrees == 0 ? shape.offset : Rotated(shape.offset, degrees));
  _transform.p.Set(centre.x, centre.y);
  degrees == 0 ? _transform.q.SetIdentity() : _transform.q.Set(degrees / kDegreesPerRadian);
  if (_round) {
    _circle.m_radius = std::max(shape.size.x / 2, 0.0f);
  } else {
    _box.SetAsBox(std::abs(shape.size.x) / 2, std::abs(shape.size.y) / 2);
    // Box2D's skin serves its solver; here a box ends where it says.
    _box.m_radius = 0;
  }
}

b2AABB Figure::Bounds() const {
  b2AABB bounds;
  Outline().ComputeAABB(&bounds, _transform, 0);
  return bounds;
}

bool Figure::Overlaps(const Figure& other) const {
  return b2TestOverlap(&Outline(), 0, &other.Outline(), 0, _transform, other._transform);
}

std::optional<float> Figure::MeetSegment(Vec2 from, Vec2 to) const {
  if (Outline().TestPoint(_transform, {from.x, from.y})) return 0.0f;
  b2RayCastOutput hit;
  if (!Outline().RayCast(&hit, {{from.x, from.y}, {to.x, to.y}, 1}, _transform, 0)) return std::nullopt;
  return hit.fraction;
}

std::optional<float> Figure::MeetMoving(Vec2 way, const Figure& other) const {
  if (Overlaps(other)) return 0.0f;
  if (way == Vec2{0, 0}) return std::nullopt;
  b2ShapeCastInput cast;
  cast.proxyA.Set(&other.Outline(), 0);
  cast.proxyB.Set(&Outline(), 0);
  cast.transformA = other._transform;
  cast.transformB = _transform;
  cast.translationB.Set(way.x, way.y);
  if (b2ShapeCastOutput hit; b2ShapeCast(&hit, &cast)) return hit.lambda;

  // The cast stops a hair later than the overlap test, so a touch at the very end is looked for apart.
  Figure arrived = *this;
  arrived._transform.p += cast.translationB;
  return arrived.Overlaps(other) ? std::optional(1.0f) : std::nullopt;
}

}  // namespace morvane
