// Whether a normal attack hits, what it does, and what follows it. Skills borrow the hit and critical rolls.
#pragma once

#include "shared/entities/damage_type.h"

namespace morvane {

class GameEntity;
class Player;

namespace CombatModule {

// A hit does at least one point for so many of the attacker's levels.
inline constexpr float kLevelsPerLeastDamage = 10;

struct NormalDamage {
  float damage = 0;
  DamageType type = DamageType::Miss;
};

bool IsHit(const GameEntity& attacker, const GameEntity& target, float additionalAttackRate = 0);
bool IsCritical(const GameEntity& attacker);
float GetTargetDefense(const GameEntity& target);

// A modifier of 0 or less leaves the drawn damage as it is.
NormalDamage CalculateNormalDamage(const GameEntity& attacker, GameEntity& target, float damageModifier);
// A player's shield may absorb or block the hit; without one the player may parry it.
void PreDamage(const Player& target, NormalDamage& hit);
// Reflection, and a player's double damage, life theft and pet wear.
void PostDamage(GameEntity& attacker, GameEntity& target, NormalDamage hit, HitKind kind, float delay);

// One normal attack, rolled now and landing after the delay. The target may be none.
void DamageTarget(GameEntity& attacker, GameEntity* target, float delay, float damageModifier, HitKind kind);

}  // namespace CombatModule
}  // namespace morvane
