#include "platform/net/motion_track.h"

#include <algorithm>

#include "platform/net/channel.h"

namespace morvane {
namespace {

constexpr float kErrorDecayPerSecond = 14;
constexpr float kNegligibleError = 0.002f;
// Bounds what a server whose clock runs wild can make a client keep.
constexpr size_t kMostKeys = 64;
constexpr double kLongestExtrapolation = 3600;

Vec2 Extrapolate(const MotionTrack::Key& key, double time) {
  return key.position + key.velocity * static_cast<float>(std::clamp(time - key.time, 0.0, kLongestExtrapolation));
}

}  // namespace

void MotionTrack::Add(const Key& key, double shownTime) {
  const Vec2 before = Sample(shownTime);
  if (_keys.size() == kMostKeys) _keys.pop_front();
  _keys.push_back(key);
  _error += before - Sample(shownTime);
}

Vec2 MotionTrack::Advance(double shownTime, float deltaTime) {
  _error *= std::exp(-kErrorDecayPerSecond * deltaTime);
  if (!(Length(_error) > kNegligibleError) || !IsFinite(_error)) _error = {0, 0};
  return Sample(shownTime) + _error;
}

bool MotionTrack::IsAtRest() const {
  return _keys.size() == 1 && _keys.front().velocity == Vec2{0, 0} && _error == Vec2{0, 0};
}

Vec2 MotionTrack::Sample(double time) {
  while (_keys.size() > 1 && _keys[1].time <= time) _keys.pop_front();
  if (_keys.size() == 1) return Extrapolate(_keys[0], time);

  // The server sends a key as soon as the last one no longer holds, so the turn lies within the interval before it.
  const double turn = _keys[1].time - kSendInterval;
  if (time <= turn) return Extrapolate(_keys[0], time);
  return Lerp(Extrapolate(_keys[0], turn), _keys[1].position, static_cast<float>((time - turn) / kSendInterval));
}

}  // namespace morvane
