// How computed values become the whole numbers that the game stores, and the arc test of cone attacks.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace morvane {

// Drops the fraction. Not-a-number gives 0 and a value out of range the nearest end, where a bare cast is undefined.
template <class Integer>
constexpr Integer SaturatingCast(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value > static_cast<double>(Limits::min())) return static_cast<Integer>(value);
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : 0;
}

inline int32_t RoundFloorToInt(float value) { return SaturatingCast<int32_t>(std::floor(value)); }
inline uint16_t RoundFloorToUshort(float value) { return static_cast<uint16_t>(RoundFloorToInt(value)); }

// Halves round away from zero.
inline int32_t RoundToInt(double value) { return SaturatingCast<int32_t>(std::round(value)); }
inline uint32_t RoundToUInt(double value) { return SaturatingCast<uint32_t>(std::round(value)); }
inline uint16_t RoundToUshort(double value) { return static_cast<uint16_t>(RoundToInt(value)); }
inline int64_t RoundToLong(double value) { return SaturatingCast<int64_t>(std::round(value)); }

inline float Round(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::round(value * scale) / scale);
}

// Whether `enemyAngle` lies on the closed arc centred on `targetAngle`. Degrees, from -180 to 180.
constexpr bool CheckIfIsInAngle(float enemyAngle, float targetAngle, float arc) {
  const float low = targetAngle - arc * 0.5f;
  const float high = targetAngle + arc * 0.5f;
  if (low <= enemyAngle && enemyAngle <= high) return true;
  if (high > 180.0f) return enemyAngle <= high - 360.0f;
  return low < -180.0f && enemyAngle >= low + 360.0f;
}

}  // namespace morvane
