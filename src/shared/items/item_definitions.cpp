/*
 * Builds the item definitions that do not need per-item code: rows of constant tables, or a few
 * direct calls, are turned into heap-allocated items of the matching class. Append fills in
 * identifier, name, type, rarity and drop levels, and the loader then sets the fields peculiar to
 * its kind. Each call builds a new list that the caller owns, and no state is kept between calls.
 * A name without an identifier makes Append throw std::out_of_range, so the loader fails as a
 * whole instead of leaving the item out.
 */
#include "shared/items/item_definitions.h"

#include "shared/items/item_constants.h"

namespace morvane::ItemDefinitions {
namespace {

using namespace ItemConstants::Name;

// Given as both minimum and maximum, so the range shrinks to the single level -100, below every
// other drop level in these tables.
constexpr int kNeverDrops = -100;
// Stands in for an open upper end of a level range; it is an ordinary number to whatever compares
// it.
constexpr int kAnyLevel = 999;
constexpr int kOrbDropLevel = 5;
// The largest value a uint8_t can hold, so a bigger stack needs a wider type first.
constexpr uint8_t kPotionStack = 255;
constexpr int kWingsDefense = 10;
constexpr ValueRange kWingsLevel = {150, 202};

// clang-format off
constexpr struct { std::string_view name; MiscItemType type; } kMiscItems[] = {
    {DevilArenaInvitation,  MiscItemType::DevilArenaInvitation},
    {ChaosCastleInvitation, MiscItemType::ChaosCastleInvitation},
    {ChaosKey,              MiscItemType::None},
    {ChaosFang,             MiscItemType::None},
    {DevilKey,              MiscItemType::None},
    {DevilEye,              MiscItemType::None},
    {ChaosAxeHandle,        MiscItemType::ChaosWeaponIngredient},
    {ChaosAxeHead,          MiscItemType::ChaosWeaponIngredient},
    {ChaosBowGrip,          MiscItemType::ChaosWeaponIngredient},
    {ChaosBowString,        MiscItemType::ChaosWeaponIngredient},
    {ChaosMaceHandle,       MiscItemType::ChaosWeaponIngredient},
    {ChaosMaceHead,         MiscItemType::ChaosWeaponIngredient},
    {ChaosSpearHandle,      MiscItemType::ChaosWeaponIngredient},
    {ChaosSpearSpearhead,   MiscItemType::ChaosWeaponIngredient},
    {ChaosStaffHead,        MiscItemType::ChaosWeaponIngredient},
    {ChaosStaffStick,       MiscItemType::ChaosWeaponIngredient},
    {ChaosSwordBlade,       MiscItemType::ChaosWeaponIngredient},
    {ChaosSwordHilt,        MiscItemType::ChaosWeaponIngredient},
    {Feather,               MiscItemType::None},
};

// Neighbouring bands overlap on purpose of the numbers: level 25 lies in both Potion (1 to 30) and
// HiPotion (20 to 50), and level 45 in both HiPotion and MaxPotion.
constexpr struct { std::string_view name; ValueRange dropLevels; UsableItemType type; } kPotions[] = {
    {Potion,           {1, 30},                    UsableItemType::Potion},
    {HiPotion,         {20, 50},                   UsableItemType::HiPotion},
    {MaxPotion,        {40, kAnyLevel},            UsableItemType::MaxPotion},
    {Ether,            {1, 30},                    UsableItemType::Ether},
    {HiEther,          {20, 50},                   UsableItemType::HiEther},
    {MaxEther,         {40, kAnyLevel},            UsableItemType::MaxEther},
    {TownPortalScroll, {kNeverDrops, kNeverDrops}, UsableItemType::TownPortalScroll},
};

// One name stands in three rows that differ in rarity and required level. Append derives the
// identifier from the name alone, so all three Ring definitions share one identifier and need the
// rarity to be told apart.
constexpr struct { std::string_view name; JeweleryType type; RarityType rarity; int requiredLevel; } kJewelery[] = {
    {Ring,     JeweleryType::Ring,     RarityType::Normal,    20},
    {Ring,     JeweleryType::Ring,     RarityType::Unique,    30},
    {Ring,     JeweleryType::Ring,     RarityType::Legendary, 40},
    {Necklace, JeweleryType::Necklace, RarityType::Normal,    20},
    {Necklace, JeweleryType::Necklace, RarityType::Unique,    30},
    {Necklace, JeweleryType::Necklace, RarityType::Legendary, 40},
};

constexpr struct { std::string_view name; PetEquipmentType type; int requiredLevel; uint16_t lifeTime; } kPets[] = {
    {Safeguard,     PetEquipmentType::Safeguard,     23, 500},
    {Strengthening, PetEquipmentType::Strengthening, 28, 3000},
    {Winging,       PetEquipmentType::Winging,       30, 3000},
    {Collector,     PetEquipmentType::Collector,     25, 500},
};

// Each row splits the same totals between damage and absorption: the minimums add up to 24 and the
// maximums to 76, as in 14 + 10 and 40 + 36 for AngelWings.
constexpr struct { std::string_view name; ValueRange increaseDamage, absorbDamage; } kWings[] = {
    {AngelWings, {14, 40}, {10, 36}},
    {DevilWings, {10, 36}, {14, 40}},
    {FairyWings, {12, 38}, {12, 38}},
};
// clang-format on

}  // namespace

List GetMiscItems() {
  List items;
  for (const auto& row : kMiscItems) {
    // No rarity is set here, and both drop levels keep Append's default of 0. Rows typed None are
    // still Misc items; the price formula tells them apart by name and level.
    Append<MiscItem>(items, row.name, ItemType::Misc, std::nullopt).MiscItemType = row.type;
  }
  return items;
}

List GetEnchantingItems() {
  List orbs;
  Append<EnchantingItem>(orbs, OrbOfChance, ItemType::Orb, RarityType::Unique, kOrbDropLevel);
  Append<EnchantingItem>(orbs, OrbOfDivine, ItemType::Orb, RarityType::Legendary, kOrbDropLevel);
  Append<EnchantingItem>(orbs, OrbOfBlessing, ItemType::Orb, RarityType::Legendary, kOrbDropLevel);
  return orbs;
}

List GetPotions() {
  List potions;
  for (const auto& [name, levels, type] : kPotions) {
    // The reference stays valid while the list grows, because the vector holds pointers and the
    // item itself does not move.
    auto& potion = Append<UsableItem>(potions, name, ItemType::Usable, RarityType::Normal, levels.min, levels.max);
    potion.MaxStack = kPotionStack;
    potion.IsConsumable = true;
    potion.UsableItemType = type;
  }
  return potions;
}

List GetJewelery() {
  List jewels;
  for (const auto& row : kJewelery) {
    // The drop range runs from 0 to 999 for every rarity; the required level is a separate field
    // and does not narrow it.
    auto& jewel = Append<JeweleryItem>(jewels, row.name, ItemType::Jewelery, row.rarity, 0, kAnyLevel);
    jewel.JeweleryType = row.type;
    jewel.RequiredLevel = row.requiredLevel;
  }
  return jewels;
}

List GetPets() {
  List pets;
  for (const auto& row : kPets) {
    // The required level serves twice, as the lowest drop level and as the level requirement: 30
    // for Winging in both.
    auto& pet = Append<PetEquipmentItem>(pets, row.name, ItemType::Pet, RarityType::Normal, row.requiredLevel);
    pet.PetEquipmentType = row.type;
    pet.LevelRequirement = row.requiredLevel;
    pet.LifeTime = row.lifeTime;
  }
  return pets;
}

List GetWings() {
  List list;
  for (const auto& row : kWings) {
    // The definition has no rarity, and each min/max pair goes into two fields, so a change to a
    // range must reach both.
    auto& wings = Append<WingsItem>(list, row.name, ItemType::Wings, std::nullopt);
    wings.Defense = kWingsDefense;
    wings.IncreaseDamage = row.increaseDamage.min;
    wings.MaxIncreaseDamage = row.increaseDamage.max;
    wings.AbsorbDamage = row.absorbDamage.min;
    wings.MaxAbsorbDamage = row.absorbDamage.max;
    wings.RequiredLevel = kWingsLevel.min;
    wings.MaxRequiredLevel = kWingsLevel.max;
  }
  return list;
}

List GetQuestItems() {
  List items;
  // Has its own name and therefore its own identifier, apart from OrbOfDivine, and a price of 1
  // through the fallback in OrbPrice.
  Append<EnchantingItem>(items, OrbOfDivineQuestItem, ItemType::Orb, RarityType::Legendary, kNeverDrops, kNeverDrops);
  return items;
}

}  // namespace morvane::ItemDefinitions
