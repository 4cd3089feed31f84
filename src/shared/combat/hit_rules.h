// What a landed hit sets off: the server's rules, which the monsters and skills reach through the world they are in.
// A client's world has none, so there these calls do nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "shared/entities/damage_type.h"

namespace morvane {

class GameEntity;
class Player;
class World;

class HitRules {
 public:
  virtual ~HitRules() = default;

  // The world's rules, or none.
  static HitRules* Of(World& world);
  static void Install(World& world, std::unique_ptr<HitRules> rules);

  // One normal attack, rolled now and landing after the delay.
  virtual void NormalAttack(GameEntity& attacker, GameEntity& target, float delay, float damageModifier,
                            HitKind kind) = 0;
  // A skill's hit has been dealt; the caster's passive may double it.
  virtual void SkillHitDealt(Player& caster, GameEntity& target, int32_t damage, DamageType type) = 0;
  // A skill that hurts has been performed: the caster may strike all around, and its fighting pet wears out.
  virtual void SkillPerformed(Player& caster) = 0;
};

}  // namespace morvane
