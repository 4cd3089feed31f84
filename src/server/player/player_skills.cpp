/*
 * Turns requests to use a skill into calls of the skill model's Use. Those that act at once pass
 * BeginUse and then SkillOfActiveWeapon. A chase only notes its target and skill on the player,
 * and ServerUseChaseSkill later sends both down the same paths.
 */
#include "server/player/player_skills.h"

#include "server/player/player_session.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"
#include "shared/skills/active_passives.h"
#include "shared/skills/damage_skill_model.h"
#include "shared/skills/skills_data.h"

namespace morvane {

PlayerSkills::PlayerSkills(Player& player) : PlayerComponent(player) {
  player.CmdUseSkillOnTarget.Serve(*this, &PlayerSkills::ServerUseSkillOnTarget);
  player.CmdUseSkillOnPlayer.Serve(*this, &PlayerSkills::ServerUseSkillOnPlayer);
  player.CmdUserNonTargetSkill.Serve(*this, &PlayerSkills::CmdUserNonTargetSkill);
  player.CmdChaseTargetWithSkill.Serve(*this, &PlayerSkills::CmdChaseTargetWithSkill);
  player.PassiveSkillsOutdated.Connect(*this, [this] { LoadPassiveSkill(_player); });
}

bool PlayerSkills::BeginUse() {
  if (!_player.CanUseSkill()) return false;
  // Comes before the target and the skill are looked up, so an attempt can end a logout wait even
  // if it is then turned down.
  Session().ServerStopDisconnectCouting();
  return true;
}

const SkillModel* PlayerSkills::SkillOfActiveWeapon(uint8_t id) const {
  const SkillModel* skill = SkillsData::Instance().Find(id);
  // Null stands for an unknown id as well as for a skill of another weapon class, so callers need
  // only one test.
  return skill && skill->WeaponType() == _player.ActiveWeapon().WeaponType() ? skill : nullptr;
}

void PlayerSkills::ServerUseSkillOnTarget(uint8_t skillDataType, NetId netId) {
  if (!BeginUse()) return;
  auto* target = FindSpawned<GameEntity>(GetWorld(), netId);
  if (!target) return;
  // Set before the skill is checked, so the target stays chosen even when the skill cannot be used
  // on it.
  PlayerWrites::ServerTarget(_player) = target;
  const SkillModel* skill = SkillOfActiveWeapon(skillDataType);
  if (skill && _player.CanAttackTarget(target)) skill->Use(_player, target);
}

void PlayerSkills::ServerUseSkillOnPlayer(uint8_t skillDataType, NetId netId) {
  if (!BeginUse()) return;
  // Not always a player: a buff that needs no target is sent with whatever is selected.
  auto* target = FindSpawned<GameEntity>(GetWorld(), netId);
  if (!target) {
    return Log::Warning("CmdUseSkillOnPlayer player is null for skillDataType: [{0}], targetId: [{1}]", skillDataType,
                        netId);
  }
  // Nothing here asks whether the target may be attacked, so no damage goes this way.
  const SkillModel* skill = SkillOfActiveWeapon(skillDataType);
  if (skill && !skill->As<DamageSkillModel>() && !skill->IsPassive()) skill->Use(_player, target);
}

void PlayerSkills::CmdUserNonTargetSkill(uint8_t skillDataType) {
  if (!BeginUse()) return;
  if (const SkillModel* skill = SkillOfActiveWeapon(skillDataType)) skill->Use(_player, nullptr);
}

void PlayerSkills::CmdChaseTargetWithSkill(NetId netId, uint8_t characterSkillType) {
  auto* target = FindSpawned<GameEntity>(GetWorld(), netId);
  // BeginUse is not called here, so starting a chase leaves a logout wait running until the skill
  // itself is used.
  if (!target || !_player.CanInteract() || IsStatusHeld()) return;
  PlayerWrites::ServerTarget(_player) = target;
  _player.ServerSetStatus(Status::SkillChaseTarget);
  PlayerWrites::ChaseSkill(_player) = characterSkillType;
}

void PlayerSkills::ServerUseChaseSkill() {
  const uint8_t id = PlayerWrites::ChaseSkill(_player);
  const SkillModel* skill = SkillsData::Instance().Find(id);
  if (!skill || skill->IsPassive() || !_player.ServerTarget()) return;
  const NetId target = _player.ServerTarget()->GetNetId();
  // Going through the commands' own handlers repeats their checks, so a weapon of another class
  // taken up during the chase stops the skill. Damage skills need the first path, since the second
  // refuses them.
  skill->As<DamageSkillModel>() ? ServerUseSkillOnTarget(id, target) : ServerUseSkillOnPlayer(id, target);
}

}  // namespace morvane
