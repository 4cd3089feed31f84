#include "shared/items/item_identifiers.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "shared/items/item_constants.h"

namespace morvane::ItemIdentifiers {
namespace {

// Identifiers are stored with every item a player owns: append to a range, never insert or reorder.
Table Build() {
  using namespace ItemConstants::Name;
  Table table;
  const auto number = [&table](int32_t id, std::initializer_list<std::string_view> names) {
    for (const auto name : names) {
      if (!table.emplace(name, id++).second) throw std::logic_error("Item named twice: " + std::string(name));
    }
  };
  // clang-format off
  number(1, {  // consumables, orbs, jewellery, event items, crafting ingredients
      Potion, HiPotion, MaxPotion, Ether, HiEther, MaxEther, OrbOfChance, OrbOfBlessing, OrbOfDivine, TownPortalScroll,
      Ring, Necklace, DevilArenaInvitation, ChaosCastleInvitation, DevilKey, DevilEye, ChaosKey, ChaosFang,
      ChaosAxeHandle, ChaosAxeHead, ChaosBowGrip, ChaosBowString, ChaosMaceHandle, ChaosMaceHead, ChaosSpearHandle,
      ChaosSpearSpearhead, ChaosStaffHead, ChaosStaffStick, ChaosSwordBlade, ChaosSwordHilt, Feather,
      OrbOfDivineQuestItem});
  number(200, {  // axes
      SmallAxe, Hatchet, DoubleAxe, Tomahawk, FairyAxe, BattleAxe, NikkeaAxe, LarkanAxe, CrescentAxe, LegendaryAxe,
      ChaosDemonAxe});
  number(400, {  // swords
      ShortSword, SteelSword, ElvenSword, Broadsword, Gladius, LegendarySword, Falchion, DoubleBlade, GiantSword,
      LightningSword, ChaosDragonSword});
  number(600, {  // spears
      Spear, DoublePoleaxe, DragonLance, Halberd, Bardiche, GreatTrident, SerpentSpear, LapisSpear, PlumaSpear,
      LegendarySpear, ChaosDragonSpear});
  number(800, {  // bows and crossbows
      ShortBow, Bow, ElvenBow, Crossbow, GoldenCrossbow, BattleBow, TigerBow, Arquebus, LightCrossbow, LegendCrossbow,
      ChaosElvenBow});
  number(1000, {  // staffs
      WoodenStaff, AngelStaff, SerpentStaff, LightningStaff, GorgonStaff, LegendaryStaff, ResurrectionStaff,
      CrystalStaff, UnicornStaff, DragonStaff, ChaosStaff});
  number(1200, {  // maces
      Mace, Hammer, BattleHammer, MorningStar, GreatHammer, Maul, ElementalMace, GreatMaul, SlayerMace, CrystalMace,
      ChaosMace});
  number(1400, {  // armour pieces
      BronzeArmor, BronzePants, BronzeHelmet, BronzeGloves, BronzeBoots, ScaleArmor, ScalePants, ScaleHelmet,
      ScaleGloves, ScaleBoots, BrassArmor, BrassPants, BrassHelmet, BrassGloves, BrassBoots, SteelArmor, SteelPants,
      SteelHelmet, SteelGloves, SteelBoots, PlateArmor, PlatePants, PlateHelmet, PlateGloves, PlateBoots, DragonArmor,
      DragonPants, DragonHelmet, DragonGloves, DragonBoots, LeatherArmor, LeatherPants, LeatherHelmet, LeatherGloves,
      LeatherBoots, SilkArmor, SilkPants, SilkHelmet, SilkGloves, SilkBoots, WindArmor, WindPants, WindHelmet,
      WindGloves, WindBoots, SpiritArmor, SpiritPants, SpiritHelmet, SpiritGloves, SpiritBoots, GuardianArmor,
      GuardianPants, GuardianHelmet, GuardianGloves, GuardianBoots, PadArmor, PadPants, PadHelmet, PadGloves, PadBoots,
      BoneArmor, BonePants, BoneHelmet, BoneGloves, BoneBoots, SphinxArmor, SphinxPants, SphinxHelmet, SphinxGloves,
      SphinxBoots, LegendaryArmor, LegendaryPants, LegendaryHelmet, LegendaryGloves, LegendaryBoots});
  number(1800, {  // shields
      SmallRoundShield, RoundShield, Aegis, BronzeShield, TowerShield, PlateShield, PaviseShield, KiteShield,
      DragonShield, KnightShield, LaspisShield, HeatredShield, LegendaryShield, BoneShield, FatefulShield,
      MagicalShield, MiracleShield});
  number(2000, {  // pets
      Safeguard, Strengthening, Winging, Collector});
  number(2200, {  // wings
      AngelWings, DevilWings, FairyWings});
  // clang-format on
  return table;
}

}  // namespace

const Table& Identifiers() {
  static const Table table = Build();
  return table;
}

int32_t Of(std::string_view name) {
  const auto found = Identifiers().find(name);
  if (found == Identifiers().end()) throw std::out_of_range("No item is named \"" + std::string(name) + '"');
  return found->second;
}

}  // namespace morvane::ItemIdentifiers
