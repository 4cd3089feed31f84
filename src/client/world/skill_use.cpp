#include "client/world/skill_use.h"

#include "client/world/client_player.h"
#include "shared/player/player.h"

namespace morvane {

float KnownSkillRange(const Player*, uint8_t) { return BaseConstants::CloseSkillRange; }

void ClientPlayer::UseSkill(uint8_t) {
  if (_player.CanUseSkill()) ClientTryStopLogoutCounting();
}

}  // namespace morvane
