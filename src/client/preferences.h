// What the player has chosen in the options, read from the device settings. A value that the options cannot have
// written reads as the default.
#pragma once

#include "platform/gui/device_settings.h"

namespace morvane {

// None is touch movement by pointing; Dynamic is not offered.
enum class JoystickType { Fixed, Floating, Dynamic, None };

class Preferences {
 public:
  explicit Preferences(const DeviceSettings& settings) : _settings(settings) {}

  bool IsOn(const char* key, bool fallback) const;
  float MainVolume() const;
  float MusicVolume() const;
  JoystickType Movement() const;

 private:
  float Volume(const char* key, float fallback) const;

  const DeviceSettings& _settings;
};

}  // namespace morvane
