/*
 * Reads each setting with a default and replaces a stored value outside the accepted ones.
 */
#include "client/preferences.h"

#include "shared/model/constants.h"

namespace morvane {
namespace {

constexpr float kUsualMainVolume = 0.5f;
constexpr float kUsualMusicVolume = 0.3f;

}  // namespace

bool Preferences::IsOn(const char* key, bool fallback) const {
  const int stored = _settings.GetInt(key, fallback);
  // A stored 2 is neither on nor off, so it gives the fallback.
  return stored == 0 || stored == 1 ? stored == 1 : fallback;
}

float Preferences::MainVolume() const { return Volume(BaseConstants::MainVolume, kUsualMainVolume); }

float Preferences::MusicVolume() const { return Volume(BaseConstants::MusicVolume, kUsualMusicVolume); }

JoystickType Preferences::Movement() const {
  // Pointing wins over any stored joystick.
  if (IsOn(BaseConstants::PointAndClickMovement, false)) return JoystickType::None;
  const JoystickType stored{_settings.GetInt(BaseConstants::JoystickType)};
  // Dynamic or an unknown number becomes Fixed.
  return stored == JoystickType::Floating ? stored : JoystickType::Fixed;
}

float Preferences::Volume(const char* key, float fallback) const {
  const float stored = _settings.GetFloat(key, fallback);
  // A NaN fails both comparisons and so gives the fallback, as 1.5 does.
  return stored >= 0 && stored <= 1 ? stored : fallback;
}

}  // namespace morvane
