// One item as a player owns it: what sets it apart from its definition, and the way to everything else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/wire.h"
#include "shared/items/option_ids.h"
#include "shared/items/scripted_item_dto.h"
#include "shared/model/additional_option.h"
#include "shared/model/equipment_option_type.h"
#include "shared/model/rarity_type.h"

namespace morvane {

struct GameItem {
  int32_t scriptedItemId = 0;
  uint8_t rarity = 0;
  OptionIds equipmentOptions;
  uint8_t additionalOption = 0;
  uint8_t itemLevel = 0;
  uint8_t amount = 0;
  uint16_t petLife = 0;

  static const GameItem& Empty();
  // Stands for money in loot; the number of coins travels beside it.
  static GameItem Coins();

  bool IsEmpty() const { return scriptedItemId == 0; }
  // Compares the seven fields.
  bool operator==(const GameItem& other) const;
  GameItem GetCopy() const { return *this; }

  // The attached record, which a later change of rarity does not replace; without one it is looked up for this read.
  const ScriptedItemDto& ScriptedItem() const { return _scriptedItem ? *_scriptedItem : LookUpScriptedItem(); }
  void MapScriptedItem() { _scriptedItem = &LookUpScriptedItem(); }
  // The record must outlive the item and its copies.
  void SetScriptedItem(const ScriptedItemDto& record) { _scriptedItem = &record; }
  void SetScriptedItem(ScriptedItemDto&&) = delete;

  std::string_view Name() const { return ScriptedItem().name; }
  std::string FullName() const;

  morvane::ItemType ItemType() const { return ScriptedItem().itemType; }
  morvane::WeaponType WeaponType() const { return ScriptedItem().weaponType; }
  morvane::ArmorType ArmorType() const { return ScriptedItem().armorType; }
  morvane::ArmorSubType ArmorSubType() const { return ScriptedItem().armorSubType; }
  morvane::JeweleryType JeweleryType() const { return ScriptedItem().jeweleryType; }
  morvane::UsableItemType UsableItemType() const { return ScriptedItem().usableItemType; }
  PetEquipmentType PetType() const { return ScriptedItem().petEquipmentType; }
  MiscItemType MiscType() const { return ScriptedItem().miscItemType; }
  morvane::RarityType RarityType() const { return RarityType::FromId(rarity); }

  uint8_t MaxStack() const { return ScriptedItem().maxStack; }
  bool TwoHand() const { return ScriptedItem().twoHand; }
  bool IsConsumable() const { return ScriptedItem().isConsumable; }
  int32_t AttackSpeed() const { return ScriptedItem().attackSpeed; }
  int32_t RequiredLevel() const { return ScriptedItem().requiredLevel; }
  int32_t ReqStrength() const { return ScriptedItem().StrenghtRequirement(itemLevel); }
  int32_t ReqAgility() const { return ScriptedItem().AgilityRequirement(itemLevel); }
  int32_t ReqInteligence() const { return ScriptedItem().IntelligenceRequirement(itemLevel); }
  int32_t ReqWisom() const { return ScriptedItem().WisdomRequirement(itemLevel); }
  int32_t DamageMin() const { return ScriptedItem().DamageMininum(itemLevel, rarity); }
  int32_t DamageMax() const { return ScriptedItem().DamageMaximum(itemLevel, rarity); }
  int32_t MagicPower() const { return ScriptedItem().MagicPower(itemLevel, rarity); }
  int32_t Defense() const { return ScriptedItem().Defense(itemLevel, rarity); }
  int32_t DefenseRate() const { return ScriptedItem().DefenseRete(itemLevel, rarity); }
  int32_t WingsRequiredLevel() const { return ScriptedItem().WingsLevelRequirement(itemLevel); }
  int32_t WingsAbsorbDamage() const { return ScriptedItem().WingsAbsorbDamage(itemLevel); }
  int32_t WingsIncreaseProcDamage() const { return ScriptedItem().WingsInreaseProcDamage(itemLevel); }

  bool IsWeapon() const { return ItemType() == ItemType::Weapon; }
  bool IsPet() const { return PetType() != PetEquipmentType::None; }
  bool IsSafeguardPet() const { return PetType() == PetEquipmentType::Safeguard; }
  bool IsStrengtheningPet() const { return PetType() == PetEquipmentType::Strengthening; }
  bool IsWingingPet() const { return PetType() == PetEquipmentType::Winging; }
  bool IsCollectorPet() const { return PetType() == PetEquipmentType::Collector; }
  bool IsChaosWeaponIngredient() const { return MiscType() == MiscItemType::ChaosWeaponIngredient; }
  bool IsPotionOrEther() const { return UsableItemType().IsPotionOrEther(); }
  bool IsEther() const { return UsableItemType().IsEther(); }
  bool IsQuestItem() const { return ScriptedItem().isQuestItem; }
  bool IsSetPiece() const { return ArmorType() != ArmorType::Shield && ArmorType() != ArmorType::None; }
  bool IsNotArmorSubTypeEquipment(morvane::ArmorSubType weight) const {
    return IsSetPiece() && ArmorSubType() != weight;
  }
  bool CanBeOffhand() const;

  std::optional<std::vector<EquipmentOptionType>> GetEquipmentOptionTypes() const;
  AdditionalOption GetAdditionalOption() const { return AdditionalOption::FromId(additionalOption); }

  // Options that are given, even none at all, also set the rarity; an absent array changes nothing.
  void SetOptions(const std::optional<std::vector<EquipmentOptionType>>& equipmentOptionTypes);
  void SetOptions(const OptionIds& equipmentOptionTypesIds);
  void SetRarity();
  void SetAdditionalOption(std::optional<AdditionalOption> option);
  void SetAdditionalOption(uint8_t additionalOptionId) { additionalOption = additionalOptionId; }

  // Copies at another item level, which is not bounded here.
  [[nodiscard]] GameItem Update(uint8_t level) const;
  [[nodiscard]] GameItem LevelUp() const { return Update(itemLevel + 1); }
  [[nodiscard]] GameItem LevelDown() const { return Update(itemLevel - 1); }

  int32_t GetBuyPrice() const;
  // What a merchant pays for one piece.
  int32_t GetSellPrice() const;

 private:
  const ScriptedItemDto& LookUpScriptedItem() const;

  const ScriptedItemDto* _scriptedItem = nullptr;
};

// The record is not sent: the reader attaches its own, and refuses an item that its catalogue does not hold.
template <>
struct Wire<GameItem> {
  static void Write(Writer& writer, const GameItem& item);
  static GameItem Read(Reader& reader);
};

}  // namespace morvane
