// The direction angle by which cones are aimed and effects are turned.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/core/vec2.h"

namespace morvane {

// Degrees from the +X axis, positive upwards; straight left is 180, and a point's angle to itself is 0.
inline float AngleTo(Vec2 pos, Vec2 target) {
  constexpr float kShortestWithDirection = 1e-15f;
  const float distance = Distance(pos, target);
  if (distance < kShortestWithDirection) return 0;
  const float angle = std::acos(std::clamp((target.x - pos.x) / distance, -1.0f, 1.0f)) * kDegreesPerRadian;
  return target.y < pos.y ? -angle : angle;
}

}  // namespace morvane
