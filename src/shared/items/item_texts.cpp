#include "shared/items/item_texts.h"

#include <fmt/format.h>

#include "shared/items/aditional_option_provider.h"
#include "shared/items/item_constants.h"

namespace morvane {
namespace {

using namespace ItemConstants;

// clang-format off
constexpr struct { std::string_view name, text; } kDescriptions[] = {
    {Name::OrbOfChance,            Description::OrbOfChance},
    {Name::OrbOfDivine,            Description::OrbOfDivine},
    {Name::OrbOfBlessing,          Description::OrbOfBlessing},
    {Name::Potion,                 Description::Potion},
    {Name::HiPotion,               Description::HiPotion},
    {Name::MaxPotion,              Description::MaxPotion},
    {Name::Ether,                  Description::Ether},
    {Name::HiEther,                Description::HiEther},
    {Name::MaxEther,               Description::MaxEther},
    {Name::Safeguard,              Description::Safeguard},
    {Name::Strengthening,          Description::Strengthening},
    {Name::Winging,                Description::Winging},
    {Name::Collector,              Description::Collector},
    {Name::DevilArenaInvitation,   Description::DevilArenaInvitation},
    {Name::ChaosCastleInvitation,  Description::ChaosCastleDungeonInvitation},
    {Name::DevilEye,               Description::DevilEye},
    {Name::DevilKey,               Description::DevilKey},
    {Name::ChaosFang,              Description::ChaosFang},
    {Name::ChaosKey,               Description::ChaosKey},
    {Name::Feather,                Description::Feather},
    {Name::ChaosAxeHandle,         Description::ChaosAxeHandle},
    {Name::ChaosAxeHead,           Description::ChaosAxeHead},
    {Name::ChaosBowGrip,           Description::ChaosBowGrip},
    {Name::ChaosBowString,         Description::ChaosBowString},
    {Name::ChaosMaceHandle,        Description::ChaosMaceHandle},
    {Name::ChaosMaceHead,          Description::ChaosMaceHead},
    {Name::ChaosSpearHandle,       Description::ChaosSpearHandle},
    {Name::ChaosSpearSpearhead,    Description::ChaosSpearSpearhead},
    {Name::ChaosStaffHead,         Description::ChaosStaffHead},
    {Name::ChaosStaffStick,        Description::ChaosStaffStick},
    {Name::ChaosSwordBlade,        Description::ChaosSwordBlade},
    {Name::ChaosSwordHilt,         Description::ChaosSwordHilt},
};
// clang-format on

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
    case ItemType::Ids::Jewelery: return GetAdditionalOptionDescription(item);
    case ItemType::Ids::Armor: return fmt::format("defense: {}", item.Defense());
    default: return item.MaxStack() > 1 ? fmt::format("amount: {}", item.amount) : "";
  }
}

std::string_view GetDescription(const GameItem& item) {
  for (const auto& row : kDescriptions) {
    if (row.name == item.Name()) return row.text;
  }
  switch (item.ArmorSubType().Id) {
    case ArmorSubType::Ids::Cloth: return Description::Cloth;
    case ArmorSubType::Ids::Light: return Description::Light;
    case ArmorSubType::Ids::Heavy: return Description::Heavy;
    default: return "";
  }
}

std::string GetAdditionalOptionDescription(const GameItem& item) {
  return item.additionalOption == 0 ? "" : AditionalOptionProvider::Describe(item.additionalOption, item.itemLevel);
}

std::string ItemIconProvider::Get(const GameItem& item) {
  return Get(item.Name(), item.ItemType().Id, item.WeaponType().Id, item.ArmorType().Id);
}

std::string ItemIconProvider::Get(std::string_view name, uint8_t itemType, uint8_t weaponType, uint8_t armorType) {
  switch (itemType) {
    case ItemType::Ids::Armor:
      return fmt::format("ItemIcons/{}/{}", armorType == ArmorType::Ids::Shield ? "Shields" : "Armors", name);
    case ItemType::Ids::Weapon: return fmt::format("ItemIcons/{}/{}", WeaponFolder(weaponType), name);
    default: return fmt::format("ItemIcons/{}", name);
  }
}

}  // namespace morvane
