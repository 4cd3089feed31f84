// The five skill slots within a widget, with their cooldowns: on the action bar, the skills page and the assign panel.
#pragma once

#include <vector>

#include "client/ui/hud/action_slot.h"
#include "shared/model/player_enums.h"

namespace morvane {

class SkillsMenuUIController {
 public:
  SkillsMenuUIController(const Widget& widget, const std::function<void(uint8_t slot)>& clicked);

  // The skills that the player can use now.
  void UpdateView(const Player& player) const;
  // Those that are assigned to a set.
  void UpdateSetSkills(const Player& player, EquipmentSet set) const;

 private:
  std::vector<ActionSlot> _slots;
};

}  // namespace morvane
