/*
 * Carries a monster from its template through spawning, death and return. Setup runs once, from
 * whichever server entry comes first, and gives it its spawn points, stats and home. ServerOnDeath
 * pays the players, takes the monster out of the world and leaves it DEAD, until UpdateDead sees
 * that its time is up and sends it through ServerReSpawn and SpawnAt. SleepOrWake decides whether
 * it is stepped at all, so it has to run after changes to its state, its spawning or its
 * observers.
 */
#include "shared/monsters/monster.h"

#include "platform/core/world.h"
#include "shared/model/constants.h"
#include "shared/model/numbers.h"
#include "shared/monsters/aggro_area.h"
#include "shared/monsters/kill_rewards.h"
#include "shared/monsters/monster_behaviour.h"

namespace morvane {
namespace {

constexpr float kAttackRateFactor = 1.8f;
constexpr float kCriticalRate = 10;
constexpr float kCriticalDamage = 1.2f;
constexpr float kSpawnSpacing = 0.5f;

}  // namespace

Monster::Monster() = default;
// Defaulted here, where MonsterBehaviour is a complete type, as destroying _behaviour needs.
Monster::~Monster() = default;

void Monster::Configure(const Properties& values) {
  GameEntity::Configure(values);
  _npcName = values.Get<std::string>("npcName");
  _baseStats = {values.Get<float>("baseHp"),        values.Get<float>("baseMinAttack"),
                values.Get<float>("baseMaxAttack"), values.Get<float>("baseAttackRate"),
                values.Get<float>("baseDefence"),   values.Get<float>("baseDefenceRate")};
  _minLevel = values.Get<int32_t>("minLevel");
  _maxLevel = values.Get<int32_t>("maxLevel");
  _attackSpeed = values.Get<float>("attackSpeed");
  _attackRange = values.Get<float>("attackRange");
  _attackClipLength = values.Get<float>("attackClipLength");
  _moveSpeed = values.Get<float>("moveSpeed");
  _moveRange = values.Get<int32_t>("moveRange");
  _aggroRange = values.Get<float>("aggroRange");
  _respawnTime = values.Get<int32_t>("respawnTime");
  _bonusExperiencePerLevel = values.Get<uint16_t>("bonusExperiencePerLevel");
  _isRespawnable = values.Get("isRespawnable", true);
  _isDummy = values.Get("isDummy", false);
  _isBoss = values.Get("isBoss", false);
  _isEventMonster = values.Get("isEventMonster", false);
  _isDevilArenaMonster = values.Get("isDevilArenaMonster", false);
  // Stays null for a template without a behaviour.
  _behaviour = MakeMonsterBehaviour(*this, values);
  for (const Vec2& point : values.Get<std::vector<Vec2>>("possibleSpawns", {})) _possibleSpawns.Add(point);
}

float Monster::AttackRate() const { return static_cast<float>(_attackRate) * kAttackRateFactor; }

float Monster::Defense() const {
  const DebuffModel* shatter = debuffs.Find(DebuffType::ShatterDefence);
  // The product is taken in 64 bits, so a large defence cannot overflow. A defence of 200 with a
  // debuff of 25 loses 50.
  const float lost = shatter ? static_cast<float>(int64_t{_defence} * shatter->value) / 100.0f : 0.0f;
  return static_cast<float>(_defence) - lost;
}

float Monster::CriticalRate() const { return kCriticalRate; }

float Monster::CriticalDamage() const { return kCriticalDamage; }

float Monster::SlowedByIce(float value) const {
  const DebuffModel* ice = debuffs.Find(DebuffType::IceArrow);
  // The debuff's value is a percentage to take off: 30 turns a speed of 4 into 2.8.
  return ice ? value + value * (static_cast<float>(ice->value) / -100.0f) : value;
}

float Monster::GetMoveSpeed() const { return SlowedByIce(_moveSpeed); }

// The value is an interval, so ice makes a monster strike more often.
float Monster::GetAttackSpeed() const { return SlowedByIce(_attackSpeed); }

int64_t Monster::GetBaseXP() const {
  const auto level = static_cast<float>(Level());
  // Grows with the square of the level: level 20 with a bonus of 5 gives (10 + 5) * 20 = 300,
  // before the server's factor.
  return RoundToLong(_serverExperienceBonus * ((level * 0.5f + static_cast<float>(_bonusExperiencePerLevel)) * level));
}

DropSystemKind Monster::GetDropSystem() const {
  if (!_isBoss) return DropSystemKind::Ordinary;
  return _isDevilArenaMonster ? DropSystemKind::DevilArenaBoss : DropSystemKind::Boss;
}

std::string_view Monster::GetCustomAnimation() const { return _behaviour ? _behaviour->GetCustomAnimation() : ""; }

void Monster::OnAwake() {
  if (IsClient()) _level.Changed.Connect(*this, [this] { LevelUpdateAction.Emit(); });
}

void Monster::OnEnable() {
  if (IsClient()) OnClientEnable.Emit(*this);
}

void Monster::ServerStart() {
  Setup();
  SleepOrWake();
}

// One that is spawned in the frame it was made must not reach a client without its level and place.
void Monster::OnStartServer() {
  Setup();
  SleepOrWake();
}

void Monster::Setup() {
  // Several paths call this, and only the first may act: a second run would take the monster's
  // present place for its original one.
  if (std::exchange(_isSetUp, true)) return;
  _serverExperienceBonus = GetWorld().Shared<MonsterServices>().experienceBonus;
  // This and the next line read Position(), so they must come before PlaceAtHome moves the
  // monster.
  _possibleSpawns.SetFallback(Position());
  GetPossibleSpawnPoints(_possibleSpawns);
  SetupBaseStats();
  PlaceAtHome(GetNewRandomStartingPosition());
  SetName(_npcName);
  SetNextRandomMove();
  // Without a range there is no area, and SleepOrWake checks for that.
  if (_aggroRange > 0) _aggroArea = Attach<AggroArea>(*this, _aggroRange);
  if (_isEventMonster) EnterDeadState();
}

void Monster::GetPossibleSpawnPoints(SpawnPoints& points) const {
  // These stand on their exact place; others also get points around it.
  if (_isDummy || _isDevilArenaMonster) {
    points.Add(Position());
  } else {
    points.AddAround(Position(), kSpawnSpacing);
  }
}

void Monster::SetupBaseStats() {
  if (!ServerOnly()) return;
  // The upper bound is not drawn, hence the + 1: levels 3 to 5 give 3, 4 or 5, and equal bounds
  // give that one level.
  _level = GetRandom().Range(_minLevel, _maxLevel + 1);
  const auto level = static_cast<float>(Level());
  maxHp = RoundToInt(_baseStats.hp * level);
  // Each new roll also fills up the hit points, which is how a respawned monster comes back whole.
  _hp = maxHp.Get();
  _minAttack = RoundFloorToInt(_baseStats.minAttack * level);
  _maxAttack = RoundFloorToInt(_baseStats.maxAttack * level);
  _attackRate = RoundFloorToInt(_baseStats.attackRate * level);
  _defence = RoundFloorToInt(_baseStats.defence * level);
  _defenceRate = RoundFloorToInt(_baseStats.defenceRate * level);
}

void Monster::SetupDevilArenaCustomLevel(int level, int maxLevel) {
  // Takes effect with the next SetupBaseStats, which can then draw only this level.
  _minLevel = _maxLevel = level;
  _devilAdrenaMaxLevel = maxLevel;
}

Vec2 Monster::GetNewRandomStartingPosition() { return _possibleSpawns.Draw(GetWorld()); }

void Monster::PlaceAtHome(Vec2 position) {
  // Wandering is centred on the new home too.
  _startingPosition = _moveMiddleCircle = position;
  Teleport(position);
}

void Monster::ServerOnDeath() {
  // A dummy never dies: it fills up again and skips the payout and the respawn.
  if (_isDummy) {
    _hp = maxHp.Get();
    return;
  }
  RpcOnDead();
  _movingToTargetPosition = false;
  _respawnTimeEnd = NetworkTime() + _respawnTime;
  // A failed payout must not leave a monster that is neither alive nor on its way back.
  Guard([&] { KillRewards::DistributeXpAndQuests(*this); });
  // Guarded apart from the experience, so that a failure there does not cost the players their
  // loot.
  Guard([&] { KillRewards::DropLoot(*this); });
  SetTag(TagConstants::DeadEnemyNpc);
  OnDeathAction.Emit(*this);
  // Cleared only after the payouts and the listeners have had their turn, and before the next
  // life, which would otherwise inherit old damage.
  Damages.Clear();
  Threats.Clear();
  EnterDeadState();
  Unspawn();
  // Needs the state and the unspawning from above: a respawnable monster goes on being stepped to
  // wait for its return, another one sleeps.
  SleepOrWake();
}

void Monster::EnterDeadState() {
  SetTag(TagConstants::DeadEnemyNpc);
  _state = State::DEAD;
}

bool Monster::EventDeathTimeElapsed() const { return _isRespawnable && NetworkTime() >= _respawnTimeEnd; }

// An event monster waits for its event with full hit points, and out of sight even though its scene spawns it.
void Monster::UpdateDead() {
  if (IsSpawned()) {
    Unspawn();
    SleepOrWake();
  } else if (Hp() <= 0 && EventDeathTimeElapsed()) {
    ServerReSpawn();
  }
}

void Monster::ServerReSpawn() {
  if (!ServerOnly()) return;
  // SpawnAt calls this as well, but the draw on the next line already needs the spawn points.
  Setup();
  SpawnAt(GetNewRandomStartingPosition());
  _respawnedTime = NetworkTime();
}

void Monster::DevilArenaReSpawn(int level, Vec2 position) {
  if (!ServerOnly()) return;
  _minLevel = _maxLevel = level;
  SpawnAt(position);
}

void Monster::SpawnAt(Vec2 position) {
  Setup();
  // Place, level and state are settled before Spawn, so that clients first see the monster
  // complete.
  PlaceAtHome(position);
  SetupBaseStats();
  SetTag(TagConstants::EnemyNpc);
  _state = State::IDLE;
  ServerSetStateIdle();
  if (!IsSpawned()) Spawn();
}

void Monster::OnObservedChanged(bool /*observed*/) { SleepOrWake(); }

void Monster::SleepOrWake() {
  const bool dead = State() == State::DEAD;
  // A dead monster is stepped only while it must still be unspawned or is waiting to return. An
  // event monster out of sight has full hit points, so it sleeps until it is spawned.
  const bool mustLeaveOrReturn = IsSpawned() || (_isRespawnable && Hp() <= 0);
  const bool isOnItsWay = State() == State::RETURN || State() == State::ForceMove;
  // A living one rests when nobody watches, unless it is walking back or being moved, which it has
  // to finish.
  SetStepping(Phase::Frame, dead ? mustLeaveOrReturn : HasObservers() || isOnItsWay);
  if (_aggroArea) _aggroArea->SetStepping(Phase::Fixed, !dead && HasObservers());
}

}  // namespace morvane
