// Places skills in the five slots of a weapon class's bar.
#pragma once

#include <cstdint>

#include "server/player/player_component.h"
#include "shared/model/player_enums.h"

namespace morvane {

class PlayerSkillBar : public PlayerComponent {
 public:
  explicit PlayerSkillBar(Player& player);

  // Clears the bar of a weapon class that has one; the caller brings the shown bar up to date.
  void ServerEmpty(uint8_t weaponType);

 private:
  void CmdAssignSkill(uint8_t skillDataType, uint8_t slot, EquipmentSet set);
  void CmdUnasignSkill(uint8_t slot, EquipmentSet set);
  void Place(uint8_t skillId, uint8_t slot, EquipmentSet set);
};

}  // namespace morvane
