// Times a player's normal attacks, repeats them, and walks the player to a target that is out of reach.
#pragma once

#include "platform/net/ids.h"
#include "server/player/player_component.h"
#include "shared/player/player_step.h"

namespace morvane {

class GameEntity;

class PlayerAttack : public PlayerComponent, private PlayerStep {
 public:
  explicit PlayerAttack(Player& player);

 private:
  void CmdAttackEntity(NetId netId);
  void CmdChaseTarget(NetId netId);
  void CmdAutoAttack();

  double ServerUpdate() override;
  void ServerNormalAttackEntity();
  void ServerAttackOrSkillChaseTarget();
  void StopChase();
  void StepTowards(const GameEntity& target);
  void RollOnHitPassives(GameEntity& target);
};

}  // namespace morvane
