// How strong a character is: its base values joined with its items, buffs and passive skills.
#include "shared/items/equipment.h"
#include "shared/model/numbers.h"
#include "shared/player/player.h"

namespace morvane {
namespace {

using Passive = CharacterSkillType;

constexpr float kStaffBoltDamage = 3;
// These shares are added to a factor that starts at 1, so several bonuses add up instead of
// multiplying each other.
constexpr float kPetBonus = 0.3f, kSafeguardHpBonus = 0.1f;
constexpr float kMatchedOffhandShare = 0.3f, kOffhandShare = 0.1f;
// Of the hit points and of the defence.
constexpr float kBerserkerLoss = 0.25f;
// What a full set of armour adds to the values that its weight favours.
constexpr float kFullSetBonus = 0.1f, kClothSetSkillPower = 1.15f;
constexpr float kBaseCriticalRate = 10, kBaseCriticalDamage = 1.2f;

// Turns whole percents into a fraction, 30 into 0.3; the cast comes first, as integer division
// would give 0.
float Percent(int32_t value) { return static_cast<float>(value) / 100; }

bool WearsFullSet(const Player& player, ArmorSubType weight) { return IsEquipmentFullSet(player.Equipment(), weight); }

bool WearsAnyFullSet(const Player& player) {
  return std::ranges::any_of(ArmorSubType::GetAll(), [&](ArmorSubType weight) { return WearsFullSet(player, weight); });
}

// A value of the active weapon, with a share of the off-hand weapon's: a larger one for a matched pair.
float WeaponValue(const Player& player, int32_t (GameItem::*value)() const) {
  const GameItem& weapon = player.ActiveWeapon();
  const GameItem& offhand = player.ActiveOffhand();
  // Without a usable main weapon the off-hand adds nothing either.
  if (weapon.IsEmpty() || !player.CanEquip(weapon)) return 0;
  const auto main = static_cast<float>((weapon.*value)());
  if (!offhand.IsWeapon() || !player.CanEquip(offhand)) return main;
  // With 50 on the main weapon and 40 on the off-hand, a matched pair gives 50 + 12 = 62 and any
  // other pair 50 + 4 = 54. Matching goes by name alone.
  return main + (offhand.Name() == weapon.Name() ? kMatchedOffhandShare : kOffhandShare) *
                    static_cast<float>((offhand.*value)());
}

float WingsDamageBonus(const Player& player) {
  return player.Wings().IsEmpty() ? 0 : Percent(player.Wings().WingsIncreaseProcDamage());
}

// Flat amounts, so callers add them after their factors are applied.
float WithPowerUps(const Player& player, float damage) {
  return damage + player.BuffValue(BuffType::PowerUp) + player.BuffValue(BuffType::GuardianPowerUp);
}

}  // namespace

// An empty result tells a passive that isn't active from one whose value is 0.
std::optional<float> Player::TryGetPassiveSkill(CharacterSkillType skill) const {
  const float* value = _activePassiveSkills.Find(skill.Id);
  return value ? std::optional(*value) : std::nullopt;
}

// Berserker cuts the base itself, and the bonuses then scale what is left; the passive is added
// unscaled. A base of 1000 under Berserker with procHp 0.5 and a passive of 20 gives 750 * 1.5 +
// 20 = 1145.
int32_t Player::MaxHp() const {
  const float base = PlayerFormula().MaxBaseHp() * (Buffs().Contains(BuffType::Berserker) ? 1 - kBerserkerLoss : 1);
  float factor = 1 + _modifiers.procHp + Percent(BuffValue(BuffType::RiseMorale));
  if (Pet().IsSafeguardPet()) factor += kSafeguardHpBonus;
  return RoundFloorToInt(base * factor + PassiveValue(Passive::MaximumLifeIncrease));
}

int32_t Player::MaxMana() const {
  const float base = PlayerFormula().MaxBaseMana();
  return RoundFloorToInt(PassiveValue(Passive::MaximumManaIncrease) + base * (1 + _modifiers.procMana));
}

float Player::ProcHp() const { return static_cast<float>(Hp()) / static_cast<float>(MaxHp()); }
float Player::ProcMana() const { return static_cast<float>(Mana()) / static_cast<float>(MaxMana()); }

// Only the formula's damage and the weapons' are scaled; everything in flat is added as it is.
// With base 20, weapons 62, a strengthening pet and wings of 20 percent, the factor is 1.5, so 123
// plus the flat part.
float Player::GetPhysicalDamage(bool isMinDamage) const {
  const float base = isMinDamage ? PlayerFormula().MinDmg() : PlayerFormula().MaxDmg();
  const float weapons = WeaponValue(*this, isMinDamage ? &GameItem::DamageMin : &GameItem::DamageMax);

  float flat = isMinDamage ? _modifiers.minDamage : _modifiers.maxDamage;
  flat += PassiveValue(isMinDamage ? Passive::IncreaseMinimumAttackPower : Passive::IncreaseMaximumAttackPower);
  flat += _modifiers.baseDamage;
  // Chosen by the active weapon alone; whatever isn't two-handed gets the one-handed mastery.
  flat += PassiveValue(ActiveWeapon().TwoHand() ? Passive::TwoHandedMastery : Passive::OneHandedWeaponMastery);
  flat += PassiveValue(Passive::IncreaseAttackPower);

  float factor = 1 + _modifiers.procDamage;
  // The damage share is in the buff's subvalue; AttackSpeed takes BuffValue of the same buff as
  // flat speed.
  if (const BuffModel* berserker = Buffs().Find(BuffType::Berserker)) factor += Percent(berserker->subvalue);
  if (Pet().IsStrengtheningPet()) factor += kPetBonus;
  factor += WingsDamageBonus(*this);
  return flat + (base + weapons) * factor;
}

float Player::NormalDamage(bool isMinDamage) const {
  // A staff's ordinary hit is worked out as a weak spell. That path adds the power-ups itself, so
  // they aren't added again here.
  if (ActiveWeapon().WeaponType() == WeaponType::Staff) return CalculateSpellDamage(kStaffBoltDamage, isMinDamage);
  return WithPowerUps(*this, GetPhysicalDamage(isMinDamage));
}

float Player::CalculateSpellDamage(float spellDamage, bool isMinDamage) const {
  // The staff's share comes from the maximum base even for minimum damage. With MagicPower 50, a
  // minimum base of 150 and a maximum of 200, it adds 100 to both, giving 250 and 300 before wings
  // and flat bonuses.
  const float fromStaff = BaseMagicDamage(spellDamage, false) * ActiveWeapon().MagicPower() / 100;
  const float damage = (1 + WingsDamageBonus(*this)) * (BaseMagicDamage(spellDamage, isMinDamage) + fromStaff);
  return WithPowerUps(*this, damage) + _modifiers.baseDamage + _modifiers.magicDamage;
}

float Player::BaseMagicDamage(float spellDamage, bool isMinDamage) const {
  float factor = 1 + _modifiers.procDamage;
  // Raises only the minimum, which narrows the spread between the two ends.
  if (isMinDamage) factor += Percent(BuffValue(BuffType::InnerMagic));
  if (WearsFullSet(*this, ArmorSubType::Cloth)) factor += kFullSetBonus;
  if (Pet().IsStrengtheningPet()) factor += kPetBonus;
  // A spell damage of 10 adds 10 to the minimum but 15 to the maximum.
  const float base =
      isMinDamage ? PlayerFormula().MinMagicDmg() + spellDamage : PlayerFormula().MaxMagicDmg() + spellDamage * 1.5f;
  // The mastery is scaled along with the base, unlike the passives of physical damage.
  return (base + PassiveValue(Passive::IntelligenceMastery)) * factor;
}

// Overkill and the pet scale only the weapons' and the formula's speed; Berserker and the passive
// are flat.
float Player::AttackSpeed() const {
  const float flat =
      _modifiers.attackSpeed + BuffValue(BuffType::Berserker) + PassiveValue(Passive::IncreaseAttackSpeed);
  float factor = 1 + Percent(BuffValue(BuffType::Overkill));
  if (Pet().IsWingingPet()) factor += kPetBonus;
  return flat + factor * (WeaponValue(*this, &GameItem::AttackSpeed) + PlayerFormula().AttackSpeed());
}

// A second and a half without any attack speed, and half of that at 100.
float Player::CountAttackCooldown() const { return 90 / ((AttackSpeed() / 100 + 1) * 60); }

float Player::AttackRate() const { return CalculateAttackRate(PlayerFormula().AttackRate()); }
float Player::PlayerVsPlayerAttackRate() const { return CalculateAttackRate(PlayerFormula().PvpAttackRate()); }

float Player::CalculateAttackRate(float statsAttackRate) const {
  // The light set scales only the rate from the formula: 200 becomes 220, and the modifier and
  // passive are added after.
  const float factor = WearsFullSet(*this, ArmorSubType::Light) ? 1 + kFullSetBonus : 1;
  return _modifiers.attackRate + PassiveValue(Passive::AttackSuccessRateIncrease) + statsAttackRate * factor;
}

float Player::Defense() const {
  float defense = PlayerFormula().Defense();
  // Goes over every worn slot, so items of the inactive weapon set count too, as long as the
  // player can equip them.
  for (const auto& [slot, item] : _equipment) {
    if (!item.IsEmpty() && CanEquip(item)) defense += item.Defense();
  }

  // A heavy set and Berserker together give 1.1 - 0.25 = 0.85, so 200 becomes 170; the flat
  // bonuses escape the loss.
  float factor = WearsFullSet(*this, ArmorSubType::Heavy) ? 1 + kFullSetBonus : 1;
  if (Buffs().Contains(BuffType::Berserker)) factor -= kBerserkerLoss;

  // Wide, since a client adds up whatever values its server sends.
  int64_t flat = int64_t{_modifiers.defense} + BuffValue(BuffType::Protect) + BuffValue(BuffType::GuardianProtect) +
                 BuffValue(BuffType::Taunt);
  // Rounded down first, so a passive below 1 gives nothing; one full set of any weight is enough
  // to earn it.
  const int32_t setBonus = RoundFloorToInt(PassiveValue(Passive::ArmorSetBonusIncrease));
  if (setBonus != 0 && WearsAnyFullSet(*this)) flat += setBonus;
  return defense * factor + static_cast<float>(flat);
}

float Player::DefenceRate() const { return CalculateDefenseRate(PlayerFormula().DefenseRate()); }
float Player::PlaverVsPlayerDefenseRate() const { return CalculateDefenseRate(PlayerFormula().PvpDefenseRate()); }

float Player::CalculateDefenseRate(float statsDefenseRate) const {
  // Only the first set's shield counts here, whichever set is active.
  const GameItem& shield = Offhand();
  // Added before the factor, so bonuses raise the shield's rate as well: 100 with a shield of 20
  // and Evasion of 50 percent gives 180.
  if (shield.ArmorType() == ArmorType::Shield && CanEquip(shield)) statsDefenseRate += shield.DefenseRate();

  float factor = 1 + _modifiers.procDefenseSuccesRate;
  if (WearsFullSet(*this, ArmorSubType::Light)) factor += kFullSetBonus;
  factor += Percent(BuffValue(BuffType::Evasion));
  // Divided directly, since Percent takes a whole number and would drop the passive's fraction.
  factor += PassiveValue(Passive::IncreaseDefenseRate) / 100;
  return statsDefenseRate * factor + _modifiers.defenseRate;
}

float Player::CriticalRate() const {
  // Only the passive is rounded down: 3.7 counts as 3, which with the base 10 and 2 from the
  // formula makes 15.
  const float passive = std::floor(PassiveValue(Passive::IncreaseCriticalDamageRate));
  return passive + PlayerFormula().CriticalRate() + kBaseCriticalRate + _modifiers.criticalRate;
}

// A multiplier rather than a percentage: 30 from the formula gives 0.3 + 1.2 = 1.5, and the
// modifier is already a fraction.
float Player::CriticalDamage() const {
  return _modifiers.procCriticalDamage + PlayerFormula().CriticalDamage() / 100 + kBaseCriticalDamage;
}

float Player::SkillPower() const {
  return PlayerFormula().SkillPower() * (WearsFullSet(*this, ArmorSubType::Cloth) ? kClothSetSkillPower : 1);
}

int64_t Player::ExperienceToLevel() const { return PlayerFormula().ExperienceToLevel(false); }
int64_t Player::PreviousExperienceToLevel() const { return PlayerFormula().ExperienceToLevel(true); }

}  // namespace morvane
