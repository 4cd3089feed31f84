// An entity that the server drives by itself: it roams, chases, fights, walks home, dies, pays out and comes back.
//
// The class is spread over monster.cpp (statistics and life), monster_states.cpp, monster_movement.cpp and
// monster_threat.cpp. A living monster that nobody observes takes no steps at all.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shared/entities/game_entity.h"
#include "shared/model/monster_state.h"
#include "shared/monsters/monster_services.h"
#include "shared/monsters/spawn_points.h"
#include "shared/monsters/tally.h"

namespace morvane {

class AggroArea;
class MonsterBehaviour;
class Player;
struct PathRequest;

// Each is multiplied by the monster's level.
struct StatsPerLevel {
  float hp = 0, minAttack = 0, maxAttack = 0, attackRate = 0, defence = 0, defenceRate = 0;
};

class Monster : public GameEntity {
 public:
  Monster();
  ~Monster() override;

 private:
  // The test that pins the wire gives every member a value of its own.
  friend struct ObjectWireRows;

  // The monster's own: its spawn, its states and its death.
  Synced<morvane::State> _state{*this};

 public:
  Synced<int32_t> maxHp{*this};

  // The client drops the floating texts that are still waiting.
  MORVANE_RPC(RpcOnDead);
  MORVANE_RPC(RpcPlayAttackAnimation, Vec2);
  // The effect's name and the target.
  MORVANE_RPC(RpcSpawnCustomProjctileAnimation, std::string, NetId);
  // The target and the speed; the effect is GetCustomAnimation().
  MORVANE_RPC(RpcSpawnCustomBehaviourProjectile, NetId, float);

  EntityKind Kind() const override { return EntityKind::Monster; }
  bool IsBoss() const override { return _isBoss; }
  bool IsMovable() const override { return !_isDummy; }
  int32_t MaxHealthPoints() const override { return maxHp; }
  float NormalDamageMinimum() const override { return static_cast<float>(_minAttack); }
  float NormalDamageMaximum() const override { return static_cast<float>(_maxAttack); }
  float AttackRate() const override;
  float Defense() const override;
  float DefenceRate() const override { return static_cast<float>(_defenceRate); }
  float CriticalRate() const override;
  float CriticalDamage() const override;
  bool IsDead() const override { return State() == State::DEAD || Hp() < 1; }
  bool CanBeAttacked() const override { return !IsDead() && State() != State::RETURN; }

  morvane::State State() const { return _state; }
  const std::string& NpcName() const { return _npcName; }
  // Seconds between two attacks, before debuffs.
  float AttackSpeed() const { return _attackSpeed; }
  float Range() const { return _attackRange; }
  bool IsEventMonster() const { return _isEventMonster; }
  int32_t DevilArenaMaxLevel() const { return _devilAdrenaMaxLevel; }
  // The name of the behaviour's projectile effect, or the empty text.
  std::string_view GetCustomAnimation() const;

  // Clients.
  Signal<> LevelUpdateAction;
  Signal<Monster&> OnClientEnable;

  // Everything from here on is the server's.
  Vec2 StartingPosition() const { return _startingPosition; }
  float GetMoveSpeed() const;
  float GetAttackSpeed() const;
  virtual int64_t GetBaseXP() const;
  virtual DropSystemKind GetDropSystem() const;

  // Whether a player who comes near would be taken as the target.
  bool IsLookingForTarget() const;
  void OnAggro(GameEntity& entity) override;
  void StartChaseTarget();
  void ServerSetStateIdle();
  void ServerNormalAttack(Player& player);
  void DamageTarget(Player& target, float delay, float increaseDamage);
  void ServerDelayNextAttack(float delay);

  // Picks the target by threat.
  void CheckThread();
  // Takes hold half a second later.
  void Taunt(NetId netId);

  // Rolls a level, and the statistics and full hit points that go with it.
  void SetupBaseStats();
  void SetupDevilArenaCustomLevel(int level, int maxLevel);
  void ServerReSpawn();
  void DevilArenaReSpawn(int level, Vec2 position);

  // Damage counts for the whole life, and no further than the hit points that were left.
  Tally Damages, Threats;
  // Raised after experience and loot were handed out, while the two tables still stand.
  Signal<Monster&> OnDeathAction;

 protected:
  void Configure(const Properties& values) override;
  void OnAwake() override;
  void OnEnable() override;
  void OnStartServer() override;
  void OnObservedChanged(bool observed) override;
  void ServerStart() override;
  void ServerUpdate() override;
  void ServerOnDeath() override;
  void OnDamageReceived(NetId aggressorId, int32_t damage, int32_t threat) override;
  void SetForceMove() override;
  void SetForceMoveEnd() override;

  virtual void GetPossibleSpawnPoints(SpawnPoints& points) const;
  // Begins a new life there. This is the only way out of DEAD.
  void SpawnAt(Vec2 position);

  StatsPerLevel _baseStats;
  int32_t _minLevel = 1, _maxLevel = 1;

 private:
  enum class ReturnType { None, ClearPath, PathfindingWaiting, Pathfinding };

  void Setup();
  Vec2 GetNewRandomStartingPosition();
  void PlaceAtHome(Vec2 position);
  void EnterDeadState();
  bool EventDeathTimeElapsed() const;
  void SleepOrWake();
  float SlowedByIce(float value) const;

  void SetState(morvane::State state);
  void SetNextRandomMove();
  void UpdateState();
  void UpdateIdle();
  void UpdateChase();
  void UpdateAttack();
  void UpdateDead();
  void AttackTarget();
  void StartReturn();
  std::optional<float> DistanceToTarget() const;
  bool EventTargetDied() const;
  bool EventTargetTooFarToFollow() const;
  bool EventTargetTooFarToAttack() const;
  bool EventTargetInRange() const;
  bool EventTooFarFromAggroStartingPoint() const;

  void MoveTo(Vec2 point);
  bool IsNear(Vec2 point) const;
  void ServerChase();
  void SetTargetRegion();
  void FollowChasePath(Vec2 goal);
  void TakeOverChasePath();
  void UpdateReturn();
  void ServerCheckUnstuck();
  void TeleportHome();
  void HandleMove();

  // The template's values.
  std::string _npcName;
  float _attackSpeed = 0, _attackRange = 0, _attackClipLength = 0, _moveSpeed = 0, _aggroRange = 0;
  int32_t _respawnTime = 0, _moveRange = 0;
  uint16_t _bonusExperiencePerLevel = 0;
  bool _isRespawnable = true, _isDummy = false, _isBoss = false, _isEventMonster = false, _isDevilArenaMonster = false;
  std::unique_ptr<MonsterBehaviour> _behaviour;

  bool _isSetUp = false;
  Handle<AggroArea> _aggroArea;
  SpawnPoints _possibleSpawns;
  int32_t _minAttack = 0, _maxAttack = 0, _attackRate = 0, _defence = 0, _defenceRate = 0;
  int32_t _devilAdrenaMaxLevel = 0;
  float _serverExperienceBonus = 1;
  double _respawnTimeEnd = 0, _nextRandomMoveTime = 0;

  // Home is where it last spawned; random steps keep near where it last came to rest.
  Vec2 _startingPosition{0, 0}, _moveMiddleCircle{0, 0};
  Vec2 _moveTarget{0, 0};
  bool _movingToTargetPosition = false;
  size_t _seekerWaypoint = 0;

  std::optional<uint8_t> _targetRegion;
  bool _isLineClear = true, _chaseRecalculatePath = false;
  std::shared_ptr<PathRequest> _chaseRequest;
  std::vector<Vec2> _chaseSeekerPath;

  ReturnType _returnType = ReturnType::None;
  std::shared_ptr<PathRequest> _returnRequest;
  Vec2 _lastPosition{0, 0};
  double _lastMovement = 0;
};

}  // namespace morvane
