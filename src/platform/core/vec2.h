// Points and directions in world units; y points up.
#pragma once

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace morvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kDegreesPerRadian = 57.29578f;
// A length below this is rounding noise.
inline constexpr float kNegligibleLength = 1e-5f;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float SquaredLength(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SquaredLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

// Equality up to rounding noise; == compares exactly.
inline bool NearlyEqual(Vec2 a, Vec2 b) { return SquaredLength(a - b) < kNegligibleLength * kNegligibleLength; }

// The unit vector, or zero for a vector too short (or too long) to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > kNegligibleLength && std::isfinite(length) ? v / length : Vec2{0, 0};
}

// A step of at most `distance` that lands on the target rather than passing it.
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float distance) {
  const float left = Distance(from, target);
  return left <= distance || left == 0 ? target : from + (target - from) / left * distance;
}

// Turns counter-clockwise.
inline Vec2 Rotated(Vec2 v, float degrees) {
  const float sine = std::sin(degrees / kDegreesPerRadian);
  const float cosine = std::cos(degrees / kDegreesPerRadian);
  return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

// An upright rectangle whose lower edges are inside it and whose upper edges are not.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Around(Vec2 centre, Vec2 size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

}  // namespace morvane
