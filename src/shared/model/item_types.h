// The catalogues that classify items.
#pragma once

#include "shared/model/enumeration.h"

namespace morvane {

// clang-format off
MORVANE_CATALOGUE(ItemType,
  (None, 0), (Coins, 1), (Weapon, 2), (Armor, 3), (Orb, 4), (Usable, 5), (Jewelery, 6), (Pet, 7), (Misc, 8), (Wings, 9));
MORVANE_CATALOGUE(WeaponType,
  (None, 0), (Sword, 1), (Axe, 2), (Spear, 3), (Mace, 4), (Bow, 5), (Crossbow, 6), (Staff, 7));
// Armor is 2 here but 3 in ItemType: each catalogue numbers its own members, so an identifier
// means nothing without knowing which catalogue it came from.
MORVANE_CATALOGUE(ArmorType,
  (None, 0), (Helmet, 1), (Armor, 2), (Pants, 3), (Gloves, 4), (Boots, 5), (Shield, 6));
MORVANE_CATALOGUE(ArmorSubType,
  (None, 0), (Cloth, 1), (Light, 2), (Heavy, 3));
MORVANE_CATALOGUE(JeweleryType,
  (None, 0), (Ring, 1), (Necklace, 2));
MORVANE_CATALOGUE(MiscItemType,
  (None, 0), (DevilArenaInvitation, 1), (ChaosCastleInvitation, 2), (ChaosWeaponIngredient, 3));
// The rows are not in numeric order: Winging, 4, stands before Collector, 3, so a row's place in
// the list does not give its identifier.
MORVANE_CATALOGUE(PetEquipmentType,
  (None, 0), (Safeguard, 1), (Strengthening, 2), (Winging, 4), (Collector, 3));
// clang-format on

struct ItemType : ItemTypeMembers<ItemType> {
  using ItemTypeMembers::ItemTypeMembers;

  struct Ids : ItemTypeMembers::Ids {
    // A second name for identifier 1. It adds no row to the catalogue, and one switch cannot hold
    // a case for both Gold and Coins.
    static constexpr uint8_t Gold = Coins;
  };
};

struct WeaponType : WeaponTypeMembers<WeaponType> {
  using WeaponTypeMembers::WeaponTypeMembers;

  struct Ids : WeaponTypeMembers::Ids {
    // Another spelling of identifier 6, not a weapon type of its own.
    static constexpr uint8_t CrossBow = Crossbow;
  };
};

struct ArmorType : ArmorTypeMembers<ArmorType> {
  using ArmorTypeMembers::ArmorTypeMembers;
};

struct ArmorSubType : ArmorSubTypeMembers<ArmorSubType> {
  using ArmorSubTypeMembers::ArmorSubTypeMembers;
};

struct JeweleryType : JeweleryTypeMembers<JeweleryType> {
  using JeweleryTypeMembers::JeweleryTypeMembers;
};

struct MiscItemType : MiscItemTypeMembers<MiscItemType> {
  using MiscItemTypeMembers::MiscItemTypeMembers;
};

struct PetEquipmentType : PetEquipmentTypeMembers<PetEquipmentType> {
  using PetEquipmentTypeMembers::PetEquipmentTypeMembers;
};

// Spelled out because its names are not identifiers.
struct UsableItemType : Enumeration<UsableItemType> {
  using Enumeration::Enumeration;

  // Numbered from 0 by position, so Potion is 1 and TownPortalScroll is 7. IsPotion and IsEther
  // test ranges of these numbers: a name inserted in the middle renumbers all that follow, and one
  // placed between Potion and MaxPotion counts as a potion.
  struct Ids {
    enum : uint8_t { None, Potion, HiPotion, MaxPotion, Ether, HiEther, MaxEther, TownPortalScroll };
  };

  static constexpr std::string_view kCatalogueName = "UsableItemType";
  // Ties each identifier to its display text. A new member needs a row here, a name in Ids, a
  // declaration below and a definition after the struct.
  static constexpr CatalogueEntry kEntries[] = {
      {Ids::None, "None"},          {Ids::Potion, "Potion"},
      {Ids::HiPotion, "Hi-Potion"}, {Ids::MaxPotion, "Max-Potion"},
      {Ids::Ether, "Ether"},        {Ids::HiEther, "Hi-Ether"},
      {Ids::MaxEther, "Max-Ether"}, {Ids::TownPortalScroll, "Town Portal Scroll"},
  };
  // Only declared here, because the struct is incomplete inside its own body and cannot yet
  // initialise constants of its own type.
  static const UsableItemType None, Potion, HiPotion, MaxPotion, Ether, HiEther, MaxEther, TownPortalScroll;

  // Both ends count, which makes the range 1 to 3: HiPotion, 2, passes and Ether, 4, does not.
  static constexpr bool IsPotion(UsableItemType type) { return type.Id >= Ids::Potion && type.Id <= Ids::MaxPotion; }
  // Covers 4 to 6, so None at 0 and the scroll at 7 are neither potion nor ether.
  constexpr bool IsEther() const { return Id >= Ids::Ether && Id <= Ids::MaxEther; }
  constexpr bool IsPotionOrEther() const { return IsPotion(*this) || IsEther(); }
};

inline constexpr UsableItemType UsableItemType::None = FromId(Ids::None);
inline constexpr UsableItemType UsableItemType::Potion = FromId(Ids::Potion);
inline constexpr UsableItemType UsableItemType::HiPotion = FromId(Ids::HiPotion);
inline constexpr UsableItemType UsableItemType::MaxPotion = FromId(Ids::MaxPotion);
inline constexpr UsableItemType UsableItemType::Ether = FromId(Ids::Ether);
inline constexpr UsableItemType UsableItemType::HiEther = FromId(Ids::HiEther);
inline constexpr UsableItemType UsableItemType::MaxEther = FromId(Ids::MaxEther);
inline constexpr UsableItemType UsableItemType::TownPortalScroll = FromId(Ids::TownPortalScroll);

}  // namespace morvane
