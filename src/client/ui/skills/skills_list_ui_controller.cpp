/*
 * Rebuilds the list of learned skills from the player's skill map and passes a click upwards in
 * two steps: the slot emits its skill id, and the list emits it again for its own listener.
 */
#include "client/ui/skills/skills_list_ui_controller.h"

#include "shared/player/player.h"
#include "shared/skills/skills_data.h"

namespace morvane {

SkillSlotUIController::SkillSlotUIController(const Widget& entry, uint8_t skillDataType) : Window(entry) {
  Button(entry).AddListener([this, skillDataType] { ShowSkillInfoEvent.Emit(skillDataType); });
}

void SkillsListUIController::UpdateView(const Player& player) {
  _skillList.Clear();
  for (const auto& [id, skill] : player.Skills()) {
    const SkillModel* model = SkillsData::Instance().Find(id);
    // Both an id that the catalogue lacks and a skill still at level 0 go without a row.
    if (!model || skill.level == 0) continue;
    const Button entry = _skillList.Add();
    entry.SetSprite(SkillIconPath(*model));
    Add<SkillSlotUIController>(entry, id).ShowSkillInfoEvent.Connect(
        *this, [this](uint8_t chosen) { ShowSkillInfoEvent.Emit(chosen); });
  }
}

}  // namespace morvane
