// The networked base of everything that lives in the world and can be hit: players, monsters and event objects.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/net/network_object.h"
#include "shared/entities/damage_type.h"
#include "shared/model/buff_model.h"
#include "shared/model/floating_value_type.h"

namespace morvane {

class Random;

enum class EntityKind : uint8_t { Player, Monster, EventObject };

// The server drives an entity; on a client it only holds what arrives, and views attached to it show that.
// Template keys: "targetPoint" (offset), "bodySize" (the box by which it is hit) and "bodyRadius" (what walls stop).
class GameEntity : public NetworkObject {
 public:
  // A network time that lies before any other.
  static constexpr double kNever = -std::numeric_limits<double>::infinity();
  // As a hit's threat: none at all, where 0 stands for the damage itself.
  static constexpr int32_t kNoThreat = std::numeric_limits<int32_t>::min();

  ~GameEntity() override;

 private:
  // The test that pins the wire gives every member a value of its own, and the tests' fixture puts the state where a
  // case begins.
  friend struct PlayerWireRows;
  friend struct TestState;

 protected:
  // Synchronised state, in wire order. Only the server writes it; a private member names its writer.
  // The loader's, through the player's state: a player's name. Other entities have none.
  Synced<std::string> _nickName{*this};
  // Each kind of entity sets its level and hit points by its own rules: a monster as it spawns, an event object in
  // SetMaxHp, a player through Player's operations and its experience. The entity's hits and heals change the hit
  // points too. The tests' fixture puts them where a case begins.
  Synced<int32_t> _level{*this};
  Synced<int32_t> _hp{*this};  // An overkill leaves it below 0.

 private:
  // The entity's own: SetLookDirection's and ServerSetCasting's.
  SyncedFacing _lookDirection{*this, Vec2{0, -1}};
  Synced<std::string> _castingSkillName{*this};
  Synced<double> _castinSkillStart{*this};
  Synced<double> _castinSkillEnd{*this};

 protected:
  // AddDebuff's, ended by the ticks and the death; a player's cure takes one off too (Player::ServerRemoveDebuff).
  SyncedMap<DebuffType, DebuffModel> debuffs{*this};

 private:
  // AddBuff's, ended by the ticks and the death.
  SyncedMap<BuffType, BuffModel> buffs{*this};

 protected:
  // What only the server knows; the times are network times. Each kind of entity chooses its target and times its
  // attacks: a monster by its threat and states, a player by its attack and its skills. A death drops the target.
  Handle<GameEntity> _serverTarget;
  double nextAttack = 0;

 private:
  // Each hit's.
  double _lastTimeHitted = kNever;

 protected:
  // A monster's, as it spawns.
  double _respawnedTime = kNever;

 public:
  // Effects for every observer. They never do damage; a projectile speed of 0 means the usual one.
  MORVANE_RPC(RpcShowPopupMessage, std::string /*message*/, FloatingValueType);
  MORVANE_RPC(RpcShowInstaPopupMessage, std::string /*message*/, FloatingValueType);
  MORVANE_RPC(RpcPlaySkillAnimation, Vec3 /*position*/, float /*angle*/, std::string /*effect*/);
  MORVANE_RPC(RpcPlaySkillAnimationWithDelay, Vec3 /*position*/, float /*angle*/, std::string, float /*delay*/);
  MORVANE_RPC(RpcPlaySpinningSlashAnimation, Vec2 /*position*/);
  MORVANE_RPC(RpcPlaySkillAnimationWithFollowTarget, NetId, float /*angle*/, std::string /*effect*/);
  MORVANE_RPC(RpcPlaySkillAnimationWithFollowTargetWithShift, NetId, float /*angle*/, std::string, Vec2 /*shift*/);
  MORVANE_RPC(RpcPlaySkillAnimationWithFollowTargetWithDelay, NetId, float /*angle*/, std::string, float /*delay*/);
  MORVANE_RPC(RpcPlaySkillAnimationWithFollowTargetWithTimer, NetId, float /*angle*/, std::string, float /*timer*/);
  MORVANE_RPC(RpcSpawnProjectile, NetId, std::string /*effect*/, float /*delay*/, float /*speed*/);
  MORVANE_RPC(RpcSpawnProjectileWithStartPosition, NetId, std::string, Vec2, float /*delay*/, float /*speed*/);
  MORVANE_RPC(RpcSpawnProjectileWithTargetPosition, std::string, Vec2 /*target*/, float /*delay*/, float /*speed*/);

  // Raised on the aggressor when its hit has landed. The first is for a true blow (no miss, no passive hit) that left
  // the target alive; then exactly one of the other two follows.
  Signal<GameEntity&> BlowLanded;
  Signal<GameEntity&, DamageType> TargetSurvived, TargetKilled;

  virtual EntityKind Kind() const = 0;
  bool IsPlayer() const { return Kind() == EntityKind::Player; }
  bool IsMonster() const { return Kind() == EntityKind::Monster; }
  // Debuffs last half as long on a boss.
  virtual bool IsBoss() const { return false; }
  // Forced moves pass over an entity that is not.
  virtual bool IsMovable() const { return Kind() != EntityKind::EventObject; }

  virtual int32_t MaxHealthPoints() const = 0;
  virtual float NormalDamageMinimum() const = 0;
  virtual float NormalDamageMaximum() const = 0;
  virtual float AttackRate() const = 0;
  virtual float Defense() const = 0;
  virtual float DefenceRate() const = 0;
  virtual float CriticalRate() const = 0;    // percent
  virtual float CriticalDamage() const = 0;  // a multiplier
  virtual bool IsDead() const = 0;
  virtual bool CanBeAttacked() const = 0;
  virtual bool CanInteract() const;
  // The target may be none.
  virtual bool CanAttackTarget(const GameEntity* /*target*/) const { return true; }
  virtual bool IsWorthUpdating() const;
  virtual void OnAggro(GameEntity& /*entity*/) {}
  virtual std::optional<uint8_t> ServerGetRegion() const { return std::nullopt; }

  int32_t Hp() const { return _hp; }
  // For a view to follow the hit points, which it may not change.
  auto& HpChanged() { return _hp.Changed.Hook(); }
  const std::string& Nickname() const { return _nickName; }
  int32_t Level() const { return _level; }
  Vec2 LookDirection() const { return _lookDirection; }
  auto& LookDirectionChanged() { return _lookDirection.Changed.Hook(); }
  const std::string& CastingSkillName() const { return _castingSkillName; }
  double CastingSkillStart() const { return _castinSkillStart; }
  double CastingSkillEnd() const { return _castinSkillEnd; }
  bool Casting() const { return NetworkTime() < _castinSkillEnd; }
  bool IsStunned() const { return debuffs.Contains(DebuffType::Stun); }
  const auto& Debuffs() const { return debuffs; }
  const auto& Buffs() const { return buffs; }
  // For a view to follow the buffs, which it may not change.
  auto& BuffsChanged() { return buffs.Callback.Hook(); }
  // What the entity attacks, or none. The server's alone.
  GameEntity* ServerTarget() const { return _serverTarget.Get(); }
  // When it may attack again, and when it was last hit, as network times.
  double NextAttack() const { return nextAttack; }
  double LastTimeHitted() const { return _lastTimeHitted; }
  bool IsFullyRespawned() const;
  bool IsForceMoving() const { return _isForceMoving; }
  uint8_t Region() const { return ServerGetRegion().value_or(0); }
  // Where attacks and effects aim; Position is where the feet are.
  Vec2 TargetPoint() const { return Position() + _targetPoint; }
  float BodyRadius() const { return _bodyRadius; }
  // 0 without the buff.
  int32_t BuffValue(BuffType type) const;

  // The world's clock and chance.
  double NetworkTime() const;
  Random& GetRandom() const;

  // The aggressor may be none or gone.
  void DealDamage(int32_t damage, DamageType damageType, GameEntity* aggressor, int32_t threat, float delay,
                  HitKind kind);
  void DealDamage(int32_t damage, DamageType damageType, NetId aggressorNetId, int32_t threat, float delay,
                  HitKind kind);
  void ServerHeal(float healValue, float delay);
  void AddBuff(const BuffModel& buffModel);
  void AddDebuff(DebuffModel debuffModel, float delay);

  // Acts inside the call when the delay is 0 or less. Waiting actions end with the entity.
  void ActionWithDelay(std::function<void()> action, float delay) { After(delay, std::move(action)); }
  // Acts at once and then at every tick that begins before the duration has passed.
  void RepetableAction(std::function<void()> action, float duration, float tickInseconds);

  // Pushes the entity to a point, through any obstacle. A running move is never replaced.
  void ForceMove(Vec2 targetPosition, float speed, float delay);
  // Drops the running move and the delayed ones, without SetForceMoveEnd.
  void CancelForceMove();
  void SetLookDirection(Vec2 vector);
  void SetLookDirection(const GameEntity& target);
  void ServerSetCasting(std::string skillName, float castingTime);

  bool IsLineClear(Vec2 start, Vec2 target) const;
  bool IsLineClear(Vec2 target) const { return IsLineClear(Position(), target); }
  // Whether the whole body can travel straight to the point.
  bool IsPathClear(Vec2 pathTarget) const;

 protected:
  GameEntity();

  // An override calls this one.
  void Configure(const Properties& values) override;

  virtual void OnAwake() {}
  virtual void ServerStart() {}
  // Each frame, after the ticks and the step of a forced move. SetStepping(Phase::Frame, false) stops all three.
  virtual void ServerUpdate() {}
  virtual void ServerTick() {}       // every second
  virtual void ServerRegenTick() {}  // every three seconds
  virtual void ServerOnDeath() {}
  // What is left of a hit after the entity's own shields.
  virtual int32_t AbsorbDamage(int32_t damage) { return damage; }
  // After the hit points have fallen, for a hit that has an aggressor.
  virtual void OnDamageReceived(NetId /*netId*/, int32_t /*damage*/, int32_t /*threat*/) {}
  // A forced move has begun, or has reached its destination.
  virtual void SetForceMove() = 0;
  virtual void SetForceMoveEnd() = 0;

 private:
  struct Hit;

  void Awake() final;
  void Start() final;
  void Update() final;

  void ScheduleTicks();
  Routine SecondTick();
  Routine ThirdSecondTick();
  void TickDebuff(const DebuffModel& debuff);
  Routine RepeatUntil(double end, float tick, std::function<void()> action);
  void TakeHit(const Hit& hit);
  void Die();
  void ServerForceMoving();

  Vec2 _targetPoint{0, 0};
  float _bodyRadius = 0.3f;
  // Where the entity's ticks stand in their periods; see TickPhase.
  double _lastSecondTick = kNever, _lasThirdSecondTick = kNever;
  bool _isForceMoving = false;
  float _forceSpeed = 0;
  Vec2 _forceMovePosition{0, 0};
  // A delayed move goes ahead only if this has not changed while it waited.
  uint32_t _forceMoveCancellations = 0;
};

}  // namespace morvane
