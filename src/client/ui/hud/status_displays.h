// The small displays of the local player's state: hit points and mana, experience, and death.
#pragma once

#include "client/ui/base_ui_controller.h"

namespace morvane {

class HealthManaUIController : public BaseUIController {
 public:
  // A layout of its own, which lies over the windows.
  HealthManaUIController() : BaseUIController("hud/vitals_layer") {}

 private:
  void Update() override;

  Bar _hpBar = Find("hpBar");
  Bar _manaBar = Find("manaBar");
  Label _nickname = Find("nickname");
  Label _level = Find("level");
  Image _portrait = Find("portrait");
};

class ExperienceBarUIController : public BaseUIController {
 public:
  explicit ExperienceBarUIController(const Widget& bar) : BaseUIController(bar) {}

 private:
  void Update() override;

  Bar _experienceBar = Root();
};

class RespawnUIController : public BaseUIController {
 public:
  RespawnUIController() : BaseUIController("hud/respawn") {}

  void Respawn();

 private:
  void Awake() override;
  void Update() override;

  Widget _panel = Find("respawnPanel");
};

}  // namespace morvane
