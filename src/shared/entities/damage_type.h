// The kinds of hit, and the look of the floating number that shows each.
#pragma once

#include <cstdint>

#include "shared/model/floating_value_type.h"

namespace morvane {

class GameEntity;

// A blow sets off the striker's on-hit passives; a passive hit (a passive skill's, a reflection, a tick of a debuff)
// sets off none, so that passives never feed each other.
enum class HitKind : bool { Blow, Passive };

enum class DamageType : uint8_t {
  Normal,
  Block,
  Crit,
  Miss,
  Bleeding,
  Reflect,
  Poison,
  Absorbed,
  Parry,
  Blocked,
  EnchantedAttack,
};

namespace FloatingValueTypeMapping {

// The aggressor may be none.
FloatingValueType Map(DamageType damageType, const GameEntity* aggressor);

}  // namespace FloatingValueTypeMapping
}  // namespace morvane
