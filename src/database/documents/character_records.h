// The records embedded in a stored character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/stored_fields.h"
#include "shared/model/additional_option.h"
#include "shared/model/character_equipment_type.h"
#include "shared/model/character_skill_type.h"
#include "shared/model/equipment_option_type.h"
#include "shared/model/item_types.h"
#include "shared/model/rarity_type.h"

namespace morvane {

// Absent, not empty, for an item without options.
using StoredOptions = std::optional<std::vector<EquipmentOptionType>>;

struct CharacterInventory {
  std::optional<std::int32_t> ScriptedItemId;
  std::uint8_t Amount = 0;
  std::uint8_t ItemLevel = 0;
  std::uint16_t LifeTime = 0;  // of a pet
  RarityType Rarity;
  StoredOptions EquipmentOptionTypes;
  morvane::AdditionalOption AdditionalOption;
  MORVANE_STORED_FIELDS(ScriptedItemId, Amount, ItemLevel, LifeTime, Rarity, EquipmentOptionTypes, AdditionalOption)

  bool HoldsItem() const { return ScriptedItemId.value_or(0) != 0 && Amount != 0; }
  bool operator==(const CharacterInventory&) const = default;
};

// A slot that was never filled has neither rarity nor additional option.
struct CharacterEquipment {
  std::optional<std::int32_t> ScriptedItemId;
  std::uint8_t ItemLevel = 0;
  std::uint16_t LifeTime = 0;
  std::optional<RarityType> Rarity;
  morvane::CharacterEquipmentType CharacterEquipmentType;
  StoredOptions EquipmentOptionTypes;
  std::optional<morvane::AdditionalOption> AdditionalOption;
  MORVANE_STORED_FIELDS(ScriptedItemId, ItemLevel, LifeTime, Rarity, CharacterEquipmentType, EquipmentOptionTypes,
                        AdditionalOption)

  bool HoldsItem() const { return ScriptedItemId.value_or(0) > 0; }
  bool operator==(const CharacterEquipment&) const = default;
};

struct CharacterProfession {
  std::int32_t Level = 0;
  std::int64_t Experience = 0;
  std::int32_t Points = 0;
  morvane::WeaponType WeaponType;
  MORVANE_STORED_FIELDS(Level, Experience, Points, WeaponType)

  bool operator==(const CharacterProfession&) const = default;
};

struct CharacterSkill {
  morvane::CharacterSkillType CharacterSkillType;
  std::int32_t Level = 0;
  std::optional<float> NextUse;  // seconds of cooldown left at the save
  MORVANE_STORED_FIELDS(CharacterSkillType, Level, NextUse)

  bool operator==(const CharacterSkill&) const = default;
};

struct Friend {
  std::string Name;
  MORVANE_STORED_FIELDS(Name)

  bool operator==(const Friend&) const = default;
};

// The action bar of one weapon class. An absent skill and `None` both mean an empty slot.
struct CharacterEquipedSkills {
  morvane::WeaponType WeaponType;
  std::optional<CharacterSkillType> SkillOne;
  std::optional<CharacterSkillType> SkillTwo;
  std::optional<CharacterSkillType> SkillThree;
  std::optional<CharacterSkillType> SkillFour;
  std::optional<CharacterSkillType> SkillFive;
  MORVANE_STORED_FIELDS(WeaponType, SkillOne, SkillTwo, SkillThree, SkillFour, SkillFive)

  bool operator==(const CharacterEquipedSkills&) const = default;
};

}  // namespace morvane
