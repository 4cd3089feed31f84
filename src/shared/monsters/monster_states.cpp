// The monster's state machine and its attack.
#include "platform/core/world.h"
#include "shared/combat/hit_rules.h"
#include "shared/model/constants.h"
#include "shared/monsters/monster.h"
#include "shared/monsters/monster_behaviour.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

constexpr float kRoamRange = 10;
constexpr int kShortestRest = 6, kLongestRest = 11;
// It stops a little inside its reach, so that a target's small step does not restart the chase.
constexpr float kReachMargin = 0.1f;
// The blow lands after the first third of the attack's animation.
constexpr float kClipThirds = 3;

}  // namespace

void Monster::ServerUpdate() {
  if (State() == State::DEAD) return UpdateDead();
  if (_isDummy || IsStunned() || IsForceMoving()) return;
  UpdateState();
  ServerCheckUnstuck();
  HandleMove();
}

// Neither death nor a forced move can be interrupted, although late hits, taunts and reflected damage all try.
void Monster::SetState(morvane::State state) {
  if (State() == State::DEAD || (IsForceMoving() && state != State::ForceMove)) return;
  // Each walk home is planned and timed afresh, however the last one ended.
  if (state == State::RETURN) {
    _returnType = ReturnType::None;
    _lastMovement = NetworkTime();
  }
  _state = state;
  SleepOrWake();
}

void Monster::UpdateState() {
  switch (State()) {
    case State::IDLE: return UpdateIdle();
    case State::RANDOM_MOVING:
      if (NearlyEqual(Position(), _moveTarget)) ServerSetStateIdle();
      return;
    case State::CHASE_TARGET: return UpdateChase();
    case State::ATTACKING: return UpdateAttack();
    case State::RETURN: return UpdateReturn();
    case State::ForceMove: return SetForceMoveEnd();  // Only reached when the move was cancelled.
    case State::CASTING:
    case State::DEAD: return;
  }
}

void Monster::ServerSetStateIdle() {
  if (!ServerOnly()) return;
  SetState(State::IDLE);
  _targetRegion.reset();
  _movingToTargetPosition = false;
  _returnType = ReturnType::None;
  _serverTarget = nullptr;
  _moveMiddleCircle = Position();
  SetNextRandomMove();
}

void Monster::SetNextRandomMove() {
  _nextRandomMoveTime = NetworkTime() + GetRandom().Range(kShortestRest, kLongestRest + 1);
}

void Monster::UpdateIdle() {
  if (Distance(Position(), _startingPosition) > kRoamRange) SetState(State::RETURN);
  if (_movingToTargetPosition || _isDevilArenaMonster || NetworkTime() < _nextRandomMoveTime) return;

  const Vec2 point = Position() + GetRandom().InsideUnitCircle() * static_cast<float>(_moveRange);
  if (Distance(point, _moveMiddleCircle) > kRoamRange || !IsPathClear(point)) return;
  MoveTo(point);
  SetState(State::RANDOM_MOVING);
}

bool Monster::IsLookingForTarget() const {
  return !IsClient() && !_serverTarget && !_isDummy && CanInteract() && CanBeAttacked();
}

void Monster::OnAggro(GameEntity& entity) {
  if (!IsLookingForTarget()) return;
  if (entity.IsDead() || !IsLineClear(entity.Position())) return;
  _serverTarget = entity;
  StartChaseTarget();
}

void Monster::StartChaseTarget() {
  if (!ServerOnly()) return;
  SetState(State::CHASE_TARGET);
  // The way of an earlier chase starts where the monster no longer is.
  _chaseRequest.reset();
  _chaseRecalculatePath = false;
  _chaseSeekerPath.clear();
}

std::optional<float> Monster::DistanceToTarget() const {
  return _serverTarget ? std::optional(Distance(Position(), _serverTarget->TargetPoint())) : std::nullopt;
}

// An overkilled target is not covered: the monster then goes idle instead of turning on the next attacker.
bool Monster::EventTargetDied() const { return _serverTarget && _serverTarget->Hp() == 0; }

bool Monster::EventTargetTooFarToFollow() const {
  return DistanceToTarget().value_or(0) > BaseConstants::NpcChaseRange;
}

bool Monster::EventTargetTooFarToAttack() const { return DistanceToTarget().value_or(0) > _attackRange; }

bool Monster::EventTargetInRange() const {
  return DistanceToTarget().value_or(INFINITY) <= _attackRange - kReachMargin;
}

bool Monster::EventTooFarFromAggroStartingPoint() const {
  return Distance(Position(), _startingPosition) > BaseConstants::NpcReturnRange;
}

void Monster::UpdateChase() {
  if (!CanInteract()) return;
  if (EventTargetDied() || EventTargetTooFarToFollow()) return CheckThread();
  if (EventTooFarFromAggroStartingPoint()) return StartReturn();
  if (!EventTargetInRange()) return ServerChase();

  AttackTarget();
  _movingToTargetPosition = false;
  _targetRegion.reset();
  SetState(State::ATTACKING);
}

void Monster::StartReturn() {
  _serverTarget = nullptr;
  _movingToTargetPosition = false;
  _targetRegion.reset();
  Threats.Clear();
  SetState(State::RETURN);
}

void Monster::UpdateAttack() {
  if (!EventTargetTooFarToAttack()) return AttackTarget();
  EventTargetDied() ? ServerSetStateIdle() : StartChaseTarget();
}

void Monster::AttackTarget() {
  if (!CanInteract()) return;
  if (!_serverTarget || _serverTarget->IsDead()) return ServerSetStateIdle();
  const double now = NetworkTime();
  if (now < nextAttack) return;

  nextAttack = now + GetAttackSpeed();
  auto* player = AsPlayer(_serverTarget.Get());
  if (!player) return;
  _behaviour ? _behaviour->UseCustomAttackTarget(*player) : ServerNormalAttack(*player);
}

void Monster::ServerNormalAttack(Player& player) {
  if (!ServerOnly()) return;
  RpcPlayAttackAnimation(player.TargetPoint());
  DamageTarget(player, _attackClipLength / kClipThirds, 1);
}

void Monster::DamageTarget(Player& target, float delay, float increaseDamage) {
  if (!ServerOnly()) return;
  if (HitRules* rules = HitRules::Of(GetWorld()))
    rules->NormalAttack(*this, target, delay, increaseDamage, HitKind::Blow);
}

void Monster::ServerDelayNextAttack(float delay) {
  if (ServerOnly()) nextAttack += delay;
}

void Monster::SetForceMove() {
  SetState(State::ForceMove);
  // From where it lands, a wall may lie between it and the point it was walking to.
  _movingToTargetPosition = false;
}

// The next attack step sorts out whether to strike, chase or rest.
void Monster::SetForceMoveEnd() {
  CheckThread();
  SetState(State::ATTACKING);
}

}  // namespace morvane
