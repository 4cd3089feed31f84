// Whether a hit lands and whether it is critical: the rolls that normal attacks and skills share. What a landed hit
// does is the server's, and shared code reaches it through HitRules.
#pragma once

namespace morvane {

class GameEntity;

namespace CombatModule {

// A hit does at least one point for so many of the attacker's levels.
inline constexpr float kLevelsPerLeastDamage = 10;

bool IsHit(const GameEntity& attacker, const GameEntity& target, float additionalAttackRate = 0);
bool IsCritical(const GameEntity& attacker);
float GetTargetDefense(const GameEntity& target);

}  // namespace CombatModule
}  // namespace morvane
