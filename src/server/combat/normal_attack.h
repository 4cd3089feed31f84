// What a normal attack does: how it is rolled, what the target's passives, options and items leave of it, and what
// follows it.
#pragma once

#include "shared/entities/damage_type.h"

namespace morvane {

class GameEntity;
class Player;

namespace CombatModule {

struct NormalDamage {
  float damage = 0;
  DamageType type = DamageType::Miss;
};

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
