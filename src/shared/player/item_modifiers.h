// What the options of a player's usable equipment add up to.
#pragma once

#include <cstdint>

namespace morvane {

class Player;

// The floats are fractions, but for the two that say otherwise.
struct ItemModifiers {
  static ItemModifiers Of(const Player& player);

  float decreaseIncomingDamage = 0;
  float procDefenseSuccesRate = 0;
  float goldRate = 0;
  float experience = 0;
  float reflectDamage = 0;
  float procCriticalDamage = 0;
  float cooldownReduction = 0;
  float manaCostReduction = 0;  // percent
  float buffDuration = 0;       // percent
  float procHp = 0;
  float procMana = 0;
  float hpRegen = 0;
  float manaRegen = 0;
  float procDamage = 0;

  int32_t attackSpeed = 0;
  int32_t attackRate = 0;
  int32_t defense = 0;
  int32_t defenseRate = 0;
  int32_t criticalRate = 0;
  int32_t baseDamage = 0;
  int32_t lifeAfterKill = 0;
  int32_t manaAfterKill = 0;
  int32_t minDamage = 0;
  int32_t maxDamage = 0;
  int32_t magicDamage = 0;
  int32_t skillDamage = 0;
};

}  // namespace morvane
