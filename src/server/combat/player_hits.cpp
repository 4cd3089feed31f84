/*
 * Holds the chance rolls and extra hits of a player's passive skills, next to the player's own
 * normal hit. ServerDamageEntity goes through the full normal attack, while the enchanted, dual
 * wield and double damage hits pass a ready amount straight to DealDamage. Extra hits are marked
 * Passive, and PostDamage stops early for that kind.
 */
#include "server/combat/player_hits.h"

#include "platform/core/random.h"
#include "server/combat/normal_attack.h"
#include "shared/combat/target_search.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane {

bool RollPassive(const Player& player, CharacterSkillType passive, float chanceFactor) {
  const auto chance = player.TryGetPassiveSkill(passive);
  // A value of 15 with a factor of 2 fires on draws below 30.
  return chance && player.GetRandom().Range(0.0f, 100.0f) < *chance * chanceFactor;
}

bool RollDoubleDamage(const Player& player) {
  const auto chance = player.TryGetPassiveSkill(CharacterSkillType::IncreaseDoubleDamageRate);
  // The draw is a whole number and the comparison strict: a value of 25 fires on 0 to 24, and a
  // value of 0 on nothing.
  return chance && *chance > static_cast<float>(player.GetRandom().Range(0, 100));
}

void WearOutFightingPet(Player& player) {
  if (player.Pet().IsStrengtheningPet() || player.Pet().IsWingingPet()) player.ServerTakePetLife();
}

void ServerDamageEntity(Player& player, GameEntity* target, HitKind kind) {
  if (!target || !target->CanBeAttacked()) return;
  // Sent before the hit is rolled, so the attack is shown even when it misses.
  player.RpcPlayAttackAnimationOnEntity(target->GetNetId());
  const bool isRanged = player.WeaponRange() > BaseConstants::SpearAttackRange;
  // Distance over speed gives seconds: 10 units at a speed of 20 would land after 0.5. A weapon
  // within spear range uses 0 instead.
  const float flight = Distance(player.Position(), target->Position()) / BaseConstants::ProjectileSpeed;
  CombatModule::DamageTarget(player, target, isRanged ? flight : 0, 1, kind);
}

void ServerAttackAllAction(Player& player) {
  // One roll decides for all targets in the circle; each of them then gets a hit roll of its own.
  if (!RollPassive(player, CharacterSkillType::AttackAll)) return;
  for (GameEntity* target : GetCircleAttackTargets(player, player.Position(), player.WeaponRange())) {
    ServerDamageEntity(player, target, HitKind::Passive);
  }
}

void ServerEnchantedAttackAction(Player& player, GameEntity& target) {
  if (!RollPassive(player, CharacterSkillType::EnchantedAttack)) return;
  constexpr float kPointsPerDamage = 10;
  // 45 intelligence and 30 wisdom give 4.5 + 3 = 7.5, dealt as 7. The normal attack's hit roll and
  // mitigation are not run for it.
  const float damage = player.Intelligence() / kPointsPerDamage + player.Wisdom() / kPointsPerDamage;
  target.DealDamage(RoundFloorToInt(damage), DamageType::EnchantedAttack, &player, 0, kPassiveHitDelay,
                    HitKind::Passive);
}

void ServerDualWieldPowerAction(Player& player, GameEntity& target) {
  const GameItem& offhand = player.ActiveOffhand();
  // The factor doubles the chance, so a value of 20 strikes in 40 of 100 cases, while the parry in
  // PreDamage uses the plain value. Without an offhand weapon nothing is drawn.
  if (!offhand.IsWeapon() || !RollPassive(player, CharacterSkillType::DualWieldPower, 2)) return;
  player.RpcPlayAttackAnimationOnEntity(target.GetNetId());
  const int32_t damage = std::max(player.GetRandom().Range(offhand.DamageMin(), offhand.DamageMax()), 1);
  target.DealDamage(damage, DamageType::Normal, &player, 0, kPassiveHitDelay, HitKind::Passive);
}

void ServerDoubleDamageAction(Player& player, GameEntity& target, int32_t damage, DamageType damageType) {
  // The skill's first hit may have left the target beyond attack, so this is asked again. The
  // second hit repeats the same amount and type without a new damage roll.
  if (damageType == DamageType::Miss || !target.CanBeAttacked()) return;
  if (RollDoubleDamage(player)) target.DealDamage(damage, damageType, &player, 0, kPassiveHitDelay, HitKind::Passive);
}

}  // namespace morvane
