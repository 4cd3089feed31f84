/*
 * Draws a fixed number of skill slots, numbered from 0, and reports a click by slot number rather
 * than by skill, so the caller must look up what the slot holds at that moment.
 */
#include "client/ui/skills/skills_menu_ui_controller.h"

#include "client/ui/skills/skill_display.h"
#include "shared/player/player.h"

namespace morvane {

SkillsMenuUIController::SkillsMenuUIController(const Widget& widget, const std::function<void(uint8_t)>& clicked) {
  for (uint8_t slot = 0; slot < BaseConstants::ActiveSkillSlots; ++slot) {
    _slots.emplace_back(widget.Find("skill" + std::to_string(slot))).OnClick([clicked, slot] { clicked(slot); });
  }
}

void SkillsMenuUIController::UpdateView(const Player& player) const {
  for (uint8_t slot = 0; slot < BaseConstants::ActiveSkillSlots; ++slot) {
    // An empty slot is passed on as skill 0 rather than skipped, or it would keep what was drawn
    // there before.
    const uint8_t* skill = player.ActiveSetOfSkills().Find(slot);
    _slots[slot].DrawSkill(player, skill ? *skill : 0);
  }
}

void SkillsMenuUIController::UpdateSetSkills(const Player& player, EquipmentSet set) const {
  for (uint8_t slot = 0; slot < BaseConstants::ActiveSkillSlots; ++slot)
    _slots[slot].DrawSkill(player, SkillInSlot(player, set, slot));
}

}  // namespace morvane
