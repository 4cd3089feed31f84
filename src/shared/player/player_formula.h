// A character's base values from its level and five statistics, by the class of its active weapon.
#pragma once

#include <cstdint>

namespace morvane {

class Player;

// A view of the player as it is now: made for one calculation, never kept.
class PlayerFormula {
 public:
  explicit PlayerFormula(const Player& player);

  // With a weapon whose requirements are not met, these are those of bare hands.
  float MinDmg() const;
  float MaxDmg() const;
  float AttackSpeed() const;
  float MaxBaseHp() const;
  float MaxBaseMana() const;
  float Defense() const;
  float DefenseRate() const;
  float MinMagicDmg() const;
  float MaxMagicDmg() const;
  float SkillPower() const;

  // These follow the weapon's class whether it is usable or not.
  float AttackRate() const;
  float PvpAttackRate() const;
  float PvpDefenseRate() const;
  float CriticalRate() const;
  float CriticalDamage() const;

  // For each regeneration tick.
  float HpRegen() const;
  float ManaRegen() const;
  int64_t ExperienceToLevel(bool isPrev) const;

 private:
  const Player& _player;
  // WeaponType identifiers; a crossbow counts as a bow.
  uint8_t _heldClass, _usableClass;
  float _level, _strength, _agility, _vitality, _intelligence, _wisdom;
};

}  // namespace morvane
