/*
 * Flattens the class hierarchy of definitions into one record type. Map for a definition picks a
 * filler by kind, and Build copies the shared fields before the filler adds its own; fields that a
 * kind lacks keep their defaults. The catalogue calls that overload while it loads and stores the
 * results, and Map for a GameItem only returns references to those stored records or to the blank
 * one.
 */
#include "shared/items/scripted_item_mapper.h"

#include <stdexcept>

#include <fmt/format.h>

#include "shared/items/game_item.h"
#include "shared/items/item_constants.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/collections.h"

namespace morvane::ScriptedItemMapper {
namespace {

constexpr ScriptedItemDto kBlank;
// The lambda lets a compile-time constant be filled by assignment; apart from the kind it equals
// kBlank.
constexpr ScriptedItemDto kCoins = [] {
  ScriptedItemDto record;
  record.itemType = ItemType::Coins;
  return record;
}();

void MapRequirements(const EquipmentItem& item, ScriptedItemDto& record) {
  record.reqStrength = item.ReqStrength;
  record.reqAgility = item.ReqAgility;
  record.reqInteligence = item.ReqInteligence;
  record.reqMind = item.ReqMind;
  record.maxReqStrength = item.MaxReqStrength;
  record.maxReqAgility = item.MaxReqAgility;
  record.maxReqIntelligence = item.MaxReqIntelligence;
  record.maxReqMind = item.MaxReqMind;
}

void MapWeaponItem(const WeaponItem& item, ScriptedItemDto& record) {
  record.maxStack = 1;
  record.weaponType = item.WeaponType;
  record.twoHand = item.TwoHand;
  record.damageMin = item.DamageMin;
  record.damageMax = item.DamageMax;
  record.magicPower = item.MagicPower;
  record.attackSpeed = item.AttackSpeed;
  MapRequirements(item, record);
}

void MapArmorItem(const ArmorItem& item, ScriptedItemDto& record) {
  record.maxStack = 1;
  record.armorType = item.ArmorType;
  record.armorSubType = item.ArmorSubType;
  record.defense = item.Defense;
  record.defenceRate = item.DefenseRate;
  MapRequirements(item, record);
}

void MapEnchantingItem(const EnchantingItem& item, ScriptedItemDto& record) {
  record.maxStack = 1;
  // No definition field says this; membership in the list of quest item names decides.
  record.isQuestItem = Contains(ItemConstants::QuestItems, item.Name);
}

void MapUsableItem(const UsableItem& item, ScriptedItemDto& record) {
  record.maxStack = item.MaxStack;
  record.isConsumable = item.IsConsumable;
  record.usableItemType = item.UsableItemType;
}

void MapJewelery(const JeweleryItem& item, ScriptedItemDto& record) {
  record.maxStack = 1;
  record.jeweleryType = item.JeweleryType;
  record.requiredLevel = item.RequiredLevel;
}

// Sets no maxStack, so it stays 0 for pets, as it does for miscellaneous items and wings.
void MapPetItem(const PetEquipmentItem& item, ScriptedItemDto& record) {
  record.petEquipmentType = item.PetEquipmentType;
  record.requiredLevel = item.LevelRequirement;
}

void MapMiscItem(const MiscItem& item, ScriptedItemDto& record) { record.miscItemType = item.MiscItemType; }

void MapWingsItem(const WingsItem& item, ScriptedItemDto& record) {
  record.defense = item.Defense;
  // Wings keep their level bounds in reqLevel and maxReqLevel, while jewellery and pets use
  // requiredLevel. Code that checks a level has to read the field of the right kind.
  record.reqLevel = item.RequiredLevel;
  record.maxReqLevel = item.MaxRequiredLevel;
  record.increaseProcDamage = item.IncreaseDamage;
  record.maxIncreaseProcDamage = item.MaxIncreaseDamage;
  record.absorbDamage = item.AbsorbDamage;
  record.maxAbsorbDamage = item.MaxAbsorbDamage;
}

// Kind is deduced from the filler's first parameter, so each case in Map names just the filler.
template <class Kind>
ScriptedItemDto Build(const Item& definition, void (*mapKind)(const Kind&, ScriptedItemDto&)) {
  ScriptedItemDto record;
  // The record holds a view, so the characters of the name must outlive it.
  record.name = definition.Name;
  record.itemType = definition.ItemType;
  // Throws std::bad_cast if the definition's class does not match its ItemType, rather than
  // reading fields that are not there.
  mapKind(dynamic_cast<const Kind&>(definition), record);
  return record;
}

}  // namespace

ScriptedItemDto Map(const Item& definition) {
  const ItemType kind = definition.ItemType;
  switch (kind.Id) {
    case ItemType::Ids::Weapon: return Build(definition, MapWeaponItem);
    case ItemType::Ids::Armor: return Build(definition, MapArmorItem);
    case ItemType::Ids::Orb: return Build(definition, MapEnchantingItem);
    case ItemType::Ids::Usable: return Build(definition, MapUsableItem);
    case ItemType::Ids::Jewelery: return Build(definition, MapJewelery);
    case ItemType::Ids::Pet: return Build(definition, MapPetItem);
    case ItemType::Ids::Misc: return Build(definition, MapMiscItem);
    case ItemType::Ids::Wings: return Build(definition, MapWingsItem);
    // Kinds without a case end here. Coins are one of them: their record comes from MapCoins, not
    // from a definition.
    default: throw std::logic_error(fmt::format("Item type [{}] with id [{}]", kind.Name, kind.Id));
  }
}

const ScriptedItemDto& Map(const GameItem& gameItem) {
  // Has to come before the look-up, because the catalogue throws for identifier 0.
  if (gameItem.IsEmpty()) return kBlank;
  return ScriptedItemsData::Instance().GetRecord(gameItem.scriptedItemId, gameItem.rarity);
}

const ScriptedItemDto& MapCoins() { return kCoins; }

}  // namespace morvane::ScriptedItemMapper
