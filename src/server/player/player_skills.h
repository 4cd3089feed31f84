// The server's answer to a player's skill commands: who may use what on whom, before the skill's own checks.
#pragma once

#include <cstdint>

#include "platform/net/ids.h"
#include "server/player/player_component.h"

namespace morvane {

class SkillModel;

class PlayerSkills : public PlayerComponent {
 public:
  explicit PlayerSkills(Player& player);

  // Once a chase for a skill has reached its target.
  void ServerUseChaseSkill();

 private:
  void ServerUseSkillOnTarget(uint8_t skillDataType, NetId netId);
  void ServerUseSkillOnPlayer(uint8_t skillDataType, NetId netId);
  void CmdUserNonTargetSkill(uint8_t skillDataType);
  void CmdChaseTargetWithSkill(NetId netId, uint8_t characterSkillType);

  // Whether the player may use skills now. Trying to calls off a logout.
  bool BeginUse();
  // None for an unknown skill and for one of another class than the active weapon's.
  const SkillModel* SkillOfActiveWeapon(uint8_t id) const;
};

}  // namespace morvane
