/*
 * The client's commands only choose a target and a mode, and ServerUpdate does the work while auto
 * attack is on or the status is one of the two chases. Both modes share the one ServerTarget, so
 * dropping it ends a chase as well. ServerNormalAttackEntity is the single way to a normal blow,
 * whether it comes from a command, from auto attack or from the end of a chase, and it checks
 * reach, sight and cooldown itself.
 */
#include "server/player/player_attack.h"

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "server/combat/player_hits.h"
#include "server/player/player_session.h"
#include "server/player/player_skills.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"
#include "shared/skills/skills_data.h"

namespace morvane {
namespace {

bool IsChasing(Status status) {
  return status == Status::NormalAttackChaseTarget || status == Status::SkillChaseTarget;
}

// None for a skill that the player has not learned.
std::optional<float> ChaseSkillRange(const Player& player) {
  const GameSkill* skill = player.Skills().Find(player.ChaseCharacterSkillType());
  const SkillModel* model = SkillsData::Instance().Find(player.ChaseCharacterSkillType());
  return skill && model ? std::optional(model->GetRange(skill->level)) : std::nullopt;
}

}  // namespace

PlayerAttack::PlayerAttack(Player& player) : PlayerComponent(player) {
  player.CmdAttackEntity.Serve(*this, &PlayerAttack::CmdAttackEntity);
  player.CmdChaseTarget.Serve(*this, &PlayerAttack::CmdChaseTarget);
  player.CmdAutoAttack.Serve(*this, &PlayerAttack::CmdAutoAttack);
  player.CmdSetPvp.Serve(*this, [&player] { PlayerWrites::PvpOn(player) = !player.IsPvpOn(); });
  // Ends the repeated blows of a player who is leaving. It does not touch the status, so a chase
  // goes on.
  Require<PlayerSession>(player).Disconnecting.Connect(*this, [this] { PlayerWrites::AutoAttackOn(_player) = false; });
  // Must name every state in which ServerUpdate has something to do.
  player.JoinServerUpdate(*this,
                          [](const Player& player) { return player.IsAutoAttack() || IsChasing(player.Status()); });
  player.BlowLanded.Connect(*this, &PlayerAttack::RollOnHitPassives);
}

void PlayerAttack::CmdAttackEntity(NetId netId) {
  if (!_player.CanAttack()) return;
  // Comes before the target is looked up, so an attack on something already gone stops the count
  // too.
  Session().ServerStopDisconnectCouting();
  GameEntity* target = FindSpawned<GameEntity>(GetWorld(), netId);
  if (!target) return;
  PlayerWrites::ServerTarget(_player) = target;
  _player.SetLookDirection(Normalized(target->Position() - _player.Position()));
  ServerNormalAttackEntity();
}

void PlayerAttack::CmdChaseTarget(NetId netId) {
  GameEntity* target = FindSpawned<GameEntity>(GetWorld(), netId);
  // The identifier comes from the client and may name nothing, or something that has despawned.
  if (!target || !_player.CanInteract() || _player.IsTrading()) return;
  PlayerWrites::ServerTarget(_player) = target;
  _player.ServerSetStatus(Status::NormalAttackChaseTarget);
}

void PlayerAttack::CmdAutoAttack() {
  if (!_player.CanAttack()) return;
  PlayerWrites::AutoAttackOn(_player) = !_player.IsAutoAttack();
  // Switching off drops the target as well; switching on keeps the one already chosen.
  if (!_player.IsAutoAttack()) PlayerWrites::ServerTarget(_player) = nullptr;
}

double PlayerAttack::ServerUpdate() {
  if (_player.IsAutoAttack()) ServerNormalAttackEntity();
  // Looked at after the auto attack, which may just have dropped the target; the chase then stops
  // in the same update.
  if (IsChasing(_player.Status())) ServerAttackOrSkillChaseTarget();
  return 0;
}

void PlayerAttack::ServerNormalAttackEntity() {
  GameEntity* target = _player.ServerTarget();
  if (!target || !_player.CanAttack()) return;
  const bool isInReach = Distance(_player.Position(), target->Position()) <= _player.WeaponRange();
  const bool isOpen = _player.CanAttackTarget(target) && _player.IsLineClear(target->Position());
  // With a weapon range of 2 and a target 5 away, a single attack drops the target, while auto
  // attack keeps it and strikes once it is within 2. A target that may not be attacked or is out
  // of sight is dropped in both cases.
  if (!isOpen || !(isInReach || _player.IsAutoAttack())) PlayerWrites::ServerTarget(_player) = nullptr;
  if (!isOpen || !isInReach) return;

  // Before the cooldown is checked, so the player keeps facing the target between blows.
  _player.SetLookDirection(*target);
  if (_player.NextAttack() > _player.NetworkTime()) return;
  ServerDamageEntity(_player, target, HitKind::Blow);
  ServerAttackAllAction(_player);
  // Reached only after a blow, so an attempt that was turned down costs no waiting time.
  _player.SetNextAttack();
}

void PlayerAttack::ServerAttackOrSkillChaseTarget() {
  const GameEntity* target = _player.ServerTarget();
  const bool isForSkill = _player.Status() == Status::SkillChaseTarget;
  // Empty only for a skill; a normal chase always has the weapon's range.
  const std::optional<float> range = isForSkill ? ChaseSkillRange(_player) : _player.WeaponRange();
  // The chase ends when the target is gone, the skill is not learned, the target is out of targetting range or out
  // of sight.
  if (!target || !range) return StopChase();
  const float distance = Distance(_player.Position(), target->Position());
  if (distance > BaseConstants::TargettingRange || !_player.IsLineClear(target->Position())) return StopChase();
  // The odd case: a skill whose range is shorter than the weapon's reach is cast from anywhere strictly inside that
  // reach, and its own aim decides what it hits.
  const bool hasArrived = distance <= *range || distance < _player.WeaponRange();
  if (!hasArrived) return StepTowards(*target);

  // First, because the blow may change the status again: reflected damage kills, a skill dashes.
  _player.ServerSetStatus(Status::IDLE);
  if (isForSkill) {
    _player.Get<PlayerSkills>().ServerUseChaseSkill();
  } else {
    // One attempt: if the cooldown still runs, no blow falls, and as the status is IDLE by now the
    // chase does not try again.
    ServerNormalAttackEntity();
  }
}

void PlayerAttack::StopChase() { _player.ServerSetStatus(Status::IDLE); }

void PlayerAttack::StepTowards(const GameEntity& target) {
  const Vec2 direction = Normalized(target.Position() - _player.Position());
  // Scaled by the frame's time, so the speed does not depend on the update rate.
  const Vec2 step = direction * (BaseConstants::PlayerMoveSpeed * GetWorld().DeltaTime());
  // Walk is given the body's radius and decides where the step ends, so the player may get less
  // far than the step is long.
  _player.SetPosition(GetWorld().GetPhysics().Walk(_player.Position(), step, _player.BodyRadius()));
  _player.SetLookDirection(direction);
}

// Runs for each BlowLanded of the player's, apart from the blow's own damage.
void PlayerAttack::RollOnHitPassives(GameEntity& target) {
  ServerDualWieldPowerAction(_player, target);
  ServerEnchantedAttackAction(_player, target);
}

}  // namespace morvane
