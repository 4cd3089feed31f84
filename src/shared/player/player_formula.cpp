/*
 * Turns a player's level and statistics into base values, with coefficients for each weapon class.
 * The constructor copies the numbers as floats, so the divisions keep their fractions, and settles
 * two classes: the one held, and the one usable, which is none when the weapon's requirements are
 * not met. Damage, speed, pools, defence and skill power go by the usable class; attack rate, the
 * PvP rates and the critical values go by the held one. ManaRegen and ExperienceToLevel read the
 * player again.
 */
#include "shared/player/player_formula.h"

#include "shared/player/game_formula.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using Class = WeaponType::Ids;

// Folding the crossbow into the bow here spares each switch below a case of its own.
uint8_t ClassOf(const GameItem& weapon) {
  const uint8_t id = weapon.WeaponType().Id;
  return id == Class::Crossbow ? Class::Bow : id;
}

}  // namespace

// _usableClass is built from _heldClass, so the held class must stay declared first in the header.
PlayerFormula::PlayerFormula(const Player& player)
    : _player(player),
      _heldClass(ClassOf(player.ActiveWeapon())),
      _usableClass(player.CanEquip(player.ActiveWeapon()) ? _heldClass : Class::None),
      _level(player.Level()),
      _strength(player.Strength()),
      _agility(player.Agility()),
      _vitality(player.Vitality()),
      _intelligence(player.Intelligence()),
      _wisdom(player.Wisdom()) {}

float PlayerFormula::MinDmg() const {
  // With a sword, 40 strength and 20 agility give 100 / 14, about 7.1; MaxDmg divides the same sum
  // by 9, about 11.1.
  switch (_usableClass) {
    case Class::Sword: return (2 * _strength + _agility) / 14;
    case Class::Axe: return _strength / 6;
    case Class::Spear: return _strength / 7 + _agility / 8;
    case Class::Mace: return _strength / 7 + _wisdom / 14;
    case Class::Bow: return _strength / 14 + _agility / 7;
    case Class::Staff: return _intelligence / 9;
    default: return (_strength + _agility) / 9;
  }
}

float PlayerFormula::MaxDmg() const {
  switch (_usableClass) {
    case Class::Sword: return (2 * _strength + _agility) / 9;
    case Class::Axe: return _strength / 4;
    case Class::Spear: return (_strength + _agility) / 5;
    case Class::Mace: return _strength / 5 + _wisdom / 10;
    case Class::Bow: return _strength / 8 + _agility / 4;
    case Class::Staff: return _intelligence / 4;
    default: return (_strength + _agility) / 6;
  }
}

float PlayerFormula::AttackSpeed() const {
  switch (_usableClass) {
    case Class::Sword: return _agility / 20;
    case Class::Axe: return _agility / 15;
    case Class::Spear: return _agility / 25;
    case Class::Mace:
    case Class::Staff: return _agility / 10;
    case Class::Bow: return _agility / 50;
    // Bare hands are the quickest: 60 agility gives 20 here, against 1.2 with a bow.
    default: return _agility / 3;
  }
}

float PlayerFormula::MaxBaseHp() const {
  switch (_usableClass) {
    case Class::Sword:
    case Class::Axe:
    case Class::Spear: return 3 * _vitality + 2 * _level + 33;
    // At level 10 with 20 vitality a mace gives 40 + 13.5 + 50 = 103.5, a sword 60 + 20 + 33 =
    // 113.
    case Class::Mace: return 2 * _vitality + (1.5f * (_level - 1) + 50);
    case Class::Bow: return _level + 2 * _vitality + 39;
    // The staff has no case of its own and shares this line with bare hands.
    default: return _level + _vitality + 44;
  }
}

float PlayerFormula::MaxBaseMana() const {
  const float mind = _intelligence + _wisdom;
  switch (_usableClass) {
    case Class::Mace: return 1.5f * (mind - 10) + (_level + 5);
    case Class::Bow: return 1.5f * (_level + mind - 10) + 6;
    case Class::Staff: return 2 * (_level + mind) - 26;
    // Melee classes other than the mace end here too. Level 10 with 50 intelligence and wisdom
    // together gives 4.5 + 10 + 40 = 54.5.
    default: return 0.5f * (_level - 1) + 10 + (mind - 10);
  }
}

float PlayerFormula::Defense() const {
  switch (_usableClass) {
    case Class::Sword:
    case Class::Staff: return _agility / 4;
    case Class::Axe:
    case Class::Mace: return _agility / 3;
    case Class::Spear: return _agility / 5;
    default: return _agility / 10;
  }
}

float PlayerFormula::DefenseRate() const {
  return _usableClass == Class::Bow || _usableClass == Class::None ? _agility / 4 : _agility / 3;
}

// Only a usable staff has magic damage, and it equals the staff's ordinary damage.
float PlayerFormula::MinMagicDmg() const { return _usableClass == Class::Staff ? MinDmg() : 0; }
float PlayerFormula::MaxMagicDmg() const { return _usableClass == Class::Staff ? MaxDmg() : 0; }

float PlayerFormula::SkillPower() const {
  switch (_usableClass) {
    case Class::None:
    case Class::Staff: return 0;
    case Class::Mace: return (_intelligence / 10 + _wisdom / 30) / 100;
    // The result is a fraction: 50 intelligence and 60 wisdom give (5 + 3) / 100 = 0.08, and 0.07
    // with a mace.
    default: return (_intelligence / 10 + _wisdom / 20) / 100;
  }
}

float PlayerFormula::AttackRate() const {
  const float perLevel = _heldClass == Class::Staff ? 10 : _heldClass == Class::Mace ? 7.5f : 5;
  // Only the strength part is cut to a whole number. A sword at level 20 with 30 agility and 43
  // strength gives (100 + 45) / 2 + 10 = 82.5.
  return (_level * perLevel + _agility * 1.5f) * 0.5f + std::trunc(_strength / 4);
}

float PlayerFormula::PvpAttackRate() const {
  switch (_heldClass) {
    case Class::Sword: return _agility * 2.5f + 3 * _level;
    case Class::Spear: return _agility + 3 * _level;
    case Class::Bow: return _agility * 0.6f + 3 * _level;
    case Class::Staff: return _agility * 4 + 3 * _level;
    // Axe, mace and bare hands share the default here and in the three methods below.
    default: return _agility * 4.5f + 3 * _level;
  }
}

float PlayerFormula::PvpDefenseRate() const {
  switch (_heldClass) {
    case Class::Sword: return _agility / 6 + 2 * _level;
    case Class::Spear: return _agility / 8 + 2 * _level;
    case Class::Bow: return _agility / 10 + 2 * _level;
    case Class::Staff: return _agility / 4 + 2 * _level;
    default: return _agility / 2 + 2 * _level;
  }
}

float PlayerFormula::CriticalRate() const {
  switch (_heldClass) {
    case Class::Bow: return _agility / 100;
    case Class::Spear: return _agility / 80;
    case Class::Sword: return _agility / 70;
    default: return _agility / 60;
  }
}

float PlayerFormula::CriticalDamage() const {
  switch (_heldClass) {
    case Class::Bow: return _agility / 50;
    case Class::Spear: return _agility / 45;
    case Class::Sword: return _agility / 40;
    default: return _agility / 35;
  }
}

float PlayerFormula::HpRegen() const { return _vitality / 14; }
// Taken from the player's full maximum, not from MaxBaseMana: 275 mana regenerates 10.
float PlayerFormula::ManaRegen() const { return static_cast<float>(_player.MaxMana()) / 27.5f; }

int64_t PlayerFormula::ExperienceToLevel(bool isPrev) const {
  // A client's level is whatever its server says, and the curve overflows a little beyond this.
  constexpr int32_t kHighestLevel = 900'000;
  // The level is clamped before the step back, so level 5 asks the curve for 5, or for 4 with
  // isPrev.
  return GameFormula::ExperienceToLevel(std::clamp(_player.Level(), 0, kHighestLevel) - (isPrev ? 1 : 0));
}

}  // namespace morvane
