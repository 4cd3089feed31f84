/*
 * Holds the fixed price lists of six merchants and answers which character is a merchant, what it
 * offers, and the lowest price asked for an item at a given level. The lists are built together on
 * first use, each row resolving its name to an identifier, and are shared read-only afterwards. A
 * merchant's NpcType value is the index of its list, so the enum and the array have to stay in
 * step. The sell price formula relies on LowestPrice to keep a sale from paying more than a
 * purchase costs.
 */
#include "shared/items/merchant_prices_provider.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "shared/items/item_constants.h"
#include "shared/items/item_identifiers.h"

namespace morvane {
namespace {

using namespace ItemConstants::Name;
using List = std::vector<MerchantItem>;

// A client buys by a row's position, so both sides must hold the rows in the same order.
// clang-format off
List ZaverCloseBattleMerchant() {
  // Counting from 0, positions 0 to 3 are axes, 4 to 7 swords, 8 to 11 maces and 12 to 17 shields.
  // The three weapon classes share one price ladder of 600, 8000, 28200 and 45300 at levels 1, 2,
  // 3 and 3, so a change to one class breaks that parity unless the others follow. Inserting a row
  // shifts the position of all rows after it; appending leaves the existing positions alone.
  return {
  // name              level price  rarity              kind              piece              class
    {SmallAxe,         1,    600,   RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Axe},
    {Hatchet,          2,    8000,  RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Axe},
    {DoubleAxe,        3,    28200, RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Axe},
    {Tomahawk,         3,    45300, RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Axe},
    {ShortSword,       1,    600,   RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Sword},
    {SteelSword,       2,    8000,  RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Sword},
    {ElvenSword,       3,    28200, RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Sword},
    {Broadsword,       3,    45300, RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Sword},
    {Mace,             1,    600,   RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Mace},
    {Hammer,           2,    8000,  RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Mace},
    {BattleHammer,     3,    28200, RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Mace},
    {MorningStar,      3,    45300, RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Mace},
    {SmallRoundShield, 0,    230,   RarityType::Normal, ItemType::Armor,  ArmorType::Shield, WeaponType::None},
    {RoundShield,      1,    2300,  RarityType::Normal, ItemType::Armor,  ArmorType::Shield, WeaponType::None},
    {Aegis,            2,    2600,  RarityType::Normal, ItemType::Armor,  ArmorType::Shield, WeaponType::None},
    {BronzeShield,     3,    5500,  RarityType::Normal, ItemType::Armor,  ArmorType::Shield, WeaponType::None},
    {TowerShield,      3,    18800, RarityType::Normal, ItemType::Armor,  ArmorType::Shield, WeaponType::None},
    {PlateShield,      3,    24800, RarityType::Normal, ItemType::Armor,  ArmorType::Shield, WeaponType::None},
  };
}

List ZaverHeavyArmorMerchant() {
  // Five sets of five pieces, each in the order armor, boots, gloves, helmet, pants, so a set
  // starts at every fifth position: Bronze at 0, Scale at 5, Brass at 10, Steel at 15 and Plate at
  // 20. The piece column is None for all of them, because in these lists it marks only shields;
  // ItemIconProvider::Get makes the same distinction and puts everything that is not a shield
  // under Armors.
  return {
  // name          level price  rarity              kind             piece            class
    {BronzeArmor,  0,    1400,  RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BronzeBoots,  0,    480,   RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BronzeGloves, 0,    370,   RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BronzeHelmet, 0,    610,   RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BronzePants,  0,    960,   RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {ScaleArmor,   2,    9400,  RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {ScaleBoots,   2,    4800,  RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {ScaleGloves,  2,    5500,  RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {ScaleHelmet,  2,    7700,  RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {ScalePants,   2,    6900,  RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BrassArmor,   3,    26500, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BrassBoots,   3,    17200, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BrassGloves,  3,    17200, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BrassHelmet,  3,    23100, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {BrassPants,   3,    21500, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {SteelArmor,   3,    48200, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {SteelBoots,   3,    34200, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {SteelGloves,  3,    34200, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {SteelHelmet,  3,    43200, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {SteelPants,   3,    40800, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {PlateArmor,   3,    78900, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {PlateBoots,   3,    59300, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {PlateGloves,  3,    59300, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {PlateHelmet,  3,    7200,  RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
    {PlatePants,   3,    68700, RarityType::Normal, ItemType::Armor, ArmorType::None, WeaponType::None},
  };
}

List ZaverHunterMerchant() {
  // Bows take positions 0 to 3 and spears 4 to 7, both priced 600, 8000, 28200 and 55300. The
  // armor sets follow in steps of five: Leather from 8 at level 0, Silk from 13 at level 2 and
  // Wind from 18 at level 3. Crossbows carry the class Bow, so an icon path built from such a row
  // leads to the Bows folder.
  return {
  // name            level price  rarity              kind              piece            class
    {ShortBow,       1,    600,   RarityType::Normal, ItemType::Weapon, ArmorType::None, WeaponType::Bow},
    {Crossbow,       2,    8000,  RarityType::Normal, ItemType::Weapon, ArmorType::None, WeaponType::Bow},
    {Bow,            3,    28200, RarityType::Normal, ItemType::Weapon, ArmorType::None, WeaponType::Bow},
    {GoldenCrossbow, 3,    55300, RarityType::Normal, ItemType::Weapon, ArmorType::None, WeaponType::Bow},
    {Spear,          1,    600,   RarityType::Normal, ItemType::Weapon, ArmorType::None, WeaponType::Spear},
    {DoublePoleaxe,  2,    8000,  RarityType::Normal, ItemType::Weapon, ArmorType::None, WeaponType::Spear},
    {DragonLance,    3,    28200, RarityType::Normal, ItemType::Weapon, ArmorType::None, WeaponType::Spear},
    {Halberd,        3,    55300, RarityType::Normal, ItemType::Weapon, ArmorType::None, WeaponType::Spear},
    {LeatherArmor,   0,    1400,  RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {LeatherBoots,   0,    370,   RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {LeatherGloves,  0,    290,   RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {LeatherHelmet,  0,    480,   RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {LeatherPants,   0,    960,   RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {SilkArmor,      2,    11450, RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {SilkBoots,      2,    6250,  RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {SilkGloves,     2,    5850,  RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {SilkHelmet,     2,    8550,  RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {SilkPants,      2,    9100,  RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {WindArmor,      3,    37350, RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {WindBoots,      3,    23700, RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {WindGloves,     3,    21850, RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {WindHelmet,     3,    28650, RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
    {WindPants,      3,    30000, RarityType::Normal, ItemType::Armor,  ArmorType::None, WeaponType::None},
  };
}

List ZaverMageMerchant() {
  // Staffs come first, then two shields at positions 4 and 5, then the sets Pad, Bone and Sphinx
  // from 6, 11 and 16. The level is part of what is offered and not just a label: BoneShield is
  // sold at level 0, so its price of 230 caps the sale of a level 0 shield and has no effect on
  // one of level 1.
  return {
  // name            level price  rarity              kind              piece              class
    {WoodenStaff,    1,    600,   RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Staff},
    {AngelStaff,     2,    8000,  RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Staff},
    {SerpentStaff,   3,    28200, RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Staff},
    {LightningStaff, 3,    45300, RarityType::Normal, ItemType::Weapon, ArmorType::None,   WeaponType::Staff},
    {BoneShield,     0,    230,   RarityType::Normal, ItemType::Armor,  ArmorType::Shield, WeaponType::None},
    {FatefulShield,  1,    2300,  RarityType::Normal, ItemType::Armor,  ArmorType::Shield, WeaponType::None},
    {PadArmor,       0,    1400,  RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {PadBoots,       0,    370,   RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {PadGloves,      0,    290,   RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {PadHelmet,      0,    480,   RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {PadPants,       0,    960,   RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {BoneArmor,      2,    13500, RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {BoneBoots,      2,    7700,  RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {BoneGloves,     2,    6200,  RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {BoneHelmet,     2,    9400,  RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {BonePants,      2,    11300, RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {SphinxArmor,    3,    48200, RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {SphinxBoots,    3,    30200, RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {SphinxGloves,   3,    26500, RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {SphinxHelmet,   3,    34200, RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
    {SphinxPants,    3,    38500, RarityType::Normal, ItemType::Armor,  ArmorType::None,   WeaponType::None},
  };
}

List ZaverPotionsMerchant() {
  // These prices equal what UsableItemPrice returns, 80, 330 and 1500, so a potion sells for a
  // tenth of what it costs here: 8 for a Potion. Change both places together to keep that ratio.
  // The kind is None although the catalogue defines potions as Usable, so a row's kind cannot be
  // used to recognise them; for an icon path both values reach the same default branch.
  return {
  // name       level price rarity              kind            piece            class
    {Potion,    0,    80,   RarityType::Normal, ItemType::None, ArmorType::None, WeaponType::None},
    {HiPotion,  0,    330,  RarityType::Normal, ItemType::None, ArmorType::None, WeaponType::None},
    {MaxPotion, 0,    1500, RarityType::Normal, ItemType::None, ArmorType::None, WeaponType::None},
    {Ether,     0,    80,   RarityType::Normal, ItemType::None, ArmorType::None, WeaponType::None},
    {HiEther,   0,    330,  RarityType::Normal, ItemType::None, ArmorType::None, WeaponType::None},
    {MaxEther,  0,    1500, RarityType::Normal, ItemType::None, ArmorType::None, WeaponType::None},
  };
}

List ZaverMiscItemsMerchant() {
  // An invitation appears once per level, six for ChaosCastleInvitation and four for
  // DevilArenaInvitation, so the name alone does not identify a row; name and level together do.
  // Their price of 1 is also the cap on their sale: a level 4 DevilArenaInvitation is worth 5000 +
  // 2700 * 4 = 15800, a tenth of which is 1580, yet it sells for 1. Raising a price here therefore
  // raises what players get back, up to that tenth.
  return {
  // name                   level price    rarity                 kind            piece            class
    {TownPortalScroll,      0,    750,     RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {OrbOfChance,           0,    300000,  RarityType::Unique,    ItemType::None, ArmorType::None, WeaponType::None},
    {OrbOfDivine,           0,    6000000, RarityType::Legendary, ItemType::None, ArmorType::None, WeaponType::None},
    {OrbOfBlessing,         0,    9000000, RarityType::Legendary, ItemType::None, ArmorType::None, WeaponType::None},
    {DevilEye,              1,    500,     RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {DevilKey,              1,    500,     RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {ChaosKey,              1,    500,     RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {ChaosFang,             1,    500,     RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {ChaosCastleInvitation, 1,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {ChaosCastleInvitation, 2,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {ChaosCastleInvitation, 3,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {ChaosCastleInvitation, 4,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {ChaosCastleInvitation, 5,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {ChaosCastleInvitation, 6,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {DevilArenaInvitation,  1,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {DevilArenaInvitation,  2,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {DevilArenaInvitation,  3,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
    {DevilArenaInvitation,  4,    1,       RarityType::Normal,    ItemType::None, ArmorType::None, WeaponType::None},
  };
}
// clang-format on

// In the order of the merchants' NpcType values.
const auto& Lists() {
  // A local static is initialised once, on the first call, even when several threads arrive
  // together. Waiting until then also avoids depending on the initialisation order of other source
  // files. An unknown item name in any row throws out of this line; the array then stays unbuilt
  // and the next call tries again, so one bad row disables all six merchants. The array's length
  // follows from the entries, and IsMerchant uses that length, so a new list makes the next
  // NpcType value a merchant.
  static const std::array lists = {ZaverCloseBattleMerchant(), ZaverHeavyArmorMerchant(), ZaverHunterMerchant(),
                                   ZaverMageMerchant(),        ZaverPotionsMerchant(),    ZaverMiscItemsMerchant()};
  return lists;
}

}  // namespace

// The parameters follow the columns of the tables above, with the armor piece ahead of the weapon
// class. The identifier is looked up here, so later searches compare integers instead of names; a
// name that no item has throws std::out_of_range. Rarity, kind, piece and class are reduced to
// their Id values.
MerchantItem::MerchantItem(std::string_view itemName, uint8_t itemLevel, int32_t coins, RarityType itemRarity,
                           ItemType kind, ArmorType piece, WeaponType weaponClass)
    : name(itemName),
      level(itemLevel),
      price(coins),
      sriptedItemId(ItemIdentifiers::Of(itemName)),
      rarity(itemRarity.Id),
      itemType(kind.Id),
      weaponType(weaponClass.Id),
      armorType(piece.Id) {}

// Indices 0 to 5 pass. A negative value would turn into a huge size_t and fail the same
// comparison, so one test covers both ends. The first call also builds the lists and can throw for
// that reason.
bool MerchantPricesProvider::IsMerchant(NpcType npcType) { return static_cast<size_t>(npcType) < Lists().size(); }

const std::vector<MerchantItem>& MerchantPricesProvider::GetMerchantItems(NpcType npcType) {
  // Checked before indexing, because operator[] on the array does no bounds check of its own.
  if (!IsMerchant(npcType)) {
    throw std::out_of_range("Town character " + std::to_string(static_cast<int>(npcType)) + " has no price list");
  }
  // Refers into the shared static lists, so the reference stays valid while the program runs
  // normally and no copy is made.
  return Lists()[static_cast<size_t>(npcType)];
}

// Searches every merchant, since a player may buy from one and sell to another. An empty result
// means that nobody offers the item at this level, which differs from a price of 0: SteelSword is
// listed at level 2 only, so level 5 yields nothing and GetSellPrice pays the full tenth.
std::optional<int32_t> MerchantPricesProvider::LowestPrice(int32_t scriptedItemId, uint8_t level) {
  std::optional<int32_t> lowest;
  for (const auto& list : Lists()) {
    for (const auto& row : list) {
      // Identifier and level must both match. Rarity is not compared, so an offer of Normal rarity
      // also caps a rarer item with the same identifier and level.
      if (row.sriptedItemId != scriptedItemId || row.level != level) continue;
      // On the first match value_or supplies the row's own price, so the minimum is that price;
      // later matches can only lower it.
      lowest = std::min(row.price, lowest.value_or(row.price));
    }
  }
  return lowest;
}

}  // namespace morvane
