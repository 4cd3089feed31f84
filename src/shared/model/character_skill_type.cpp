/*
 * Defines the skills of each weapon type and selects a list by weapon identifier. Each weapon has
 * a full list, and a second list that repeats its last four entries, the passive skills. The two
 * lists are written out separately, so a change to a passive skill must be made in both. The two
 * selectors at the end map the same six weapon types to these lists.
 */
#include "shared/model/character_skill_type.h"

#include "shared/model/item_types.h"

namespace morvane {

namespace {

using List = CharacterSkillType::List;

}  // namespace

// The return type uses the alias above because a leading return type is looked up outside the
// class. TwoHandedMastery also appears in AxeSkills and ShieldBlock in MaceSkills, so a skill
// alone does not identify a weapon type.
List CharacterSkillType::SwordSkills() {
  return {MightySlash,
          Slash,
          CuttingSlash,
          SpinningSlash,
          Taunt,
          RiseMorale,
          TwoHandedMastery,
          ShieldBlock,
          AegisOfMenhir,
          FireBlow,
          FireRush,
          DoubleSlash,
          OneHandedWeaponMastery,
          DualWieldPower,
          ProtectionShield,
          ArmorSetBonusIncrease};
}

List CharacterSkillType::PassiveSwordSkills() {
  return {OneHandedWeaponMastery, DualWieldPower, ProtectionShield, ArmorSetBonusIncrease};
}

// Ten skills come first, then the four that PassiveAxeSkills repeats.
List CharacterSkillType::AxeSkills() {
  return {Cleave, HeavySwing, Forcewave, Berserker,           Warcry,     AxeThrow,         Bloodseeker,
          Charge, Vortex,     Whirlwind, MaximumLifeIncrease, AbsorbLife, TwoHandedMastery, IncreaseDoubleDamageRate};
}

List CharacterSkillType::PassiveAxeSkills() {
  return {MaximumLifeIncrease, AbsorbLife, TwoHandedMastery, IncreaseDoubleDamageRate};
}

List CharacterSkillType::SpearSkills() {
  return {Jab,
          Impale,
          Wrath,
          SpearThrow,
          Fend,
          LightningStrike,
          CriticalStrike,
          PlagueJavelin,
          Thrust,
          DeadlySwing,
          AttackAll,
          AttackSuccessRateIncrease,
          IncreaseCriticalDamageRate,
          IncreaseMaximumAttackPower};
}

List CharacterSkillType::PassiveSpearSkills() {
  return {AttackAll, AttackSuccessRateIncrease, IncreaseCriticalDamageRate, IncreaseMaximumAttackPower};
}

List CharacterSkillType::MaceSkills() {
  return {Smite,        Heal,         PowerUp,          Protect,
          PartyHealing, Devotion,     Revive,           Cure,
          HolyBurst,    ShockWave,    HallowedGround,   SanctifiedScream,
          ShieldBlock,  EmpowerBuffs, HealStrengthener, IncreaseAttackPower};
}

// Repeats the tail of MaceSkills, from ShieldBlock on.
List CharacterSkillType::MacePassiveSkills() {
  return {ShieldBlock, EmpowerBuffs, HealStrengthener, IncreaseAttackPower};
}

List CharacterSkillType::BowSkills() {
  return {IceArrow,
          Penetration,
          TripleShot,
          AimedArrow,
          PoisonArrow,
          Evasion,
          Overkill,
          HoverShot,
          FocusShot,
          ExplodingArrow,
          EnchantedAttack,
          IncreaseMinimumAttackPower,
          IncreaseAttackSpeed,
          IncreaseDefenseRate};
}

List CharacterSkillType::PassiveBowSkills() {
  return {EnchantedAttack, IncreaseMinimumAttackPower, IncreaseAttackSpeed, IncreaseDefenseRate};
}

// Has fifteen entries, eleven before the passive ones, so code should not assume that all weapons
// have equally long lists.
List CharacterSkillType::StaffSkills() {
  return {FireBall,
          PowerBeam,
          ChainLightning,
          Blink,
          EvilEnergy,
          Inferno,
          InnerMagic,
          JudgementBolt,
          ManaShield,
          Meteor,
          Twister,
          MaximumManaIncrease,
          ManaReduction,
          IntelligenceMastery,
          AutomaticManaRecoveryIncrease};
}

List CharacterSkillType::StaffPassiveSkills() {
  return {MaximumManaIncrease, ManaReduction, IntelligenceMastery, AutomaticManaRecoveryIncrease};
}

// Hands out the weapon's full list, with the passive skills included: for a bow that is fourteen
// entries, the last four of them passive.
std::optional<List> CharacterSkillType::GetActiveByWeaponType(uint8_t weaponTypeId) {
  switch (weaponTypeId) {
    case WeaponType::Ids::Sword: return SwordSkills();
    case WeaponType::Ids::Axe: return AxeSkills();
    case WeaponType::Ids::Spear: return SpearSkills();
    case WeaponType::Ids::Mace: return MaceSkills();
    case WeaponType::Ids::Bow: return BowSkills();
    case WeaponType::Ids::Staff: return StaffSkills();
    // An empty optional, not an empty list, marks a weapon type without skills, so callers must
    // test the result before reading it.
    default: return std::nullopt;
  }
}

// Must cover the same weapon types as GetActiveByWeaponType; a type added to only one switch would
// get a list from one call and nullopt from the other.
std::optional<List> CharacterSkillType::GetPassiveByWeaponType(uint8_t weaponTypeId) {
  switch (weaponTypeId) {
    case WeaponType::Ids::Sword: return PassiveSwordSkills();
    case WeaponType::Ids::Axe: return PassiveAxeSkills();
    case WeaponType::Ids::Spear: return PassiveSpearSkills();
    case WeaponType::Ids::Mace: return MacePassiveSkills();
    case WeaponType::Ids::Bow: return PassiveBowSkills();
    case WeaponType::Ids::Staff: return StaffPassiveSkills();
    default: return std::nullopt;
  }
}

}  // namespace morvane
