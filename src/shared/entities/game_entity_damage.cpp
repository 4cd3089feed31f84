// The one road of every hit, heal, buff and debuff.
#include <fmt/core.h>

#include "shared/entities/game_entity.h"
#include "shared/model/numbers.h"

namespace morvane {

// What a hit carries while it waits out its delay. The aggressor is a handle because it may be
// gone by the landing, and the damage is still what it was before the target's shields.
struct GameEntity::Hit {
  int32_t damage;
  DamageType type;
  Handle<GameEntity> aggressor;
  int32_t threat;
  HitKind kind;
};

void GameEntity::DealDamage(int32_t damage, DamageType damageType, GameEntity* aggressor, int32_t threat, float delay,
                            HitKind kind) {
  if (!ServerOnly()) return;
  const Hit hit{damage, damageType, aggressor, threat, kind};
  ActionWithDelay([this, hit] { TakeHit(hit); }, delay);
}

void GameEntity::DealDamage(int32_t damage, DamageType damageType, NetId aggressorNetId, int32_t threat, float delay,
                            HitKind kind) {
  // The id is looked up now, not at the landing. If nothing is found, the hit still does damage
  // but reports to no aggressor.
  GameEntity* aggressor = FindSpawned<GameEntity>(GetWorld(), aggressorNetId);
  DealDamage(damage, damageType, aggressor, threat, delay, kind);
}

void GameEntity::TakeHit(const Hit& hit) {
  // One blow of an area skill can end an event, which removes the other targets before their turn.
  if (IsDestroyed() || !CanBeAttacked()) return;
  // Clamped so that a negative remainder cannot raise the hit points. A hit absorbed whole still
  // lands: it stamps the time and shows a 0.
  const int32_t damage = std::max(AbsorbDamage(hit.damage), 0);
  _lastTimeHitted = NetworkTime();
  _hp -= damage;

  GameEntity* aggressor = hit.aggressor.Get();
  if (aggressor) {
    // For 40 damage, a threat of 0 passes on 40, a threat of 100 passes on 100, and kNoThreat
    // passes on 0.
    const int32_t threat = hit.threat == 0 ? damage : hit.threat;
    OnDamageReceived(aggressor->GetNetId(), damage, threat == kNoThreat ? 0 : threat);
  }
  RpcShowPopupMessage(std::to_string(damage), FloatingValueTypeMapping::Map(hit.type, aggressor));

  if (_hp <= 0) {
    Die();
    if (aggressor) aggressor->TargetKilled.Emit(*this, hit.type);
  } else if (aggressor) {
    if (hit.kind == HitKind::Blow && hit.type != DamageType::Miss) aggressor->BlowLanded.Emit(*this);
    aggressor->TargetSurvived.Emit(*this, hit.type);
  }
}

// ServerOnDeath comes last, so an override finds the target, the forced move and both tables
// already cleared, as do the listeners of TargetKilled.
void GameEntity::Die() {
  _serverTarget = nullptr;
  CancelForceMove();
  buffs.Clear();
  debuffs.Clear();
  ServerOnDeath();
}

void GameEntity::ServerHeal(float healValue, float delay) {
  if (!ServerOnly()) return;
  After(delay, [this, healValue] {
    if (IsDead()) return;
    // The cap applies to the hit points but not to the message: a heal of 20 at 90 of 100 leaves
    // 100 and shows +20.
    _hp = std::min(RoundFloorToInt(healValue + static_cast<float>(Hp())), MaxHealthPoints());
    RpcShowPopupMessage(fmt::format("+{} Hp", RoundFloorToInt(healValue)), FloatingValueType::Heal);
  });
}

void GameEntity::AddBuff(const BuffModel& buffModel) {
  if (!ServerOnly()) return;
  const BuffModel* stored = buffs.Find(buffModel.buffType);
  // The stored buff's flag decides, not the new one's. Over a flagged 10, an 8 is refused, while
  // another 10 replaces it and brings its own start and duration.
  if (stored && stored->onlyOverriddenByHigherValue && buffModel.value < stored->value) return;
  buffs.Set(buffModel.buffType, buffModel);
}

void GameEntity::AddDebuff(DebuffModel debuffModel, float delay) {
  if (!ServerOnly()) return;
  if (IsBoss()) debuffModel.duration /= 2;
  // The start is stored as the caller set it, so the duration does not count from the end of the
  // delay.
  After(delay, [this, debuffModel] {
    if (!IsDead()) debuffs.Set(debuffModel.debuffType, debuffModel);
  });
}

}  // namespace morvane
