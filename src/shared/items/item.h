// The classes of item definitions; the catalogue holds one object for each item and rarity.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "shared/model/item_types.h"
#include "shared/model/rarity_type.h"

namespace morvane {

// A damage range, or a value at item level 0 and at its full level.
struct ValueRange {
  int32_t min = 0;
  int32_t max = 0;
};

struct Item {
  int32_t Id = 0;
  std::string_view Name;
  int32_t MinDropLevel = 0;
  int32_t MaxDropLevel = 0;
  // The type is written with its namespace because the member has the same name and hides it
  // inside the class. `ItemType::Weapon` below still works, as a name before :: is looked up among
  // types and namespaces only.
  morvane::ItemType ItemType;
  std::optional<RarityType> Rarity;  // Misc items and wings have none.

  virtual ~Item() = default;
  // Copies the object with its real class, which copying through an Item reference would cut down
  // to the base. The virtual destructor lets the returned pointer delete it correctly.
  virtual std::unique_ptr<Item> GetCopy() const = 0;

  // Null when the definition is of another class.
  template <class Kind>
  const Kind* As() const {
    // Goes by the class of the object and not by ItemType, so a base works too: a WeaponItem gives
    // a result for EquipmentItem and null for ArmorItem.
    return dynamic_cast<const Kind*>(this);
  }

  bool IsWeapon() const { return ItemType == ItemType::Weapon; }
  bool IsArmor() const { return ItemType == ItemType::Armor; }
  bool IsUsable() const { return ItemType == ItemType::Usable; }
  bool IsJewelery() const { return ItemType == ItemType::Jewelery; }
  bool IsPet() const { return ItemType == ItemType::Pet; }
  bool IsMiscItem() const { return ItemType == ItemType::Misc; }
};

// Gives a definition class its GetCopy.
template <class Self, class Base = Item>
struct CopyableItem : Base {
  // Self must be the class that derives from this one, or the cast is invalid. A class derived
  // further needs its own GetCopy, or its copies lose what it adds.
  std::unique_ptr<Item> GetCopy() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

// Leaves GetCopy undefined, so it can't be created itself; definition classes derive from it
// through CopyableItem.
struct EquipmentItem : Item {
  int32_t ReqStrength = 0, ReqAgility = 0, ReqInteligence = 0, ReqMind = 0;
  int32_t MaxReqStrength = 0, MaxReqAgility = 0, MaxReqIntelligence = 0, MaxReqMind = 0;

  // The four arguments share one type, so a swapped pair compiles unnoticed. Each min goes to the
  // Req field and each max to its MaxReq partner.
  void SetRequirements(ValueRange strength, ValueRange agility, ValueRange intelligence, ValueRange mind) {
    ReqStrength = strength.min;
    MaxReqStrength = strength.max;
    ReqAgility = agility.min;
    MaxReqAgility = agility.max;
    ReqInteligence = intelligence.min;
    MaxReqIntelligence = intelligence.max;
    ReqMind = mind.min;
    MaxReqMind = mind.max;
  }
};

struct WeaponItem : CopyableItem<WeaponItem, EquipmentItem> {
  bool TwoHand = false;
  int32_t DamageMin = 0, DamageMax = 0;
  int32_t AttackSpeed = 0;
  int32_t MagicPower = 0;
  morvane::WeaponType WeaponType;
};

struct ArmorItem : CopyableItem<ArmorItem, EquipmentItem> {
  int32_t Defense = 0;
  morvane::ArmorType ArmorType;
  morvane::ArmorSubType ArmorSubType;  // None on shields.
  int32_t DefenseRate = 0;
};

struct PetEquipmentItem : CopyableItem<PetEquipmentItem, EquipmentItem> {
  morvane::PetEquipmentType PetEquipmentType;
  int32_t LevelRequirement = 0;
  uint16_t LifeTime = 0;
};

struct WingsItem : CopyableItem<WingsItem, EquipmentItem> {
  int32_t Defense = 0;
  int32_t IncreaseDamage = 0, MaxIncreaseDamage = 0;
  int32_t AbsorbDamage = 0, MaxAbsorbDamage = 0;
  int32_t RequiredLevel = 0, MaxRequiredLevel = 0;
};

// Derives from Item directly, so it has a level requirement but no strength, agility, intelligence
// or mind.
struct JeweleryItem : CopyableItem<JeweleryItem> {
  morvane::JeweleryType JeweleryType;
  int32_t RequiredLevel = 0;
};

struct UsableItem : CopyableItem<UsableItem> {
  bool IsConsumable = false;
  // One byte, so a stack can hold 255 pieces at most.
  uint8_t MaxStack = 0;
  morvane::UsableItemType UsableItemType;
};

// Adds no fields; the class itself is what As can tell apart, since Item has no Is test for this
// kind.
struct EnchantingItem : CopyableItem<EnchantingItem> {};

struct MiscItem : CopyableItem<MiscItem> {
  morvane::MiscItemType MiscItemType;
};

}  // namespace morvane
