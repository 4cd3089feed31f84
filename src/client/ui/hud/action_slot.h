// Draws a skill or a draught with its cooldown on an ActionSlot. Like a widget handle it is a value.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gui/controls.h"

namespace morvane {

class Player;

class ActionSlot {
 public:
  ActionSlot(const Widget& slot);

  void OnClick(Widget::Action action) const { _button.AddListener(std::move(action)); }
  // A skill that the player has no record of, as for the identifier 0, leaves the slot empty.
  void DrawSkill(const Player& player, uint8_t skillId) const;
  // An amount of 0 leaves the slot empty.
  void DrawDraught(std::string_view name, int amount, double secondsLeft) const;

 private:
  void Draw(std::string_view sprite, std::string_view amount, std::string_view cooldown) const;

  Button _button;
  Image _icon;
  Label _amount, _cooldown;
};

// The remaining seconds, halves rounded up; empty once they have passed. A skill's are first rounded to tenths.
std::string CooldownText(double secondsLeft);
std::string SkillCooldownText(double secondsLeft);

}  // namespace morvane
