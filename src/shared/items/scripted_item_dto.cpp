/*
 * Computes what a definition is worth at a given item level and rarity. Requirements and the two
 * wings values move in a straight line from a base to an upper end, while damage, magic power,
 * defence and defence rate add a bonus that steepens from the turning level on. Nothing is stored
 * or clamped, so a level past the full one goes beyond the upper end.
 */
#include "shared/items/scripted_item_dto.h"

#include "shared/model/numbers.h"
#include "shared/model/rarity_type.h"

namespace morvane {
namespace {

// The item levels at which a value reaches its upper end.
constexpr float kFullLevel = 13.0f;
constexpr float kFullSetPieceLevel = 11.0f;

// Bonuses grow evenly below this level and by widening steps above it.
constexpr int kTurningLevel = 9;
// For defence this continues the even growth, 4 * 9 = 36. For damage it is a jump, from 3 * 8 = 24
// at level 8 to 36 at level 9.
constexpr int kBonusAtTurningLevel = 36;
// Equals nine levels of kMagicPowerPerLevel, so the two branches of CalculateMagicPower meet
// without a jump.
constexpr int kMagicPowerAtTurningLevel = 31;
constexpr int kDamagePerLevel = 3;
constexpr int kDefensePerLevel = 4;
constexpr float kMagicPowerPerLevel = 31.0f / 9.0f;
constexpr int kFirstDamageStep = 5;
constexpr int kFirstDefenseStep = 6;
constexpr int kWingsLevelsPerItemLevel = 4;

// Unique and Legendary items have better definitions instead.
bool HasRarityBonus(uint8_t rarity) { return rarity == RarityType::Ids::Magic || rarity == RarityType::Ids::Rare; }

// Sums steps that each grow by 1. With firstStep 5 and level 12 there are three, 5 + 6 + 7 = 18,
// which is 3 * 5 + 3 * 2 / 2. Callers use it from kTurningLevel on, where it gives 0.
int WideningSteps(int firstStep, uint8_t itemLevel) {
  const int steps = itemLevel - kTurningLevel;
  return steps * firstStep + steps * (steps - 1) / 2;
}

int Bonus(int perLevel, int firstStep, uint8_t itemLevel, uint8_t rarity) {
  const int bonus =
      itemLevel < kTurningLevel ? perLevel * itemLevel : kBonusAtTurningLevel + WideningSteps(firstStep, itemLevel);
  // The rarity bonus is one flat level's worth, whatever the item level: Rare damage at level 11
  // gains 36 + 5 + 6 + 3 = 50.
  return bonus + (HasRarityBonus(rarity) ? perLevel : 0);
}

int CalculateBaseModifier(uint8_t itemLevel, uint8_t rarity) {
  return Bonus(kDamagePerLevel, kFirstDamageStep, itemLevel, rarity);
}

int CalculateDefenseModifier(uint8_t itemLevel, uint8_t rarity) {
  return Bonus(kDefensePerLevel, kFirstDefenseStep, itemLevel, rarity);
}

int CalculateMagicPower(uint8_t itemLevel, uint8_t rarity) {
  const float bonus = itemLevel < kTurningLevel
                          ? static_cast<float>(itemLevel) * kMagicPowerPerLevel
                          : static_cast<float>(kMagicPowerAtTurningLevel + WideningSteps(kFirstDamageStep, itemLevel));
  // Rounded once, after the rarity bonus is added, so the fractions of both parts count together.
  return RoundFloorToInt(HasRarityBonus(rarity) ? bonus + kMagicPowerPerLevel : bonus);
}

int32_t WithBaseModifier(int32_t base, uint8_t itemLevel, uint8_t rarity) {
  // A base of 0 means the item lacks this value, and neither level nor rarity may give it one.
  return base == 0 ? 0 : base + CalculateBaseModifier(itemLevel, rarity);
}

int32_t WingsValue(int32_t base, int32_t upper, uint8_t itemLevel) {
  // The step is rounded before it is multiplied, so each level adds the same whole number: a span
  // of 26 gives 2 a level, 10 at level 5.
  return base + itemLevel * RoundFloorToInt(static_cast<float>(upper - base) / kFullLevel);
}

}  // namespace

int32_t ScriptedItemDto::CalculateRequirementPerLevel(int32_t baseRequirement, int32_t maxRequirement,
                                                      uint8_t itemLevel) const {
  // A base of 0 means no requirement at any level, whatever the maximum says.
  if (baseRequirement == 0) return 0;
  const bool isSetPiece = itemType == ItemType::Armor && armorType != ArmorType::Shield;
  const auto base = static_cast<float>(baseRequirement);
  // A set piece asking for 20 up to 42 gains 22 / 11 = 2 a level, so 30 at level 5. Shields and
  // other kinds spread the span over 13 levels.
  const float step = (static_cast<float>(maxRequirement) - base) / (isSetPiece ? kFullSetPieceLevel : kFullLevel);
  return RoundFloorToInt(step * static_cast<float>(itemLevel) + base);
}

int32_t ScriptedItemDto::StrenghtRequirement(uint8_t itemLevel) const {
  return CalculateRequirementPerLevel(reqStrength, maxReqStrength, itemLevel);
}

int32_t ScriptedItemDto::AgilityRequirement(uint8_t itemLevel) const {
  return CalculateRequirementPerLevel(reqAgility, maxReqAgility, itemLevel);
}

int32_t ScriptedItemDto::IntelligenceRequirement(uint8_t itemLevel) const {
  return CalculateRequirementPerLevel(reqInteligence, maxReqIntelligence, itemLevel);
}

int32_t ScriptedItemDto::WisdomRequirement(uint8_t itemLevel) const {
  return CalculateRequirementPerLevel(reqMind, maxReqMind, itemLevel);
}

int32_t ScriptedItemDto::DamageMininum(uint8_t itemLevel, uint8_t rarity) const {
  return WithBaseModifier(damageMin, itemLevel, rarity);
}

int32_t ScriptedItemDto::DamageMaximum(uint8_t itemLevel, uint8_t rarity) const {
  return WithBaseModifier(damageMax, itemLevel, rarity);
}

int32_t ScriptedItemDto::MagicPower(uint8_t itemLevel, uint8_t rarity) const {
  return magicPower == 0 ? 0 : magicPower + CalculateMagicPower(itemLevel, rarity);
}

int32_t ScriptedItemDto::DefenseRete(uint8_t itemLevel, uint8_t rarity) const {
  return WithBaseModifier(defenceRate, itemLevel, rarity);
}

int32_t ScriptedItemDto::Defense(uint8_t itemLevel, uint8_t rarity) const {
  // A shield gains 1 per level and nothing for rarity: 9 at level 9, where other items gain 36.
  return defense + (armorType == ArmorType::Shield ? itemLevel : CalculateDefenseModifier(itemLevel, rarity));
}

int32_t ScriptedItemDto::WingsLevelRequirement(uint8_t itemLevel) const {
  return reqLevel + (itemType == ItemType::Wings ? kWingsLevelsPerItemLevel * itemLevel : 0);
}

int32_t ScriptedItemDto::WingsAbsorbDamage(uint8_t itemLevel) const {
  return WingsValue(absorbDamage, maxAbsorbDamage, itemLevel);
}

int32_t ScriptedItemDto::WingsInreaseProcDamage(uint8_t itemLevel) const {
  return WingsValue(increaseProcDamage, maxIncreaseProcDamage, itemLevel);
}

}  // namespace morvane
