// The options panel. Every choice is written to the device settings at once.
#pragma once

#include "client/ui/blocking_window.h"

namespace morvane {

enum class JoystickType;

class OptionsUIController : public BlockingWindow {
 public:
  OptionsUIController();

  void LogoutOnClick();

 protected:
  void Update() override;
  void OnEnable() override { HoldTouchControls(true); }
  void OnDisable() override { HoldTouchControls(false); }

 private:
  void HoldTouchControls(bool held);
  void BindAudio();
  void BindMovement();
  // Each shows the stored setting, and from then on stores every change and hands it to `apply`.
  void BindSwitch(std::string_view toggle, const char* key, bool fallback, std::function<void(bool)> apply);
  void BindVolume(std::string_view slider, const char* key, float stored, std::function<void(float)> apply);
  void ShowMovement(JoystickType chosen);
  void ChooseMovement(JoystickType chosen);
};

}  // namespace morvane
