#include "shared/entities/game_entity.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "shared/model/constants.h"

namespace morvane {
namespace {

constexpr double kRespawnSeconds = 2;
constexpr double kGoldenShare = 0.6180339887498949;

// How far into its periods an entity's ticks fall. Were they all at the same point, every entity that arrived or woke
// in the same step would tick in the same step, and so would all that a long frame held up. Steps by the golden ratio
// share out the ids of any run of entities evenly.
double TickPhase(NetId id) { return std::fmod(id * kGoldenShare, 1.0); }

// Whether a period has passed since `last`, which then moves on by whole periods, to keep its phase after any frame.
bool FallsDue(double& last, double period, double now) {
  if (now < last + period) return false;
  last += period * std::floor((now - last) / period);
  return true;
}

}  // namespace

GameEntity::GameEntity() = default;
GameEntity::~GameEntity() = default;

void GameEntity::Configure(const Properties& values) {
  _targetPoint = values.Get("targetPoint", _targetPoint);
  _bodyRadius = values.Get("bodyRadius", _bodyRadius);
}

void GameEntity::Awake() {
  const Vec2 bodySize = Values().Get("bodySize", Vec2(2 * _bodyRadius));
  Attach<Collider>(*this, Layer::TargetCollider, Shape::Box(bodySize, _targetPoint));
  if (IsClient()) SetStepping(Phase::Frame, false);
  OnAwake();
}

void GameEntity::Start() {
  if (IsServer()) ServerStart();
}

void GameEntity::Update() {
  ScheduleTicks();
  if (_isForceMoving) ServerForceMoving();
  ServerUpdate();
}

double GameEntity::NetworkTime() const { return GetWorld().NetworkTime(); }
Random& GameEntity::GetRandom() const { return GetWorld().GetRandom(); }

bool GameEntity::CanInteract() const { return !IsStunned() && !IsDead() && !_isForceMoving && IsFullyRespawned(); }
bool GameEntity::IsFullyRespawned() const { return NetworkTime() >= _respawnedTime + kRespawnSeconds; }
bool GameEntity::IsWorthUpdating() const { return ServerOnly() && (HasObservers() || _hp <= 0); }

int32_t GameEntity::BuffValue(BuffType type) const {
  const BuffModel* buff = buffs.Find(type);
  return buff ? buff->value : 0;
}

void GameEntity::ScheduleTicks() {
  if (IsMonster() && !IsWorthUpdating()) return;
  const double now = NetworkTime(), regenPeriod = BaseConstants::ServerTickTimeInSeconds;
  if (_lastSecondTick == kNever) {
    _lastSecondTick = now - TickPhase(GetNetId());
    _lasThirdSecondTick = now - TickPhase(GetNetId()) * regenPeriod;
  }
  if (FallsDue(_lastSecondTick, 1, now)) StartRoutine(SecondTick());
  if (FallsDue(_lasThirdSecondTick, regenPeriod, now)) StartRoutine(ThirdSecondTick());
}

Routine GameEntity::SecondTick() {
  co_await NextFrame();
  ServerTick();
  // A debuff's damage may kill, which empties both tables.
  for (const DebuffType type : debuffs.Keys()) {
    if (const DebuffModel* debuff = debuffs.Find(type)) TickDebuff(*debuff);
  }
  for (const BuffType type : buffs.Keys()) {
    const BuffModel* buff = buffs.Find(type);
    if (buff && NetworkTime() >= buff->start + buff->duration) buffs.Remove(type);
  }
}

void GameEntity::TickDebuff(const DebuffModel& debuff) {
  const double now = NetworkTime();
  const bool bleeds = debuff.debuffType == DebuffType::CuttingSlash;
  const bool hurts = bleeds || debuff.debuffType == DebuffType::Poison;
  if (now >= debuff.start + debuff.duration) {
    debuffs.Remove(debuff.debuffType);
  } else if (hurts && now > debuff.start + debuff.delay) {
    DealDamage(debuff.value, bleeds ? DamageType::Bleeding : DamageType::Poison, debuff.maker, 0, 0, HitKind::Passive);
  }
}

Routine GameEntity::ThirdSecondTick() {
  co_await NextFrame();
  ServerRegenTick();
}

void GameEntity::RepetableAction(std::function<void()> action, float duration, float tickInseconds) {
  StartRoutine(RepeatUntil(NetworkTime() + duration, tickInseconds, std::move(action)));
}

Routine GameEntity::RepeatUntil(double end, float tick, std::function<void()> action) {
  while (NetworkTime() < end) {
    action();
    if (tick > 0) {
      co_await Seconds(tick);
    } else {
      co_await NextFrame();
    }
  }
}

void GameEntity::ServerSetCasting(std::string skillName, float castingTime) {
  if (!ServerOnly()) return;
  _castingSkillName = std::move(skillName);
  _castinSkillStart = NetworkTime();
  _castinSkillEnd = NetworkTime() + castingTime;
}

}  // namespace morvane
