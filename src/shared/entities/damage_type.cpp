/*
 * Chooses the look of a floating number by damage type and, for normal and critical hits, also by
 * whether a monster struck.
 */
#include "shared/entities/damage_type.h"

#include "shared/entities/game_entity.h"

namespace morvane {

FloatingValueType FloatingValueTypeMapping::Map(DamageType damageType, const GameEntity* aggressor) {
  // Without an aggressor the hit counts as no monster's, so Crit then shows as Critical.
  const bool byMonster = aggressor && aggressor->IsMonster();
  switch (damageType) {
    case DamageType::Normal: return byMonster ? FloatingValueType::Monster : FloatingValueType::Normal;
    case DamageType::Crit: return byMonster ? FloatingValueType::EnemyCritical : FloatingValueType::Critical;
    case DamageType::Miss: return FloatingValueType::Miss;
    case DamageType::Bleeding: return FloatingValueType::Bleeding;
    case DamageType::Poison: return FloatingValueType::Poison;
    case DamageType::Absorbed: return FloatingValueType::Absorb;
    case DamageType::Parry: return FloatingValueType::Parry;
    case DamageType::Blocked: return FloatingValueType::Block;
    case DamageType::EnchantedAttack: return FloatingValueType::EnchantedAttack;
    // Block and Reflect have no case above and end here, as would a new type until it is given
    // one.
    default: return FloatingValueType::Normal;
  }
}

}  // namespace morvane
