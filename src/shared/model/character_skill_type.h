// The skills of the six weapon classes, and which of them each class's tree holds.
#pragma once

#include <vector>

#include "shared/model/enumeration.h"

namespace morvane {

// clang-format off
MORVANE_CATALOGUE(CharacterSkillType,
  (None, 0),
  (MightySlash, 1),
  (Slash, 2),
  (CuttingSlash, 3),
  (SpinningSlash, 5),
  (Taunt, 7),
  (RiseMorale, 8),
  (AegisOfMenhir, 9),
  (FireBlow, 10),
  (FireRush, 11),
  (DoubleSlash, 12),
  (OneHandedWeaponMastery, 13),
  (DualWieldPower, 14),
  (ProtectionShield, 15),
  (ArmorSetBonusIncrease, 16),
  (Cleave, 20),
  (HeavySwing, 21),
  (Forcewave, 22),
  (Berserker, 23),
  (Warcry, 24),
  (AxeThrow, 25),
  (Bloodseeker, 26),
  (Charge, 27),
  (Vortex, 29),
  (Whirlwind, 28),
  (MaximumLifeIncrease, 30),
  (AbsorbLife, 31),
  (TwoHandedMastery, 32),
  (IncreaseDoubleDamageRate, 33),
  (Jab, 40),
  (Impale, 41),
  (Wrath, 42),
  (SpearThrow, 43),
  (Fend, 44),
  (LightningStrike, 45),
  (CriticalStrike, 46),
  (PlagueJavelin, 47),
  (Thrust, 49),
  (DeadlySwing, 48),
  (AttackAll, 50),
  (AttackSuccessRateIncrease, 52),
  (IncreaseCriticalDamageRate, 51),
  (IncreaseMaximumAttackPower, 53),
  (Smite, 60),
  (Heal, 61),
  (PowerUp, 62),
  (Protect, 63),
  (Devotion, 64),
  (PartyHealing, 65),
  (Revive, 66),
  (Cure, 67),
  (HolyBurst, 68),
  (HallowedGround, 69),
  (ShockWave, 70),
  (SanctifiedScream, 71),
  (ShieldBlock, 72),
  (EmpowerBuffs, 73),
  (HealStrengthener, 74),
  (IncreaseAttackPower, 75),
  (IceArrow, 80),
  (Penetration, 81),
  (AimedArrow, 83),
  (TripleShot, 84),
  (PoisonArrow, 85),
  (Evasion, 86),
  (Overkill, 87),
  (HoverShot, 88),
  (FocusShot, 89),
  (ExplodingArrow, 90),
  (EnchantedAttack, 91),
  (IncreaseMinimumAttackPower, 92),
  (IncreaseAttackSpeed, 93),
  (IncreaseDefenseRate, 94),
  (FireBall, 100),
  (PowerBeam, 101),
  (ChainLightning, 102),
  (Blink, 103),
  (EvilEnergy, 104),
  (Inferno, 105),
  (InnerMagic, 106),
  (JudgementBolt, 107),
  (ManaShield, 108),
  (Meteor, 109),
  (Twister, 110),
  (MaximumManaIncrease, 111),
  (ManaReduction, 112),
  (IntelligenceMastery, 113),
  (AutomaticManaRecoveryIncrease, 114));
// clang-format on

struct CharacterSkillType : CharacterSkillTypeMembers<CharacterSkillType> {
  using CharacterSkillTypeMembers::CharacterSkillTypeMembers;
  using List = std::vector<CharacterSkillType>;

  // Inherits the generated Ids because a nested struct of the same name hides the base's: without
  // the inheritance, CharacterSkillType::Ids::Slash would no longer compile. The constants added
  // here are second spellings of existing bytes, not catalogue rows, so they add nothing to
  // GetAll() and Find() knows no such names.
  struct Ids : CharacterSkillTypeMembers::Ids {
    // Equals 32, so FromId(Ids::TwoHandedSwordMastery) gives the member whose Name is
    // "TwoHandedMastery".
    static constexpr uint8_t TwoHandedSwordMastery = TwoHandedMastery;
    // Equals 74. Both spellings can't be separate labels of one switch, since duplicate case
    // values don't compile.
    static constexpr uint8_t HealStregthener = HealStrengthener;
  };

  // These lists are returned by value, so a caller may sort or trim its own without affecting
  // another's. Keep the result in a variable when taking iterators: begin() and end() from two
  // separate calls would belong to different vectors.
  static List SwordSkills();
  static List PassiveSwordSkills();
  static List AxeSkills();
  static List PassiveAxeSkills();
  static List SpearSkills();
  static List PassiveSpearSkills();
  static List MaceSkills();
  static List MacePassiveSkills();
  static List BowSkills();
  static List PassiveBowSkills();
  static List StaffSkills();
  static List StaffPassiveSkills();

  // The whole skill tree of a WeaponType, passives included; absent for a weapon type without skills.
  static std::optional<List> GetActiveByWeaponType(uint8_t weaponTypeId);
  // Takes the raw byte of a WeaponType, so any value from 0 to 255 can arrive here. An absent
  // result is not an empty list: test the optional before dereferencing it.
  static std::optional<List> GetPassiveByWeaponType(uint8_t weaponTypeId);
};

}  // namespace morvane
