/*
 * Rolls the hits of damaging skills and deals them. The helpers for single hits, arcs and poison
 * go through `Hit` to `DamageTarget`, which rolls with `RollHit` between the two values of
 * `DamageBound`; projectiles enter by `HitInPassing`. The roll is made at once with the statistics
 * of that moment, and a delay is only handed on with the damage. The returned hit tells callers
 * whether to add further effects.
 */
#include "shared/skills/damage_skill_model.h"

#include "platform/core/random.h"
#include "shared/combat/combat_module.h"
#include "shared/combat/hit_rules.h"
#include "shared/model/numbers.h"
#include "shared/skills/cast.h"
#include "shared/skills/tooltip.h"

namespace morvane {
namespace {

constexpr float kPoisonDuration = 10;
constexpr float kAverageDamagePerPoisonPoint = 6;

}  // namespace

int32_t DamageSkillModel::Damage(int level) const { return RoundFloorToInt(_damage.damage.At(level)); }

// Base and bonus are floored apart, so their fractions never add up: a base of 50 and a bonus of
// 5.6 give 50 + 16 = 66 at level 3.
int32_t DamageSkillModel::DamageProc(int level) const {
  return RoundFloorToInt(_damage.percent.base) + RoundFloorToInt(_damage.percent.bonus * level);
}

float DamageSkillModel::PercentFactor(int level) const { return 1 + DamageProc(level) / 100.0f; }

// Skill power and the skill's percentage are summed into one factor, and `extra` is added after
// it, unscaled. With 50 percent, no skill power, skill damage 10, weapon 20, bonus 2 and extra 5
// the result is 1.5 * 32 + 5 = 53.
float DamageSkillModel::CalculateSkillDamage(float weaponDamage, const Player& player, int level) const {
  const float extra = player.AdditionalSkillDamage() + player.BuffValue(BuffType::Wrath) +
                      player.PassiveValue(CharacterSkillType::IntelligenceMastery) +
                      player.BuffValue(BuffType::PowerUp) + player.BuffValue(BuffType::GuardianPowerUp);
  const float factor = 1 + player.SkillPower() + DamageProc(level) / 100.0f;
  return factor * (Damage(level) + weaponDamage + GetBonusDamage(player)) + extra;
}

float DamageSkillModel::CalculateMagicDamage(const Player& player, int level, bool isMin) const {
  return player.CalculateSpellDamage(GetBonusDamage(player) + PercentFactor(level) * Damage(level), isMin);
}

// The midpoint of the lowest and highest damage, without misses, criticals or the target's
// defense.
float DamageSkillModel::CalculateAverageDamage(const Player& player, const GameSkill& skill) const {
  const auto bound = [&](bool isMin) {
    return IsMagicDamage() ? CalculateMagicDamage(player, skill.level, isMin) : DamageBound(player, skill.level, isMin);
  };
  return (bound(true) + bound(false)) * 0.5f;
}

float DamageSkillModel::DamageBound(const Player& player, int level, bool isMin) const {
  if (!IsMagicDamage()) return CalculateSkillDamage(player.GetPhysicalDamage(isMin), player, level);
  return player.CalculateSpellDamage(PercentFactor(level) * (Damage(level) + GetBonusDamage(player)), isMin);
}

SkillHit DamageSkillModel::RollHit(const Player& player, const GameEntity& target, int level) const {
  if (!CombatModule::IsHit(player, target)) return {};
  const bool isCritical = CombatModule::IsCritical(player);
  float damage = player.GetRandom().Range(DamageBound(player, level, true), DamageBound(player, level, false));
  // Defense comes off before the critical factor, so a critical multiplies only what is left: 50
  // against a defense of 20 with a factor of 2 makes 60, not 80.
  damage -= target.Defense();
  if (isCritical) damage *= player.CriticalDamage();
  const float least = player.Level() / CombatModule::kLevelsPerLeastDamage;
  // Strong defense can push the damage below the least for the player's level, even under 0. It is
  // then raised to that least, or to 1 if the least is smaller.
  if (damage < least) damage = std::max(least, 1.0f);
  return {RoundFloorToInt(damage), isCritical ? DamageType::Crit : DamageType::Normal};
}

SkillHit DamageSkillModel::DamageTarget(Player& player, GameEntity& target, int level, float delay,
                                        float damageModifier) const {
  if (!target.CanBeAttacked()) return {};
  SkillHit hit = RollHit(player, target, level);
  // Scaling comes after the least damage was applied, so a modifier of 0.5 turns a hit of 1 into 0
  // while its type stays the same.
  if (damageModifier != 1) hit.damage = RoundFloorToInt(hit.damage * damageModifier);
  // A rolled miss is passed on as well, with 0 damage and its own type; only an entity that cannot
  // be attacked gets no call.
  target.DealDamage(hit.damage, hit.type, &player, ThreatOfHit(level), delay, HitKind::Blow);
  if (HitRules* rules = HitRules::Of(player.GetWorld())) rules->SkillHitDealt(player, target, hit.damage, hit.type);
  return hit;
}

SkillHit DamageSkillModel::Hit(const Cast& cast, GameEntity& entity, float delay, float factor) const {
  return DamageTarget(cast.caster, entity, cast.level, delay, factor);
}

void DamageSkillModel::HitAll(const Cast& cast, const Entities& entities, float delay, float factor) const {
  for (GameEntity* entity : entities) Hit(cast, *entity, delay, factor);
}

SkillHit DamageSkillModel::Attack(const Cast& cast) const {
  cast.FaceTarget();
  cast.SwingAtTarget();
  return Hit(cast, *cast.target);
}

// The aim point sets the direction of the arc and the place of the effect. How far the sweep
// reaches depends on the skill's range alone, not on `effectAhead`.
void DamageSkillModel::Sweep(const Cast& cast, const std::string& effect, float effectAhead, float arc) const {
  const bool isAimed = cast.HasTarget() && cast.DistanceTo(cast.target->Position()) <= GetRange(cast.level);
  if (isAimed) cast.FaceTarget();
  const Vec2 aim = isAimed ? cast.target->TargetPoint() : cast.Ahead(effectAhead);
  cast.Play(effect, aim, cast.AngleOf(aim));
  HitAll(cast, cast.EnemiesInCone(aim, GetRange(cast.level), arc));
}

void DamageSkillModel::HitWithPoison(const Cast& cast, GameEntity& entity, float delay, float arrival) const {
  const float average = CalculateAverageDamage(cast.caster, {.level = static_cast<uint16_t>(cast.level)});
  if (!Hit(cast, entity, delay).Landed()) return;
  // The poison follows the average and not the roll, so a critical does not strengthen it. An
  // average of 45 gives 7 per tick, and small averages still give 1.
  const int damage = std::max(1, RoundFloorToInt(average / kAverageDamagePerPoisonPoint));
  entity.AddDebuff(cast.Wound(DebuffType::Poison, kPoisonDuration, damage, arrival + 1), 0);
}

// True means that a hit was attempted, even if the roll missed. The level is looked up when the
// projectile touches, not taken from the cast.
bool DamageSkillModel::HitInPassing(Player& caster, GameEntity& entity) const {
  if (!caster.CanAttackTarget(&entity) || !caster.IsLineClear(entity.Position())) return false;
  DamageTarget(caster, entity, LevelOf(caster), 0, 1);
  return true;
}

void DamageSkillModel::AfterPerforming(Player& player) const {
  if (HitRules* rules = HitRules::Of(player.GetWorld())) rules->SkillPerformed(player);
}

void DamageSkillModel::DescribeKind(Tooltip& tip) const {
  if (Damage(tip.level) > 0) tip.Line("Damage: +{0}", Damage(tip.level));
  if (DamageProc(tip.level) > 0) tip.Line("Damage: +{0}%", DamageProc(tip.level));
}

}  // namespace morvane
