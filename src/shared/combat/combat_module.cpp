/*
 * Rolls hits and criticals with the attacker's random source, each by comparing a percentage with
 * a draw from 0 upwards.
 */
#include "shared/combat/combat_module.h"

#include "platform/core/random.h"
#include "shared/player/player.h"

namespace morvane::CombatModule {
namespace {

constexpr float kHopelessHitChance = 5;
constexpr float kBestHitChance = 97;

}  // namespace

bool IsHit(const GameEntity& attacker, const GameEntity& target, float additionalAttackRate) {
  const bool isDuel = attacker.IsPlayer() && target.IsPlayer();
  // The player-versus-player rates count only when both sides are players, which is also what
  // makes the casts valid.
  const float attackRate = isDuel ? AsPlayer(&attacker)->PlayerVsPlayerAttackRate() : attacker.AttackRate();
  const float defenceRate = isDuel ? AsPlayer(&target)->PlaverVsPlayerDefenseRate() : target.DefenceRate();
  const int draw = attacker.GetRandom().Range(0, 100);

  // With both rates 0 the chance is not a number, which beats no draw.
  float chance = 100 - defenceRate / (attackRate + additionalAttackRate) * 100;
  // Attack 150 plus 50 against defence 50 gives 100 - 25 = 75, so draws below 75 hit. Defence 200
  // against attack 100 gives -100, which becomes 5.
  if (chance <= 0) chance = kHopelessHitChance;
  if (chance > kBestHitChance) chance = kBestHitChance;
  return chance > static_cast<float>(draw);
}

bool IsCritical(const GameEntity& attacker) {
  // The comparison is strict, so a rate of 0 never wins, even against a draw of 0.
  return attacker.CriticalRate() > static_cast<float>(attacker.GetRandom().Range(0, 100));
}

float GetTargetDefense(const GameEntity& target) { return target.IsPlayer() ? target.Defense() / 2 : target.Defense(); }

}  // namespace morvane::CombatModule
