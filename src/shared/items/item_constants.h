// The names of all items and the texts of their tooltips.
#pragma once

#include <array>
#include <string_view>

namespace morvane::ItemConstants {

namespace Name {

inline constexpr std::string_view OrbOfChance = "Orb of Chance";
inline constexpr std::string_view OrbOfBlessing = "Orb of Blessing";
inline constexpr std::string_view OrbOfDivine = "Orb of Divine";
inline constexpr std::string_view OrbOfDivineQuestItem = "Orb of Divine (Quest item)";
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
inline constexpr std::string_view ChaosDemonAxe = "Chaos Demon Axe";
inline constexpr std::string_view ShortSword = "Short Sword";
inline constexpr std::string_view SteelSword = "Steel Sword";
inline constexpr std::string_view ElvenSword = "Elven Sword";
inline constexpr std::string_view Broadsword = "Broadsword";
inline constexpr std::string_view LegendarySword = "Legendary Sword";
inline constexpr std::string_view Gladius = "Gladius";
inline constexpr std::string_view Falchion = "Falchion";
inline constexpr std::string_view DoubleBlade = "Double Blade";
inline constexpr std::string_view GiantSword = "Giant Sword";
inline constexpr std::string_view LightningSword = "Lightning Sword";
inline constexpr std::string_view ChaosDragonSword = "Chaos Dragon Sword";
inline constexpr std::string_view Spear = "Spear";
inline constexpr std::string_view DoublePoleaxe = "Double Poleaxe";
inline constexpr std::string_view DragonLance = "Dragon Lance";
inline constexpr std::string_view Halberd = "Halberd";
inline constexpr std::string_view GreatTrident = "Great Trident";
inline constexpr std::string_view Bardiche = "Bardiche";
inline constexpr std::string_view SerpentSpear = "Serpent Spear";
inline constexpr std::string_view LapisSpear = "Lapis Spear";
inline constexpr std::string_view PlumaSpear = "Pluma Spear";
inline constexpr std::string_view LegendarySpear = "Legendary Spear";
inline constexpr std::string_view ChaosDragonSpear = "Chaos Dragon Spear";
inline constexpr std::string_view ShortBow = "Short Bow";
inline constexpr std::string_view Bow = "Bow";
inline constexpr std::string_view ElvenBow = "Elven Bow";
inline constexpr std::string_view BattleBow = "Battle Bow";
inline constexpr std::string_view TigerBow = "Tiger Bow";
inline constexpr std::string_view Crossbow = "Crossbow";
inline constexpr std::string_view GoldenCrossbow = "Golden Crossbow";
inline constexpr std::string_view Arquebus = "Arquebus";
inline constexpr std::string_view LightCrossbow = "Light Crossbow";
inline constexpr std::string_view LegendCrossbow = "Legend Crossbow";
inline constexpr std::string_view ChaosElvenBow = "Chaos Elven Bow";
inline constexpr std::string_view WoodenStaff = "Wooden Staff";
inline constexpr std::string_view AngelStaff = "Angel Staff";
inline constexpr std::string_view SerpentStaff = "Serpent Staff";
inline constexpr std::string_view LightningStaff = "Lightning Staff";
inline constexpr std::string_view GorgonStaff = "Gorgon Staff";
inline constexpr std::string_view LegendaryStaff = "Legendary Staff";
inline constexpr std::string_view ResurrectionStaff = "Resurrection Staff";
inline constexpr std::string_view CrystalStaff = "Crystal Staff";
inline constexpr std::string_view UnicornStaff = "Unicorn Staff";
inline constexpr std::string_view DragonStaff = "Dragon Staff";
inline constexpr std::string_view ChaosStaff = "Chaos Staff";
inline constexpr std::string_view Mace = "Mace";
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view BattleHammer = "Battle Hammer";
inline constexpr std::string_view MorningStar = "Morning Star";
inline constexpr std::string_view Maul = "Maul";
inline constexpr std::string_view GreatHammer = "Great Hammer";
inline constexpr std::string_view GreatMaul = "Great Maul";
inline constexpr std::string_view ElementalMace = "Elemental Mace";
inline constexpr std::string_view SlayerMace = "Slayer Mace";
inline constexpr std::string_view CrystalMace = "Crystal Mace";
inline constexpr std::string_view ChaosMace = "Chaos Mace";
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
inline constexpr std::string_view BrassArmor = "Iron Armor";
inline constexpr std::string_view BrassPants = "Iron Pants";
inline constexpr std::string_view BrassHelmet = "Iron Helmet";
inline constexpr std::string_view BrassGloves = "Iron Gloves";
inline constexpr std::string_view BrassBoots = "Iron Boots";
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
inline constexpr std::string_view LegendaryArmor = "Legendary Armor";
inline constexpr std::string_view LegendaryPants = "Legendary Pants";
inline constexpr std::string_view LegendaryHelmet = "Legendary Helmet";
inline constexpr std::string_view LegendaryGloves = "Legendary Gloves";
inline constexpr std::string_view LegendaryBoots = "Legendary Boots";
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
inline constexpr std::string_view LaspisShield = "Laspis Shield";
inline constexpr std::string_view HeatredShield = "Heatred Shield";
inline constexpr std::string_view LegendaryShield = "Legendary Shield";
inline constexpr std::string_view BoneShield = "Bone Shield";
inline constexpr std::string_view FatefulShield = "Fateful Shield";
inline constexpr std::string_view MagicalShield = "Magical Shield";
inline constexpr std::string_view MiracleShield = "Miracle Shield";
inline constexpr std::string_view AngelWings = "Angel Wings";
inline constexpr std::string_view DevilWings = "Devil Wings";
inline constexpr std::string_view FairyWings = "Fairy Wings";
inline constexpr std::string_view Safeguard = "Safeguard";
inline constexpr std::string_view Strengthening = "Strengthening";
inline constexpr std::string_view Winging = "Winging";
inline constexpr std::string_view Collector = "Collector";
inline constexpr std::string_view Ring = "Ring";
inline constexpr std::string_view Necklace = "Necklace";
inline constexpr std::string_view Potion = "Potion";
inline constexpr std::string_view HiPotion = "Hi-Potion";
inline constexpr std::string_view MaxPotion = "Max-Potion";
inline constexpr std::string_view Ether = "Ether";
inline constexpr std::string_view HiEther = "Hi-Ether";
inline constexpr std::string_view MaxEther = "Max-Ether";
inline constexpr std::string_view TownPortalScroll = "Town Portal Scroll";
inline constexpr std::string_view DevilArenaInvitation = "Devil Arena Invitation";
inline constexpr std::string_view ChaosCastleInvitation = "Chaos Castle Invitation";
inline constexpr std::string_view DevilKey = "Devil Key";
inline constexpr std::string_view DevilEye = "Devil Eye";
inline constexpr std::string_view ChaosKey = "Chaos Key";
inline constexpr std::string_view ChaosFang = "Chaos Fang";
inline constexpr std::string_view Feather = "Feather";
inline constexpr std::string_view ChaosAxeHandle = "Chaos Axe Handle";
inline constexpr std::string_view ChaosAxeHead = "Chaos Axe Head";
inline constexpr std::string_view ChaosBowGrip = "Chaos Bow Grip";
inline constexpr std::string_view ChaosBowString = "Chaos Bow String";
inline constexpr std::string_view ChaosMaceHandle = "Chaos Mace Handle";
inline constexpr std::string_view ChaosMaceHead = "Chaos Mace Head";
inline constexpr std::string_view ChaosSpearHandle = "Chaos Spear Handle";
inline constexpr std::string_view ChaosSpearSpearhead = "Chaos Spear Spearhead";
inline constexpr std::string_view ChaosStaffHead = "Chaos Staff Head";
inline constexpr std::string_view ChaosStaffStick = "Chaos Staff Stick";
inline constexpr std::string_view ChaosSwordBlade = "Chaos Sword Blade";
inline constexpr std::string_view ChaosSwordHilt = "Chaos Sword Hilt";

// Display numbers count from 1 in this order, which is not the order of the item identifiers.
// clang-format off
inline constexpr std::array All = {
    OrbOfChance, OrbOfBlessing, OrbOfDivine, OrbOfDivineQuestItem, SmallAxe, Hatchet, DoubleAxe, Tomahawk, FairyAxe,
    BattleAxe, NikkeaAxe, LarkanAxe, CrescentAxe, LegendaryAxe, ChaosDemonAxe, ShortSword, SteelSword, ElvenSword,
    Broadsword, LegendarySword, Gladius, Falchion, DoubleBlade, GiantSword, LightningSword, ChaosDragonSword, Spear,
    DoublePoleaxe, DragonLance, Halberd, GreatTrident, Bardiche, SerpentSpear, LapisSpear, PlumaSpear, LegendarySpear,
    ChaosDragonSpear, ShortBow, Bow, ElvenBow, BattleBow, TigerBow, Crossbow, GoldenCrossbow, Arquebus, LightCrossbow,
    LegendCrossbow, ChaosElvenBow, WoodenStaff, AngelStaff, SerpentStaff, LightningStaff, GorgonStaff, LegendaryStaff,
    ResurrectionStaff, CrystalStaff, UnicornStaff, DragonStaff, ChaosStaff, Mace, Hammer, BattleHammer, MorningStar,
    Maul, GreatHammer, GreatMaul, ElementalMace, SlayerMace, CrystalMace, ChaosMace, BronzeArmor, BronzePants,
    BronzeHelmet, BronzeGloves, BronzeBoots, ScaleArmor, ScalePants, ScaleHelmet, ScaleGloves, ScaleBoots, BrassArmor,
    BrassPants, BrassHelmet, BrassGloves, BrassBoots, SteelArmor, SteelPants, SteelHelmet, SteelGloves, SteelBoots,
    PlateArmor, PlatePants, PlateHelmet, PlateGloves, PlateBoots, DragonArmor, DragonPants, DragonHelmet, DragonGloves,
    DragonBoots, LeatherArmor, LeatherPants, LeatherHelmet, LeatherGloves, LeatherBoots, SilkArmor, SilkPants,
    SilkHelmet, SilkGloves, SilkBoots, WindArmor, WindPants, WindHelmet, WindGloves, WindBoots, SpiritArmor,
    SpiritPants, SpiritHelmet, SpiritGloves, SpiritBoots, GuardianArmor, GuardianPants, GuardianHelmet, GuardianGloves,
    GuardianBoots, PadArmor, PadPants, PadHelmet, PadGloves, PadBoots, BoneArmor, BonePants, BoneHelmet, BoneGloves,
    BoneBoots, SphinxArmor, SphinxPants, SphinxHelmet, SphinxGloves, SphinxBoots, LegendaryArmor, LegendaryPants,
    LegendaryHelmet, LegendaryGloves, LegendaryBoots, SmallRoundShield, RoundShield, Aegis, BronzeShield, TowerShield,
    PlateShield, PaviseShield, KiteShield, DragonShield, KnightShield, LaspisShield, HeatredShield, LegendaryShield,
    BoneShield, FatefulShield, MagicalShield, MiracleShield, AngelWings, DevilWings, FairyWings, Safeguard,
    Strengthening, Winging, Collector, Ring, Necklace, Potion, HiPotion, MaxPotion, Ether, HiEther, MaxEther,
    TownPortalScroll, DevilArenaInvitation, ChaosCastleInvitation, DevilKey, DevilEye, ChaosKey, ChaosFang, Feather,
    ChaosAxeHandle, ChaosAxeHead, ChaosBowGrip, ChaosBowString, ChaosMaceHandle, ChaosMaceHead, ChaosSpearHandle,
    ChaosSpearSpearhead, ChaosStaffHead, ChaosStaffStick, ChaosSwordBlade, ChaosSwordHilt,
};
// clang-format on

}  // namespace Name

namespace Description {

inline constexpr std::string_view OrbOfChance = "Inrease enchanting success. Rare drop from monsters.";
inline constexpr std::string_view OrbOfDivine =
    "This orb is used on items to upgrade them from +0 to +6. Rare drop from monsters.";
inline constexpr std::string_view OrbOfBlessing =
    "This orb is used on items to upgrade them from +0 to +9. Has a 50% chance of success, if not, the item level "
    "drops 1 down. Rare drop from monsters.";
inline constexpr std::string_view Potion = "Recovers 10% hp (minimum 50). Can be stacked up to x255";
inline constexpr std::string_view HiPotion = "Recovers 25% hp (minimum 500). Can be stacked up to x255";
inline constexpr std::string_view MaxPotion = "Recovers 40% hp (minimum 1000). Can be stacked up to x255";
inline constexpr std::string_view Ether = "Recovers 10% mana (minimum 50). Can be stacked up to x255";
inline constexpr std::string_view HiEther = "Recovers 25% mana (minimum 500). Can be stacked up to x255";
inline constexpr std::string_view MaxEther = "Recovers 40% mana (minimum 1000). Can be stacked up to x255";
inline constexpr std::string_view TownPortalScroll = "Warp you to the nearest safe zone";
inline constexpr std::string_view Safeguard = "Absorb 20% of damage and increased Max HP by 10% for limited time";
inline constexpr std::string_view Strengthening = "Increases Attack Power and Magic by 30% for limited time";
inline constexpr std::string_view Winging = "Increases Attack Speed by 30% for limited time";
inline constexpr std::string_view Collector = "Automatically collects Coins";
inline constexpr std::string_view DevilArenaInvitation = "An invitation to Devil Arena";
inline constexpr std::string_view ChaosCastleDungeonInvitation = "An invitation to Chaos Castle Dungeon";
inline constexpr std::string_view DevilEye = "Used to craft Devil Arena Invitation. Can be dropped from monster.";
inline constexpr std::string_view DevilKey = DevilEye;
inline constexpr std::string_view ChaosFang = "Used to craft Chaos Castle Invitation. Can be dropped from monster.";
inline constexpr std::string_view ChaosKey = ChaosFang;
inline constexpr std::string_view Feather =
    "A feather sparkling with magical power. Very Rare drop from flyiing monsters.";
inline constexpr std::string_view ChaosAxeHandle = "Used to craft Chaos Demon Axe. Can be found in Chaos Castle.";
inline constexpr std::string_view ChaosAxeHead = ChaosAxeHandle;
inline constexpr std::string_view ChaosBowGrip = "Used to craft Chaos Elven Bow. Can be found in Chaos Castle.";
inline constexpr std::string_view ChaosBowString = ChaosBowGrip;
inline constexpr std::string_view ChaosMaceHandle = "Used to craft Chaos Mace. Can be found in Chaos Castle.";
inline constexpr std::string_view ChaosMaceHead = ChaosMaceHandle;
inline constexpr std::string_view ChaosSpearHandle = "Used to craft Chaos Dragon Spear. Can be found in Chaos Castle.";
inline constexpr std::string_view ChaosSpearSpearhead = ChaosSpearHandle;
inline constexpr std::string_view ChaosStaffHead = "Used to craft Chaos Staff. Can be found in Chaos Castle.";
inline constexpr std::string_view ChaosStaffStick = ChaosStaffHead;
inline constexpr std::string_view ChaosSwordBlade = "Used to craft Chaos Dragon Sword. Can be found in Chaos Castle.";
inline constexpr std::string_view ChaosSwordHilt = ChaosSwordBlade;
inline constexpr std::string_view Cloth = "Full Cloth set gives 10% magic damage and 15% skill power";
inline constexpr std::string_view Light = "Full Light set gives 10% more attack rate and defense rate";
inline constexpr std::string_view Heavy = "Full Heavy set gives 10% more defense";

}  // namespace Description

inline constexpr std::array QuestItems = {Name::OrbOfDivineQuestItem};

inline constexpr std::string_view StartingAxeWeaponName = Name::SmallAxe;
inline constexpr std::string_view StartingSwordWeaponName = Name::ShortSword;
inline constexpr std::string_view StartingSpearWeaponName = Name::Spear;
inline constexpr std::string_view StartingBowWeaponName = Name::ShortBow;
inline constexpr std::string_view StartingStaffWeaponName = Name::WoodenStaff;
inline constexpr std::string_view StartingMaceWeaponName = Name::Mace;

}  // namespace morvane::ItemConstants
