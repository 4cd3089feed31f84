// The flat record through which an item sees its definition, with the formulas of item level and rarity.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/model/item_types.h"

namespace morvane {

struct ScriptedItemDto {
  uint8_t maxStack = 0;
  ItemType itemType;
  WeaponType weaponType;
  ArmorType armorType;
  ArmorSubType armorSubType;
  UsableItemType usableItemType;
  JeweleryType jeweleryType;
  PetEquipmentType petEquipmentType;
  MiscItemType miscItemType;
  std::string_view name;
  int32_t damageMin = 0, damageMax = 0;
  int32_t magicPower = 0;
  int32_t attackSpeed = 0;
  int32_t defense = 0, defenceRate = 0;
  int32_t increaseProcDamage = 0, maxIncreaseProcDamage = 0;
  int32_t absorbDamage = 0, maxAbsorbDamage = 0;
  int32_t reqStrength = 0, reqAgility = 0, reqInteligence = 0, reqMind = 0;
  int32_t requiredLevel = 0;
  int32_t maxReqStrength = 0, maxReqAgility = 0, maxReqIntelligence = 0, maxReqMind = 0;
  int32_t reqLevel = 0, maxReqLevel = 0;  // Wings only.
  bool twoHand = false;
  bool isConsumable = false;
  bool isQuestItem = false;

  int32_t StrenghtRequirement(uint8_t itemLevel) const;
  int32_t AgilityRequirement(uint8_t itemLevel) const;
  int32_t IntelligenceRequirement(uint8_t itemLevel) const;
  int32_t WisdomRequirement(uint8_t itemLevel) const;

  int32_t DamageMininum(uint8_t itemLevel, uint8_t rarity) const;
  int32_t DamageMaximum(uint8_t itemLevel, uint8_t rarity) const;
  int32_t MagicPower(uint8_t itemLevel, uint8_t rarity) const;
  int32_t DefenseRete(uint8_t itemLevel, uint8_t rarity) const;
  // Unlike the four above it grows from a base of 0 too, so an enchanted weapon or ring defends.
  int32_t Defense(uint8_t itemLevel, uint8_t rarity) const;

  int32_t WingsLevelRequirement(uint8_t itemLevel) const;
  int32_t WingsAbsorbDamage(uint8_t itemLevel) const;
  int32_t WingsInreaseProcDamage(uint8_t itemLevel) const;

 private:
  int32_t CalculateRequirementPerLevel(int32_t baseRequirement, int32_t maxRequirement, uint8_t itemLevel) const;
};

}  // namespace morvane
