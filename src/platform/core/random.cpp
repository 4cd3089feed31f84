#include "platform/core/random.h"

#include <algorithm>

namespace morvane {

int Random::Range(int low, int high) {
  const std::optional<double> scripted = TakeScripted();
  if (high <= low) return low;
  if (scripted) return static_cast<int>(std::clamp<double>(*scripted, low, high - 1));
  return static_cast<int>(low + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{high} - low)));
}

float Random::Range(float low, float high) {
  const std::optional<double> scripted = TakeScripted();
  const float draw = scripted ? static_cast<float>(*scripted) : low + (high - low) * NextShare();
  return std::clamp(draw, std::min(low, high), std::max(low, high));
}

Vec2 Random::InsideUnitCircle() {
  const float radius = std::sqrt(NextShare());
  return Rotated({radius, 0}, NextShare() * 360);
}

std::optional<double> Random::TakeScripted() {
  if (_script.empty()) return _fixed;
  const double draw = _script.front();
  _script.pop_front();
  return draw;
}

// SplitMix64: the same sequence from a seed on every standard library.
uint64_t Random::Next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float Random::NextShare() {
  constexpr int kMantissaBits = 24;
  return static_cast<float>(Next() >> (64 - kMantissaBits)) / static_cast<float>((1 << kMantissaBits) - 1);
}

}  // namespace morvane
