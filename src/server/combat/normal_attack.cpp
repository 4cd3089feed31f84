/*
 * Rolls a normal attack and carries it through to its consequences. DamageTarget leads:
 * CalculateNormalDamage draws the hit, PreDamage lets a player's offhand or shield lessen it,
 * DealDamage delivers it, and PostDamage adds reflection and the attacker's extras. One
 * NormalDamage value passes through these steps, and its type tells the later ones what became of
 * the hit.
 */
#include "server/combat/normal_attack.h"

#include "platform/core/random.h"
#include "server/combat/player_hits.h"
#include "shared/combat/combat_module.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane::CombatModule {
namespace {

constexpr int kAbsorbsLifeInTen = 5;
constexpr float kAbsorbLifeDelay = 0.25f;
constexpr float kSafeguardDamageShare = 0.8f;
constexpr float kBloodseekerHealShare = 0.3f;
constexpr int32_t kAbsorbedPerDefenseRate = 10;

// What a player's passives, options, buffs, pet and wings leave of a hit.
float Mitigate(Player& target, float damage) {
  const auto absorbLife = target.TryGetPassiveSkill(CharacterSkillType::AbsorbLife);
  // This heals the target in 5 of 10 hits and leaves the damage itself unchanged.
  if (absorbLife && target.GetRandom().Chance(kAbsorbsLifeInTen, 10)) target.ServerHeal(*absorbLife, kAbsorbLifeDelay);

  // The shares multiply and do not add up. With an option of 0.1, a buff of 20, a Safeguard pet
  // and wings of 10, 100 damage becomes 90, 72, 57.6 and then 51.84.
  damage *= 1 - target.DecreaseIncomingDamageOptionModifier();
  damage *= 1 - static_cast<float>(target.BuffValue(BuffType::Bloodseeker)) / 100;
  if (target.Pet().IsSafeguardPet()) {
    target.ServerTakePetLife();
    damage *= kSafeguardDamageShare;
  }
  if (!target.Wings().IsEmpty()) damage *= 1 - static_cast<float>(target.Wings().WingsAbsorbDamage()) / 100;
  return damage;
}

}  // namespace

NormalDamage CalculateNormalDamage(const GameEntity& attacker, GameEntity& target, float damageModifier) {
  if (!IsHit(attacker, target)) return {};
  Random& random = attacker.GetRandom();
  float damage = random.Range(attacker.NormalDamageMinimum(), attacker.NormalDamageMaximum());
  if (damageModifier > 0) damage *= damageModifier;
  const BuffModel* criticalStrike = attacker.Buffs().Find(BuffType::CriticalStrike);
  // Doubled before defense is taken off: a draw of 50 against a defense of 30 gives 70, where
  // doubling afterwards would give 40. It does not make the type Crit; only the separate roll
  // below does.
  if (criticalStrike && random.Chance(criticalStrike->value)) damage *= 2;

  damage -= GetTargetDefense(target);
  if (Player* player = AsPlayer(&target)) damage = Mitigate(*player, damage);
  const bool isCritical = IsCritical(attacker);
  if (isCritical) damage *= attacker.CriticalDamage();

  const float least = static_cast<float>(attacker.Level()) / kLevelsPerLeastDamage;
  // Damage that defense has pushed to or below the least, even below zero, is raised. If the level
  // gives a least of 4.5, a result of 3 becomes 4.5, which DamageTarget rounds down to 4.
  if (damage <= least) damage = std::max(least, 1.0f);
  return {damage, isCritical ? DamageType::Crit : DamageType::Normal};
}

void PreDamage(const Player& target, NormalDamage& hit) {
  const GameItem& offhand = target.ActiveOffhand();
  if (offhand.ArmorType() != ArmorType::Shield) {
    if (RollPassive(target, CharacterSkillType::DualWieldPower)) hit = {0, DamageType::Parry};
    return;
  }
  if (RollPassive(target, CharacterSkillType::ProtectionShield)) {
    // A defense rate of 12 takes off 120: a hit of 150 goes on with 30, and one of 120 or less is
    // absorbed.
    hit.damage -= static_cast<float>(kAbsorbedPerDefenseRate * offhand.DefenseRate());
    if (hit.damage <= 0) hit = {0, DamageType::Absorbed};
  }
  // Rolled even after a full absorption, so Blocked can replace Absorbed as the type.
  if (RollPassive(target, CharacterSkillType::ShieldBlock)) hit = {0, DamageType::Blocked};
}

void PostDamage(GameEntity& attacker, GameEntity& target, NormalDamage hit, HitKind kind, float delay) {
  if (const Player* victim = AsPlayer(&target)) {
    // Rounded down, so a share of 0.05 returns 2 of a 50 point hit and nothing of a 10 point one.
    // It is dealt without the hit's delay.
    const int32_t reflected = RoundFloorToInt(victim->ReflectDamageOptionModifier() * hit.damage);
    if (reflected >= 1) attacker.DealDamage(reflected, DamageType::Reflect, &target, 0, 0, HitKind::Passive);
  }

  Player* player = AsPlayer(&attacker);
  // Passive hits end here, which keeps an extra hit from doubling, healing or wearing the pet, and
  // so from setting off further extras.
  if (!player || kind == HitKind::Passive) return;
  if (RollDoubleDamage(*player)) {
    target.DealDamage(RoundFloorToInt(hit.damage), hit.type, player, 0, delay + kPassiveHitDelay, HitKind::Passive);
  }
  if (player->Buffs().Contains(BuffType::Bloodseeker)) player->ServerHeal(hit.damage * kBloodseekerHealShare, delay);
  WearOutFightingPet(*player);
}

void DamageTarget(GameEntity& attacker, GameEntity* target, float delay, float damageModifier, HitKind kind) {
  if (!target || target->IsDestroyed() || !target->CanBeAttacked()) return;
  NormalDamage hit = CalculateNormalDamage(attacker, *target, damageModifier);
  if (const Player* player = AsPlayer(target); player && hit.damage > 0) PreDamage(*player, hit);
  target->DealDamage(RoundFloorToInt(hit.damage), hit.type, &attacker, 0, delay, kind);
  // A parried, absorbed or blocked hit is not a Miss, so it still wears the attacker's pet, though
  // with 0 damage it reflects and heals nothing.
  if (hit.type != DamageType::Miss) PostDamage(attacker, *target, hit, kind, delay);
}

}  // namespace morvane::CombatModule
