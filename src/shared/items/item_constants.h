// The items: a name for each that code refers to, and the one row of each with its stored identifier and tooltip.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace morvane::ItemConstants {

// What every item has whatever its kind; its numbers are in its kind's table of the item definitions.
struct ItemRow {
  // The rows of All fill these members by position, so name, id and description must keep this
  // order. The views point into string literals, which last for the whole run, so a row can be
  // copied or kept without owning any text.
  std::string_view name;
  // Stored with every copy a player owns: a new item takes an unused number, and a number never changes.
  int32_t id;
  // The tooltip; a piece of armour without one shows the text of its weight's set.
  std::string_view description;
};

namespace Name {

// These constants stand in the same order as the rows of All. The rows refer to them instead of
// repeating the text, so a changed spelling reaches both at once, and they come first because a
// row can only use a name already declared. A new item needs a constant and a row: a constant
// alone compiles, but has no identifier, tooltip or display number.
inline constexpr std::string_view OrbOfChance = "Orb of Chance";
// The tooltip of this orb is written as two adjacent literals that join into one text; the space
// at the end of the first keeps "item" and "level" apart. By that text an item at +5 goes to +6 or
// falls to +4. The odds there are plain words, so a change to the enchanting rule must be repeated
// in the row.
inline constexpr std::string_view OrbOfBlessing = "Orb of Blessing";
// The tooltip names +6 as the upper end, against +9 for OrbOfBlessing, and mentions no chance of
// failure or loss of a level.
inline constexpr std::string_view OrbOfDivine = "Orb of Divine";
// A separate item from OrbOfDivine, with its own text and identifier: 32 against 9. The suffix in
// the text matters, because string_view compares characters, and without it the two names would be
// equal. The row stands fourth, next to the other orbs, although its identifier is the highest of
// the low range.
inline constexpr std::string_view OrbOfDivineQuestItem = "Orb of Divine (Quest item)";
// The axes run from 200 to 210 without a gap, in table order. Their display numbers are 5 to 15,
// since four orb rows come before them, so a display number can't be worked out from the
// identifier alone.
inline constexpr std::string_view SmallAxe = "Small Axe";
inline constexpr std::string_view Hatchet = "Hatchet";
inline constexpr std::string_view DoubleAxe = "Double Axe";
inline constexpr std::string_view Tomahawk = "Tomahawk";
inline constexpr std::string_view FairyAxe = "Fairy Axe";
inline constexpr std::string_view BattleAxe = "Battle Axe";
inline constexpr std::string_view NikkeaAxe = "Nikkea Axe";
inline constexpr std::string_view LarkanAxe = "Larkan Axe";
inline constexpr std::string_view CrescentAxe = "Crescent Axe";
inline constexpr std::string_view LegendaryAxe = "Legendary Axe";
// The last identifier of the axes, 210. The chaos weapons of the other kinds end their runs in the
// same way, at 410, 610, 810, 1010 and 1210. The tooltips of ChaosAxeHandle and ChaosAxeHead name
// this item by its full text, in literals of their own, so renaming it here leaves those two
// tooltips as they are.
inline constexpr std::string_view ChaosDemonAxe = "Chaos Demon Axe";
// The swords use 400 to 410. The gap of 200 numbers between the weapon kinds leaves room to add a
// sword from 411 on without running into the spears at 600.
inline constexpr std::string_view ShortSword = "Short Sword";
inline constexpr std::string_view SteelSword = "Steel Sword";
inline constexpr std::string_view ElvenSword = "Elven Sword";
inline constexpr std::string_view Broadsword = "Broadsword";
// Stands before Gladius although its identifier is 405 and that of Gladius is 404. Their display
// numbers are therefore 20 and 21, and sorting the table by identifier would swap them.
inline constexpr std::string_view LegendarySword = "Legendary Sword";
inline constexpr std::string_view Gladius = "Gladius";
inline constexpr std::string_view Falchion = "Falchion";
inline constexpr std::string_view DoubleBlade = "Double Blade";
inline constexpr std::string_view GiantSword = "Giant Sword";
inline constexpr std::string_view LightningSword = "Lightning Sword";
inline constexpr std::string_view ChaosDragonSword = "Chaos Dragon Sword";
// The spears use 600 to 610, and poleaxes, lances and the trident count among them. This plain
// name is also the ending of longer ones such as "Serpent Spear", so a comparison has to cover the
// whole text and not a part of it.
inline constexpr std::string_view Spear = "Spear";
inline constexpr std::string_view DoublePoleaxe = "Double Poleaxe";
inline constexpr std::string_view DragonLance = "Dragon Lance";
inline constexpr std::string_view Halberd = "Halberd";
// Another pair out of numeric order: this row has 605 and display number 31, and Bardiche after it
// has 604 and display number 32.
inline constexpr std::string_view GreatTrident = "Great Trident";
inline constexpr std::string_view Bardiche = "Bardiche";
inline constexpr std::string_view SerpentSpear = "Serpent Spear";
inline constexpr std::string_view LapisSpear = "Lapis Spear";
inline constexpr std::string_view PlumaSpear = "Pluma Spear";
inline constexpr std::string_view LegendarySpear = "Legendary Spear";
inline constexpr std::string_view ChaosDragonSpear = "Chaos Dragon Spear";
// Bows, crossbows and the Arquebus share one range, 800 to 810, so the number alone doesn't tell a
// bow from a crossbow.
inline constexpr std::string_view ShortBow = "Short Bow";
inline constexpr std::string_view Bow = "Bow";
inline constexpr std::string_view ElvenBow = "Elven Bow";
// The two bows here have 805 and 806, while the two crossbows after them have 803 and 804. The
// table keeps the bows together, and the stored identifiers stay as they are. The display numbers
// simply count on, from 41 for this one to 44 for GoldenCrossbow.
inline constexpr std::string_view BattleBow = "Battle Bow";
inline constexpr std::string_view TigerBow = "Tiger Bow";
inline constexpr std::string_view Crossbow = "Crossbow";
inline constexpr std::string_view GoldenCrossbow = "Golden Crossbow";
inline constexpr std::string_view Arquebus = "Arquebus";
inline constexpr std::string_view LightCrossbow = "Light Crossbow";
// The text reads "Legend", not "Legendary" as on the axe, sword, spear and staff, so a search for
// the longer word misses it.
inline constexpr std::string_view LegendCrossbow = "Legend Crossbow";
inline constexpr std::string_view ChaosElvenBow = "Chaos Elven Bow";
// The staffs use 1000 to 1010 with table order and numeric order the same: display numbers 49 to
// 59, each 951 below its identifier.
inline constexpr std::string_view WoodenStaff = "Wooden Staff";
inline constexpr std::string_view AngelStaff = "Angel Staff";
inline constexpr std::string_view SerpentStaff = "Serpent Staff";
inline constexpr std::string_view LightningStaff = "Lightning Staff";
inline constexpr std::string_view GorgonStaff = "Gorgon Staff";
// Sits in the middle of its kind at 1005, while LegendaryAxe and LegendarySpear come next to last
// at 209 and 609. The place within a range therefore says nothing about the word in the name.
inline constexpr std::string_view LegendaryStaff = "Legendary Staff";
inline constexpr std::string_view ResurrectionStaff = "Resurrection Staff";
inline constexpr std::string_view CrystalStaff = "Crystal Staff";
inline constexpr std::string_view UnicornStaff = "Unicorn Staff";
inline constexpr std::string_view DragonStaff = "Dragon Staff";
inline constexpr std::string_view ChaosStaff = "Chaos Staff";
// Maces and hammers share the range 1200 to 1210. The maces have no legendary item, so code that
// goes through the weapon kinds can't count on finding one in each.
inline constexpr std::string_view Mace = "Mace";
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view BattleHammer = "Battle Hammer";
inline constexpr std::string_view MorningStar = "Morning Star";
// From here four rows come in swapped pairs: Maul 1205 before GreatHammer 1204, then GreatMaul
// 1207 before ElementalMace 1206. Their display numbers are 64 to 67 in the order written.
inline constexpr std::string_view Maul = "Maul";
inline constexpr std::string_view GreatHammer = "Great Hammer";
inline constexpr std::string_view GreatMaul = "Great Maul";
inline constexpr std::string_view ElementalMace = "Elemental Mace";
inline constexpr std::string_view SlayerMace = "Slayer Mace";
inline constexpr std::string_view CrystalMace = "Crystal Mace";
// This text is also the beginning of "Chaos Mace Handle" and "Chaos Mace Head", so a test for a
// prefix would take the two ingredients for the weapon.
inline constexpr std::string_view ChaosMace = "Chaos Mace";
// Armour comes in sets of five, in the order armor, pants, helmet, gloves, boots, and the
// identifiers follow it: 1400 + 5 x set + piece, both counted from 0. Bronze is set 0, so its
// boots are 1404. The armour rows are the display numbers 71 to 145.
inline constexpr std::string_view BronzeArmor = "Bronze Armor";
inline constexpr std::string_view BronzePants = "Bronze Pants";
inline constexpr std::string_view BronzeHelmet = "Bronze Helmet";
inline constexpr std::string_view BronzeGloves = "Bronze Gloves";
inline constexpr std::string_view BronzeBoots = "Bronze Boots";
inline constexpr std::string_view ScaleArmor = "Scale Armor";
inline constexpr std::string_view ScalePants = "Scale Pants";
inline constexpr std::string_view ScaleHelmet = "Scale Helmet";
inline constexpr std::string_view ScaleGloves = "Scale Gloves";
inline constexpr std::string_view ScaleBoots = "Scale Boots";
// The constants of this set say Brass and the text says Iron. Players see the text, and a
// comparison by name uses it too, so "Brass Armor" matches nothing here. As set 2 its identifiers
// are 1410 to 1414.
inline constexpr std::string_view BrassArmor = "Iron Armor";
inline constexpr std::string_view BrassPants = "Iron Pants";
inline constexpr std::string_view BrassHelmet = "Iron Helmet";
inline constexpr std::string_view BrassGloves = "Iron Gloves";
inline constexpr std::string_view BrassBoots = "Iron Boots";
// Steel is also the first word of SteelSword, and Dragon, Bronze, Plate and Bone return on shields
// or weapons, so the first word of a name doesn't identify an armour set.
inline constexpr std::string_view SteelArmor = "Steel Armor";
inline constexpr std::string_view SteelPants = "Steel Pants";
inline constexpr std::string_view SteelHelmet = "Steel Helmet";
inline constexpr std::string_view SteelGloves = "Steel Gloves";
inline constexpr std::string_view SteelBoots = "Steel Boots";
inline constexpr std::string_view PlateArmor = "Plate Armor";
inline constexpr std::string_view PlatePants = "Plate Pants";
inline constexpr std::string_view PlateHelmet = "Plate Helmet";
inline constexpr std::string_view PlateGloves = "Plate Gloves";
inline constexpr std::string_view PlateBoots = "Plate Boots";
inline constexpr std::string_view DragonArmor = "Dragon Armor";
inline constexpr std::string_view DragonPants = "Dragon Pants";
inline constexpr std::string_view DragonHelmet = "Dragon Helmet";
inline constexpr std::string_view DragonGloves = "Dragon Gloves";
inline constexpr std::string_view DragonBoots = "Dragon Boots";
inline constexpr std::string_view LeatherArmor = "Leather Armor";
inline constexpr std::string_view LeatherPants = "Leather Pants";
inline constexpr std::string_view LeatherHelmet = "Leather Helmet";
inline constexpr std::string_view LeatherGloves = "Leather Gloves";
inline constexpr std::string_view LeatherBoots = "Leather Boots";
inline constexpr std::string_view SilkArmor = "Silk Armor";
inline constexpr std::string_view SilkPants = "Silk Pants";
inline constexpr std::string_view SilkHelmet = "Silk Helmet";
// An example of the numbering: Silk is set 7 and gloves are piece 3, so the identifier is 1400 +
// 35 + 3 = 1438. A piece put in between would need a number from outside this pattern, since
// stored numbers don't move.
inline constexpr std::string_view SilkGloves = "Silk Gloves";
inline constexpr std::string_view SilkBoots = "Silk Boots";
inline constexpr std::string_view WindArmor = "Wind Armor";
inline constexpr std::string_view WindPants = "Wind Pants";
inline constexpr std::string_view WindHelmet = "Wind Helmet";
inline constexpr std::string_view WindGloves = "Wind Gloves";
inline constexpr std::string_view WindBoots = "Wind Boots";
inline constexpr std::string_view SpiritArmor = "Spirit Armor";
inline constexpr std::string_view SpiritPants = "Spirit Pants";
inline constexpr std::string_view SpiritHelmet = "Spirit Helmet";
inline constexpr std::string_view SpiritGloves = "Spirit Gloves";
inline constexpr std::string_view SpiritBoots = "Spirit Boots";
inline constexpr std::string_view GuardianArmor = "Guardian Armor";
inline constexpr std::string_view GuardianPants = "Guardian Pants";
inline constexpr std::string_view GuardianHelmet = "Guardian Helmet";
inline constexpr std::string_view GuardianGloves = "Guardian Gloves";
inline constexpr std::string_view GuardianBoots = "Guardian Boots";
inline constexpr std::string_view PadArmor = "Pad Armor";
inline constexpr std::string_view PadPants = "Pad Pants";
inline constexpr std::string_view PadHelmet = "Pad Helmet";
inline constexpr std::string_view PadGloves = "Pad Gloves";
inline constexpr std::string_view PadBoots = "Pad Boots";
inline constexpr std::string_view BoneArmor = "Bone Armor";
inline constexpr std::string_view BonePants = "Bone Pants";
inline constexpr std::string_view BoneHelmet = "Bone Helmet";
inline constexpr std::string_view BoneGloves = "Bone Gloves";
inline constexpr std::string_view BoneBoots = "Bone Boots";
inline constexpr std::string_view SphinxArmor = "Sphinx Armor";
inline constexpr std::string_view SphinxPants = "Sphinx Pants";
inline constexpr std::string_view SphinxHelmet = "Sphinx Helmet";
inline constexpr std::string_view SphinxGloves = "Sphinx Gloves";
inline constexpr std::string_view SphinxBoots = "Sphinx Boots";
// The last set, number 14, with 1470 to 1474. A further set would continue at 1475, and its rows
// would go to the end of All, away from these, to leave the existing display numbers alone.
inline constexpr std::string_view LegendaryArmor = "Legendary Armor";
inline constexpr std::string_view LegendaryPants = "Legendary Pants";
inline constexpr std::string_view LegendaryHelmet = "Legendary Helmet";
inline constexpr std::string_view LegendaryGloves = "Legendary Gloves";
inline constexpr std::string_view LegendaryBoots = "Legendary Boots";
// Shields have their own range, 1800 to 1816, although their definitions are ArmorItem objects
// with None as the subtype. Code that looks for armour by identifier has to include both ranges.
inline constexpr std::string_view SmallRoundShield = "Small Round Shield";
inline constexpr std::string_view RoundShield = "Round Shield";
inline constexpr std::string_view Aegis = "Aegis";
inline constexpr std::string_view BronzeShield = "Bronze Shield";
inline constexpr std::string_view TowerShield = "Tower Shield";
inline constexpr std::string_view PlateShield = "Plate Shield";
inline constexpr std::string_view PaviseShield = "Pavise Shield";
inline constexpr std::string_view KiteShield = "Kite Shield";
inline constexpr std::string_view DragonShield = "Dragon Shield";
inline constexpr std::string_view KnightShield = "Knight Shield";
// Spelled "Laspis" in the constant and in the text, unlike LapisSpear, so a search for one
// spelling doesn't find the other.
inline constexpr std::string_view LaspisShield = "Laspis Shield";
inline constexpr std::string_view HeatredShield = "Heatred Shield";
inline constexpr std::string_view LegendaryShield = "Legendary Shield";
inline constexpr std::string_view BoneShield = "Bone Shield";
inline constexpr std::string_view FatefulShield = "Fateful Shield";
inline constexpr std::string_view MagicalShield = "Magical Shield";
inline constexpr std::string_view MiracleShield = "Miracle Shield";
// The wings have 2200 to 2202 but stand before the pets, which begin at 2000. Their display
// numbers are 163 to 165 and those of the pets 166 to 169.
inline constexpr std::string_view AngelWings = "Angel Wings";
inline constexpr std::string_view DevilWings = "Devil Wings";
inline constexpr std::string_view FairyWings = "Fairy Wings";
// The percentages in the pet tooltips are plain text. By this one, a hit of 100 has 20 absorbed
// and 1000 Max HP becomes 1100. Nothing connects the wording with the effect, so both have to be
// changed together.
inline constexpr std::string_view Safeguard = "Safeguard";
inline constexpr std::string_view Strengthening = "Strengthening";
inline constexpr std::string_view Winging = "Winging";
// The one pet whose tooltip speaks of no limited time.
inline constexpr std::string_view Collector = "Collector";
// Jewellery belongs to the low range, with 11 for the ring and 12 for the necklace. There is one
// row for the item whatever its rarity: the separate objects for each rarity are in the catalogue.
inline constexpr std::string_view Ring = "Ring";
inline constexpr std::string_view Necklace = "Necklace";
// Has identifier 1 but display number 172, the clearest case of the two numbers differing. Its
// tooltip gives 10% with a minimum of 50: at 400 hp a tenth is 40, so the minimum applies, and
// above 500 hp the percentage is larger.
inline constexpr std::string_view Potion = "Potion";
// The text has a hyphen that the constant can't have, as do MaxPotion, HiEther and MaxEther. The
// 25% exceeds the minimum of 500 above 2000 hp.
inline constexpr std::string_view HiPotion = "Hi-Potion";
// Here the turning point is 2500 hp, where 40% equals the minimum of 1000.
inline constexpr std::string_view MaxPotion = "Max-Potion";
// The ethers repeat the numbers of the potions for mana, step by step. The limit of x255 in these
// six tooltips is the largest value that the one-byte MaxStack of a usable item can hold.
inline constexpr std::string_view Ether = "Ether";
inline constexpr std::string_view HiEther = "Hi-Ether";
inline constexpr std::string_view MaxEther = "Max-Ether";
// Number 10, between the orbs, which end at 9, and the jewellery, which begins at 11.
inline constexpr std::string_view TownPortalScroll = "Town Portal Scroll";
// By the tooltips this is crafted from DevilKey and DevilEye, and ChaosCastleInvitation from
// ChaosKey and ChaosFang. The invitations take 13 and 14, and the four ingredients 15 to 18 in the
// same order.
inline constexpr std::string_view DevilArenaInvitation = "Devil Arena Invitation";
inline constexpr std::string_view ChaosCastleInvitation = "Chaos Castle Invitation";
inline constexpr std::string_view DevilKey = "Devil Key";
inline constexpr std::string_view DevilEye = "Devil Eye";
inline constexpr std::string_view ChaosKey = "Chaos Key";
inline constexpr std::string_view ChaosFang = "Chaos Fang";
// Has 31, yet stands between 18 and 19 in the table. The numbers 1 to 32 are in use without a gap,
// so the next item of the low range takes 33, and the range ends where the axes begin at 200.
inline constexpr std::string_view Feather = "Feather";
// From here come two ingredients for each chaos weapon, numbered 19 to 30: axe, bow, mace, spear,
// staff, sword. That is not the order of the weapons themselves, where the sword follows the axe,
// so the two lists can't be matched by position.
inline constexpr std::string_view ChaosAxeHandle = "Chaos Axe Handle";
inline constexpr std::string_view ChaosAxeHead = "Chaos Axe Head";
// Ingredient names leave out the middle word of some weapons: grip and string are for the Chaos
// Elven Bow, and "Chaos Bow" alone is no item. The link to the finished weapon is in the tooltip
// and can't be made from the name.
inline constexpr std::string_view ChaosBowGrip = "Chaos Bow Grip";
inline constexpr std::string_view ChaosBowString = "Chaos Bow String";
inline constexpr std::string_view ChaosMaceHandle = "Chaos Mace Handle";
inline constexpr std::string_view ChaosMaceHead = "Chaos Mace Head";
inline constexpr std::string_view ChaosSpearHandle = "Chaos Spear Handle";
inline constexpr std::string_view ChaosSpearSpearhead = "Chaos Spear Spearhead";
// The head comes first here, with 27, and the stick second, while for the axe and the mace the
// handle is first. The order within a pair has no fixed meaning.
inline constexpr std::string_view ChaosStaffHead = "Chaos Staff Head";
inline constexpr std::string_view ChaosStaffStick = "Chaos Staff Stick";
inline constexpr std::string_view ChaosSwordBlade = "Chaos Sword Blade";
// The last row, with display number 197 and identifier 30. The next item added gets display number
// 198 whatever its kind.
inline constexpr std::string_view ChaosSwordHilt = "Chaos Sword Hilt";

// One row an item. Its place in this table, counted from 1, is its display number, so a new item goes at the end.
// Identifiers fall in ranges by kind: from 1 consumables, orbs, jewellery, event items and crafting ingredients, 200
// axes, 400 swords, 600 spears, 800 bows, 1000 staffs, 1200 maces, 1400 armour, 1800 shields, 2000 pets, 2200 wings.
// clang-format off
inline constexpr ItemRow All[] = {
  // name                 id     tooltip
    {OrbOfChance,           7,    "Inrease enchanting success. Rare drop from monsters."},
    {OrbOfBlessing,         8,
        "This orb is used on items to upgrade them from +0 to +9. Has a 50% chance of success, if not, the item "
        "level drops 1 down. Rare drop from monsters."},
    {OrbOfDivine,           9,    "This orb is used on items to upgrade them from +0 to +6. Rare drop from monsters."},
    {OrbOfDivineQuestItem,  32,   {}},
    {SmallAxe,              200,  {}},
    {Hatchet,               201,  {}},
    {DoubleAxe,             202,  {}},
    {Tomahawk,              203,  {}},
    {FairyAxe,              204,  {}},
    {BattleAxe,             205,  {}},
    {NikkeaAxe,             206,  {}},
    {LarkanAxe,             207,  {}},
    {CrescentAxe,           208,  {}},
    {LegendaryAxe,          209,  {}},
    {ChaosDemonAxe,         210,  {}},
    {ShortSword,            400,  {}},
    {SteelSword,            401,  {}},
    {ElvenSword,            402,  {}},
    {Broadsword,            403,  {}},
    {LegendarySword,        405,  {}},
    {Gladius,               404,  {}},
    {Falchion,              406,  {}},
    {DoubleBlade,           407,  {}},
    {GiantSword,            408,  {}},
    {LightningSword,        409,  {}},
    {ChaosDragonSword,      410,  {}},
    {Spear,                 600,  {}},
    {DoublePoleaxe,         601,  {}},
    {DragonLance,           602,  {}},
    {Halberd,               603,  {}},
    {GreatTrident,          605,  {}},
    {Bardiche,              604,  {}},
    {SerpentSpear,          606,  {}},
    {LapisSpear,            607,  {}},
    {PlumaSpear,            608,  {}},
    {LegendarySpear,        609,  {}},
    {ChaosDragonSpear,      610,  {}},
    {ShortBow,              800,  {}},
    {Bow,                   801,  {}},
    {ElvenBow,              802,  {}},
    {BattleBow,             805,  {}},
    {TigerBow,              806,  {}},
    {Crossbow,              803,  {}},
    {GoldenCrossbow,        804,  {}},
    {Arquebus,              807,  {}},
    {LightCrossbow,         808,  {}},
    {LegendCrossbow,        809,  {}},
    {ChaosElvenBow,         810,  {}},
    {WoodenStaff,           1000, {}},
    {AngelStaff,            1001, {}},
    {SerpentStaff,          1002, {}},
    {LightningStaff,        1003, {}},
    {GorgonStaff,           1004, {}},
    {LegendaryStaff,        1005, {}},
    {ResurrectionStaff,     1006, {}},
    {CrystalStaff,          1007, {}},
    {UnicornStaff,          1008, {}},
    {DragonStaff,           1009, {}},
    {ChaosStaff,            1010, {}},
    {Mace,                  1200, {}},
    {Hammer,                1201, {}},
    {BattleHammer,          1202, {}},
    {MorningStar,           1203, {}},
    {Maul,                  1205, {}},
    {GreatHammer,           1204, {}},
    {GreatMaul,             1207, {}},
    {ElementalMace,         1206, {}},
    {SlayerMace,            1208, {}},
    {CrystalMace,           1209, {}},
    {ChaosMace,             1210, {}},
    {BronzeArmor,           1400, {}},
    {BronzePants,           1401, {}},
    {BronzeHelmet,          1402, {}},
    {BronzeGloves,          1403, {}},
    {BronzeBoots,           1404, {}},
    {ScaleArmor,            1405, {}},
    {ScalePants,            1406, {}},
    {ScaleHelmet,           1407, {}},
    {ScaleGloves,           1408, {}},
    {ScaleBoots,            1409, {}},
    {BrassArmor,            1410, {}},
    {BrassPants,            1411, {}},
    {BrassHelmet,           1412, {}},
    {BrassGloves,           1413, {}},
    {BrassBoots,            1414, {}},
    {SteelArmor,            1415, {}},
    {SteelPants,            1416, {}},
    {SteelHelmet,           1417, {}},
    {SteelGloves,           1418, {}},
    {SteelBoots,            1419, {}},
    {PlateArmor,            1420, {}},
    {PlatePants,            1421, {}},
    {PlateHelmet,           1422, {}},
    {PlateGloves,           1423, {}},
    {PlateBoots,            1424, {}},
    {DragonArmor,           1425, {}},
    {DragonPants,           1426, {}},
    {DragonHelmet,          1427, {}},
    {DragonGloves,          1428, {}},
    {DragonBoots,           1429, {}},
    {LeatherArmor,          1430, {}},
    {LeatherPants,          1431, {}},
    {LeatherHelmet,         1432, {}},
    {LeatherGloves,         1433, {}},
    {LeatherBoots,          1434, {}},
    {SilkArmor,             1435, {}},
    {SilkPants,             1436, {}},
    {SilkHelmet,            1437, {}},
    {SilkGloves,            1438, {}},
    {SilkBoots,             1439, {}},
    {WindArmor,             1440, {}},
    {WindPants,             1441, {}},
    {WindHelmet,            1442, {}},
    {WindGloves,            1443, {}},
    {WindBoots,             1444, {}},
    {SpiritArmor,           1445, {}},
    {SpiritPants,           1446, {}},
    {SpiritHelmet,          1447, {}},
    {SpiritGloves,          1448, {}},
    {SpiritBoots,           1449, {}},
    {GuardianArmor,         1450, {}},
    {GuardianPants,         1451, {}},
    {GuardianHelmet,        1452, {}},
    {GuardianGloves,        1453, {}},
    {GuardianBoots,         1454, {}},
    {PadArmor,              1455, {}},
    {PadPants,              1456, {}},
    {PadHelmet,             1457, {}},
    {PadGloves,             1458, {}},
    {PadBoots,              1459, {}},
    {BoneArmor,             1460, {}},
    {BonePants,             1461, {}},
    {BoneHelmet,            1462, {}},
    {BoneGloves,            1463, {}},
    {BoneBoots,             1464, {}},
    {SphinxArmor,           1465, {}},
    {SphinxPants,           1466, {}},
    {SphinxHelmet,          1467, {}},
    {SphinxGloves,          1468, {}},
    {SphinxBoots,           1469, {}},
    {LegendaryArmor,        1470, {}},
    {LegendaryPants,        1471, {}},
    {LegendaryHelmet,       1472, {}},
    {LegendaryGloves,       1473, {}},
    {LegendaryBoots,        1474, {}},
    {SmallRoundShield,      1800, {}},
    {RoundShield,           1801, {}},
    {Aegis,                 1802, {}},
    {BronzeShield,          1803, {}},
    {TowerShield,           1804, {}},
    {PlateShield,           1805, {}},
    {PaviseShield,          1806, {}},
    {KiteShield,            1807, {}},
    {DragonShield,          1808, {}},
    {KnightShield,          1809, {}},
    {LaspisShield,          1810, {}},
    {HeatredShield,         1811, {}},
    {LegendaryShield,       1812, {}},
    {BoneShield,            1813, {}},
    {FatefulShield,         1814, {}},
    {MagicalShield,         1815, {}},
    {MiracleShield,         1816, {}},
    {AngelWings,            2200, {}},
    {DevilWings,            2201, {}},
    {FairyWings,            2202, {}},
    {Safeguard,             2000, "Absorb 20% of damage and increased Max HP by 10% for limited time"},
    {Strengthening,         2001, "Increases Attack Power and Magic by 30% for limited time"},
    {Winging,               2002, "Increases Attack Speed by 30% for limited time"},
    {Collector,             2003, "Automatically collects Coins"},
    {Ring,                  11,   {}},
    {Necklace,              12,   {}},
    {Potion,                1,    "Recovers 10% hp (minimum 50). Can be stacked up to x255"},
    {HiPotion,              2,    "Recovers 25% hp (minimum 500). Can be stacked up to x255"},
    {MaxPotion,             3,    "Recovers 40% hp (minimum 1000). Can be stacked up to x255"},
    {Ether,                 4,    "Recovers 10% mana (minimum 50). Can be stacked up to x255"},
    {HiEther,               5,    "Recovers 25% mana (minimum 500). Can be stacked up to x255"},
    {MaxEther,              6,    "Recovers 40% mana (minimum 1000). Can be stacked up to x255"},
    {TownPortalScroll,      10,   {}},
    {DevilArenaInvitation,  13,   "An invitation to Devil Arena"},
    {ChaosCastleInvitation, 14,   "An invitation to Chaos Castle Dungeon"},
    {DevilKey,              15,   "Used to craft Devil Arena Invitation. Can be dropped from monster."},
    {DevilEye,              16,   "Used to craft Devil Arena Invitation. Can be dropped from monster."},
    {ChaosKey,              17,   "Used to craft Chaos Castle Invitation. Can be dropped from monster."},
    {ChaosFang,             18,   "Used to craft Chaos Castle Invitation. Can be dropped from monster."},
    {Feather,               31,   "A feather sparkling with magical power. Very Rare drop from flyiing monsters."},
    {ChaosAxeHandle,        19,   "Used to craft Chaos Demon Axe. Can be found in Chaos Castle."},
    {ChaosAxeHead,          20,   "Used to craft Chaos Demon Axe. Can be found in Chaos Castle."},
    {ChaosBowGrip,          21,   "Used to craft Chaos Elven Bow. Can be found in Chaos Castle."},
    {ChaosBowString,        22,   "Used to craft Chaos Elven Bow. Can be found in Chaos Castle."},
    {ChaosMaceHandle,       23,   "Used to craft Chaos Mace. Can be found in Chaos Castle."},
    {ChaosMaceHead,         24,   "Used to craft Chaos Mace. Can be found in Chaos Castle."},
    {ChaosSpearHandle,      25,   "Used to craft Chaos Dragon Spear. Can be found in Chaos Castle."},
    {ChaosSpearSpearhead,   26,   "Used to craft Chaos Dragon Spear. Can be found in Chaos Castle."},
    {ChaosStaffHead,        27,   "Used to craft Chaos Staff. Can be found in Chaos Castle."},
    {ChaosStaffStick,       28,   "Used to craft Chaos Staff. Can be found in Chaos Castle."},
    {ChaosSwordBlade,       29,   "Used to craft Chaos Dragon Sword. Can be found in Chaos Castle."},
    {ChaosSwordHilt,        30,   "Used to craft Chaos Dragon Sword. Can be found in Chaos Castle."},
};
// clang-format on

}  // namespace Name

// The element type and the length are deduced from the list, so another quest item only needs its
// constant added. The list can't be left empty in this form, because nothing would remain to
// deduce from. The ordinary OrbOfDivine is not in it.
inline constexpr std::array QuestItems = {Name::OrbOfDivineQuestItem};

// The starting weapons are second names for existing items, not items of their own, so they have
// no rows. Each one is the first of its kind and has the lowest number of its range: 200, 400,
// 600, 800, 1000 and 1200. Choosing another means naming a different constant here, and its row
// stays unchanged.
inline constexpr std::string_view StartingAxeWeaponName = Name::SmallAxe;
inline constexpr std::string_view StartingSwordWeaponName = Name::ShortSword;
inline constexpr std::string_view StartingSpearWeaponName = Name::Spear;
inline constexpr std::string_view StartingBowWeaponName = Name::ShortBow;
inline constexpr std::string_view StartingStaffWeaponName = Name::WoodenStaff;
inline constexpr std::string_view StartingMaceWeaponName = Name::Mace;

}  // namespace morvane::ItemConstants
