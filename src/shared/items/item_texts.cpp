/*
 * Produces the display texts and icon paths of items from their type, subtype, name and options.
 * Nothing is cached or changed. The set texts are plain wording, so editing their percentages
 * alters the tooltip and no bonus computed here.
 */
#include "shared/items/item_texts.h"

#include <fmt/format.h>

#include "shared/items/aditional_option_provider.h"
#include "shared/items/item_constants.h"

namespace morvane {
namespace {

using namespace ItemConstants;

// The tooltips of a whole set, shown on its pieces.
constexpr std::string_view kClothSet = "Full Cloth set gives 10% magic damage and 15% skill power";
constexpr std::string_view kLightSet = "Full Light set gives 10% more attack rate and defense rate";
constexpr std::string_view kHeavySet = "Full Heavy set gives 10% more defense";

// Folder names are part of the resource paths, so they must match the folders that hold the icons.
std::string_view WeaponFolder(uint8_t weaponType) {
  switch (weaponType) {
    case WeaponType::Ids::Sword: return "Swords";
    case WeaponType::Ids::Axe: return "Axes";
    case WeaponType::Ids::Spear: return "Spears";
    case WeaponType::Ids::Mace: return "Maces";
    case WeaponType::Ids::Bow: return "Bows";
    case WeaponType::Ids::Staff: return "Staffs";
    default: return "";
  }
}

}  // namespace

std::string GetInfo(const GameItem& item) {
  switch (item.ItemType().Id) {
    case ItemType::Ids::Weapon:
      return fmt::format("damage: {}-{}  attack speed: {}", item.DamageMin(), item.DamageMax(), item.AttackSpeed());
    // Jewelery has no figures of its own here; with no additional option the summary is empty.
    case ItemType::Ids::Jewelery: return GetAdditionalOptionDescription(item);
    case ItemType::Ids::Armor: return fmt::format("defense: {}", item.Defense());
    // The test is on the stack limit, not the amount, so a single potion still shows "amount: 1".
    default: return item.MaxStack() > 1 ? fmt::format("amount: {}", item.amount) : "";
  }
}

std::string_view GetDescription(const GameItem& item) {
  for (const auto& row : Name::All) {
    // An item's own description takes precedence over the set text. A row with an empty
    // description is passed over, and the armor subtype then decides.
    if (row.name == item.Name() && !row.description.empty()) return row.description;
  }
  switch (item.ArmorSubType().Id) {
    case ArmorSubType::Ids::Cloth: return kClothSet;
    case ArmorSubType::Ids::Light: return kLightSet;
    case ArmorSubType::Ids::Heavy: return kHeavySet;
    default: return "";
  }
}

std::string GetAdditionalOptionDescription(const GameItem& item) {
  // Option 0 means none, so the provider is asked only for a real option.
  return item.additionalOption == 0 ? "" : AditionalOptionProvider::Describe(item.additionalOption, item.itemLevel);
}

std::string ItemIconProvider::Get(const GameItem& item) {
  return Get(item.Name(), item.ItemType().Id, item.WeaponType().Id, item.ArmorType().Id);
}

std::string ItemIconProvider::Get(std::string_view name, uint8_t itemType, uint8_t weaponType, uint8_t armorType) {
  switch (itemType) {
    case ItemType::Ids::Armor:
      // Shields are the one armor piece with a separate folder; other pieces share Armors.
      return fmt::format("ItemIcons/{}/{}", armorType == ArmorType::Ids::Shield ? "Shields" : "Armors", name);
    // A sword named X gives ItemIcons/Swords/X.
    case ItemType::Ids::Weapon: return fmt::format("ItemIcons/{}/{}", WeaponFolder(weaponType), name);
    default: return fmt::format("ItemIcons/{}", name);
  }
}

}  // namespace morvane
