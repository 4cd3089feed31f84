/*
 * Keeps the weapons as a constant table and turns each row into a WeaponItem when GetWeapons is
 * called. The loop hands name, rarity and drop level to Append and then fills in what only weapons
 * have; the finished list goes to ScriptedItemsData, which files the definitions by identifier.
 * Rows that share a name are the rarities of one item, and the catalogue relies on their order and
 * completeness. Damage and magic power are the values of item level 0, which ScriptedItemDto
 * raises for higher levels.
 */
#include "shared/items/item_constants.h"
#include "shared/items/item_definitions.h"

namespace morvane::ItemDefinitions {
namespace {

using namespace ItemConstants::Name;

// A Normal row also supplies the Magic and Rare variants, which is why those two have no constant
// and no rows. The catalogue copies the first entry of the item and changes its rarity, so the
// Normal row has to stand above the Unique and Legendary rows of the same name; below them, the
// copies would start from the wrong values. A Magic ShortSword thus keeps {3, 7}, and the rarity
// bonus of 3 makes it 6 to 10 at item level 0.
constexpr auto kNormal = RarityType::Normal;
// Unique rows carry their advantage in their own numbers, since the formulas add a rarity bonus
// for Magic and Rare alone. ShortSword goes from {3, 7} to {18, 23}. The drop level usually lies
// 13 above that of the Normal row, as with SmallAxe, 1 and 14, or DragonStaff, 61 and 74; Gladius
// and LegendarySword differ.
constexpr auto kUnique = RarityType::Unique;
// This is a rarity, not to be confused with names that contain the same word: LegendarySword,
// LegendaryAxe, LegendarySpear and LegendaryStaff each have a Normal, a Unique and a Legendary
// row. For weapons that drop, the Legendary row lies 12 drop levels above the Unique one: 28 after
// 16 for ShortSword, 86 after 74 for DragonStaff.
constexpr auto kLegendary = RarityType::Legendary;
// Swords ask for strength, some for agility too, and never for intelligence or mind. The number of
// hands belongs to the row and not to the name: Gladius is one-handed as Normal but two-handed as
// Unique and Legendary, and LegendarySword is the other way round. Code that needs it has to look
// at the definition of the item's own rarity.
constexpr auto kSword = WeaponType::Sword;
// Axes ask for strength, and just CrescentAxe and ChaosDemonAxe ask for agility as well. The name
// does not tell the hands: DoubleAxe takes one, BattleAxe two.
constexpr auto kAxe = WeaponType::Axe;
// Every spear takes two hands and asks for both strength and agility, in all three rarities. A new
// row with hands 1 would be the first one-handed spear.
constexpr auto kSpear = WeaponType::Spear;
// Crossbows and the Arquebus belong to this class as well, so the weapon type alone cannot tell
// them from bows. Each row is two-handed and asks for more agility than strength, at both ends of
// the ranges.
constexpr auto kBow = WeaponType::Bow;
// The one class that uses the mind column. Maul, GreatMaul and CrystalMace ask for strength alone,
// while the other maces ask for both. Being two-handed does not decide it, as MorningStar takes
// two hands and still asks for mind.
constexpr auto kMace = WeaponType::Mace;
// The one class with magic power, and the one that asks for intelligence instead of strength.
// LegendaryStaff, ResurrectionStaff, DragonStaff and ChaosStaff want some agility too. Staffs
// still have ordinary damage, so both values grow with the item level.
constexpr auto kStaff = WeaponType::Staff;

// The table fills this struct by position, so the order of the members is the order of the
// columns. Exchanging two members of the same type, such as attackSpeed and dropLevel, would still
// compile and silently exchange their numbers in every row; a change here has to go together with
// the table and its heading. Empty braces in one of the last four columns mean that the weapon
// does not ask for that attribute.
struct WeaponRow {
  // One of the constants of ItemConstants::Name, so a misspelt name does not compile. A name
  // stands in three rows, and only name and rarity together single one out. A second row with the
  // same pair would give the catalogue two entries where it expects one for each rarity, and could
  // shift the positions by which Find picks them.
  std::string_view name;
  // A weapon needs either a single row or the whole set of Normal, Unique and Legendary. With the
  // set, the two copies bring the item to five entries, and the rarity identifier then serves as
  // the position among them. If the Unique row were left out, four entries would remain, and a
  // look-up could return the wrong rarity or throw std::out_of_range.
  RarityType rarity;
  // Tells the weapon classes apart and nothing more; the item kind is the same for all rows and is
  // supplied in GetWeapons.
  WeaponType type;
  // hands is 1 or 2. dropLevel is compared with both ends of a requested range included: a search
  // for Normal equipment from 3 to 9 finds ShortSword at 3 and SteelSword at 9, but not ElvenSword
  // at 16. It has no part in damage or requirements, so moving a weapon to other monsters does not
  // change its strength.
  int hands, attackSpeed, dropLevel;
  // Both ends receive the same bonus, so the width of the range never changes. A Normal ShortSword
  // with {3, 7} gains 36 at item level 9 and deals 39 to 43; a Rare one gains 3 more and deals 42
  // to 46. Both ends must be above 0 to grow, because a base of 0 stays 0.
  ValueRange damage;
  // 0 for every weapon but staffs, and more than a low value: ScriptedItemDto returns 0 for it at
  // any level and rarity. Even a 1 here would make the weapon gain magic power with each level.
  // The Normal WoodenStaff starts at 2 and has 2 + 31 = 33 at item level 9.
  int magicPower;
  // min is what item level 0 asks for and max what level 13 asks for, with an even rise between
  // them. The Normal BattleBow has agility {140, 257}: the span of 117 over 13 levels makes 9 a
  // level, so level 5 asks for 140 + 45 = 185. A min of 0 switches the requirement off at every
  // level, even with a max above 0.
  ValueRange strength, agility, intelligence, mind;
};

// Some values break the pattern of their neighbours (the better Gladius and Legendary Sword, the unique Larkan Axe,
// Double Blade and Chaos Elven Bow). Items that players own depend on them, so they stay.
// A drop level of -100 is below every monster: those weapons are only crafted.
// clang-format off
constexpr WeaponRow kWeapons[] = {
  // name               rarity      class   hands speed drop  damage      magic strength    agility     intellect   mind
    {ShortSword,        kNormal,    kSword, 1,    20,   3,    {3, 7},     0,    {25, 95},   {},         {},         {}},
    {SteelSword,        kNormal,    kSword, 1,    40,   9,    {9, 15},    0,    {25, 95},   {30, 77},   {},         {}},
    {ElvenSword,        kNormal,    kSword, 1,    35,   16,   {16, 26},   0,    {58, 152},  {39, 86},   {},         {}},
    {Broadsword,        kNormal,    kSword, 1,    25,   22,   {22, 32},   0,    {96, 230},  {},         {},         {}},
    {Gladius,           kNormal,    kSword, 1,    20,   29,   {29, 32},   0,    {96, 230},  {},         {},         {}},
    {LegendarySword,    kNormal,    kSword, 2,    30,   35,   {52, 64},   0,    {157, 309}, {},         {},         {}},
    {Falchion,          kNormal,    kSword, 1,    25,   41,   {41, 53},   0,    {120, 214}, {84, 142},  {},         {}},
    {DoubleBlade,       kNormal,    kSword, 1,    30,   48,   {48, 60},   0,    {120, 202}, {120, 202}, {},         {}},
    {GiantSword,        kNormal,    kSword, 2,    20,   54,   {81, 97},   0,    {247, 425}, {},         {},         {}},
    {LightningSword,    kNormal,    kSword, 1,    30,   60,   {60, 77},   0,    {182, 287}, {111, 169}, {},         {}},
    {SmallAxe,          kNormal,    kAxe,   1,    20,   1,    {2, 6},     0,    {21, 80},   {},         {},         {}},
    {Hatchet,           kNormal,    kAxe,   1,    30,   7,    {7, 16},    0,    {49, 131},  {},         {},         {}},
    {DoubleAxe,         kNormal,    kAxe,   1,    20,   14,   {14, 24},   0,    {57, 163},  {},         {},         {}},
    {Tomahawk,          kNormal,    kAxe,   1,    30,   20,   {20, 31},   0,    {82, 199},  {},         {},         {}},
    {FairyAxe,          kNormal,    kAxe,   1,    40,   27,   {27, 29},   0,    {109, 221}, {},         {},         {}},
    {BattleAxe,         kNormal,    kAxe,   2,    20,   33,   {49, 61},   0,    {140, 280}, {},         {},         {}},
    {NikkeaAxe,         kNormal,    kAxe,   2,    30,   39,   {58, 70},   0,    {174, 326}, {},         {},         {}},
    {LarkanAxe,         kNormal,    kAxe,   2,    25,   46,   {69, 82},   0,    {213, 377}, {},         {},         {}},
    {CrescentAxe,       kNormal,    kAxe,   1,    30,   52,   {52, 68},   0,    {182, 299}, {84, 131},  {},         {}},
    {LegendaryAxe,      kNormal,    kAxe,   2,    35,   58,   {87, 107},  0,    {278, 427}, {},         {},         {}},
    {Spear,             kNormal,    kSpear, 2,    30,   3,    {4, 10},    0,    {10, 92},   {9, 68},    {},         {}},
    {DoublePoleaxe,     kNormal,    kSpear, 2,    30,   9,    {14, 24},   0,    {30, 112},  {25, 84},   {},         {}},
    {DragonLance,       kNormal,    kSpear, 2,    30,   16,   {24, 36},   0,    {49, 131},  {40, 99},   {},         {}},
    {Halberd,           kNormal,    kSpear, 2,    30,   22,   {33, 47},   0,    {65, 147},  {51, 110},  {},         {}},
    {GreatTrident,      kNormal,    kSpear, 2,    25,   29,   {44, 60},   0,    {85, 167},  {68, 127},  {},         {}},
    {Bardiche,          kNormal,    kSpear, 2,    30,   35,   {53, 71},   0,    {102, 196}, {70, 129},  {},         {}},
    {SerpentSpear,      kNormal,    kSpear, 2,    25,   41,   {62, 82},   0,    {92, 162},  {105, 187}, {},         {}},
    {LapisSpear,        kNormal,    kSpear, 2,    20,   48,   {72, 93},   0,    {150, 255}, {63, 98},   {},         {}},
    {PlumaSpear,        kNormal,    kSpear, 2,    25,   54,   {81, 102},  0,    {165, 271}, {101, 159}, {},         {}},
    {LegendarySpear,    kNormal,    kSpear, 2,    25,   60,   {90, 114},  0,    {162, 255}, {108, 167}, {},         {}},
    {ShortBow,          kNormal,    kBow,   2,    30,   2,    {3, 5},     0,    {21, 44},   {24, 118},  {},         {}},
    {Crossbow,          kNormal,    kBow,   2,    40,   8,    {9, 13},    0,    {27, 62},   {41, 146},  {},         {}},
    {Bow,               kNormal,    kBow,   2,    30,   15,   {16, 23},   0,    {31, 66},   {60, 165},  {},         {}},
    {GoldenCrossbow,    kNormal,    kBow,   2,    40,   21,   {23, 32},   0,    {41, 76},   {77, 182},  {},         {}},
    {ElvenBow,          kNormal,    kBow,   2,    30,   28,   {30, 40},   0,    {46, 84},   {96, 201},  {},         {}},
    {Arquebus,          kNormal,    kBow,   2,    40,   34,   {37, 47},   0,    {54, 89},   {112, 217}, {},         {}},
    {BattleBow,         kNormal,    kBow,   2,    30,   40,   {42, 52},   0,    {56, 91},   {140, 257}, {},         {}},
    {LightCrossbow,     kNormal,    kBow,   2,    40,   47,   {49, 60},   0,    {58, 93},   {161, 278}, {},         {}},
    {TigerBow,          kNormal,    kBow,   2,    40,   53,   {55, 69},   0,    {61, 96},   {179, 296}, {},         {}},
    {LegendCrossbow,    kNormal,    kBow,   2,    40,   59,   {61, 77},   0,    {73, 108},  {198, 315}, {},         {}},
    {Mace,              kNormal,    kMace,  1,    15,   2,    {2, 7},     0,    {10, 70},   {},         {},         {23, 83}},
    {Hammer,            kNormal,    kMace,  1,    15,   8,    {8, 17},    0,    {23, 83},   {},         {},         {23, 83}},
    {BattleHammer,      kNormal,    kMace,  1,    15,   15,   {15, 25},   0,    {49, 143},  {},         {},         {36, 94}},
    {MorningStar,       kNormal,    kMace,  2,    15,   21,   {31, 42},   0,    {68, 162},  {},         {},         {20, 108}},
    {Maul,              kNormal,    kMace,  2,    30,   28,   {42, 54},   0,    {140, 315}, {},         {},         {}},
    {GreatHammer,       kNormal,    kMace,  1,    15,   34,   {34, 46},   0,    {85, 172},  {},         {},         {85, 172}},
    {GreatMaul,         kNormal,    kMace,  2,    15,   40,   {60, 72},   0,    {201, 376}, {},         {},         {}},
    {ElementalMace,     kNormal,    kMace,  1,    15,   47,   {47, 60},   0,    {153, 247}, {},         {},         {153, 247}},
    {SlayerMace,        kNormal,    kMace,  1,    15,   53,   {53, 69},   0,    {173, 267}, {},         {},         {127, 185}},
    {CrystalMace,       kNormal,    kMace,  2,    30,   59,   {88, 108},  0,    {247, 399}, {},         {},         {}},
    {WoodenStaff,       kNormal,    kStaff, 1,    20,   4,    {2, 3},     2,    {},         {},         {18, 65},   {}},
    {AngelStaff,        kNormal,    kStaff, 2,    25,   10,   {11, 13},   6,    {},         {},         {45, 103},  {}},
    {SerpentStaff,      kNormal,    kStaff, 1,    20,   17,   {12, 14},   10,   {},         {},         {36, 94},   {}},
    {LightningStaff,    kNormal,    kStaff, 2,    20,   23,   {15, 19},   13,   {},         {},         {49, 139},  {}},
    {GorgonStaff,       kNormal,    kStaff, 1,    25,   30,   {20, 24},   17,   {},         {},         {65, 123},  {}},
    {LegendaryStaff,    kNormal,    kStaff, 1,    20,   36,   {19, 21},   20,   {},         {27, 38},   {60, 107},  {}},
    {ResurrectionStaff, kNormal,    kStaff, 2,    20,   42,   {23, 25},   24,   {},         {32, 44},   {70, 117},  {}},
    {CrystalStaff,      kNormal,    kStaff, 1,    25,   49,   {24, 26},   27,   {},         {},         {89, 148},  {}},
    {UnicornStaff,      kNormal,    kStaff, 2,    20,   55,   {30, 33},   31,   {},         {},         {103, 161}, {}},
    {DragonStaff,       kNormal,    kStaff, 1,    25,   61,   {30, 34},   34,   {},         {35, 46},   {127, 197}, {}},
    {ShortSword,        kUnique,    kSword, 1,    20,   16,   {18, 23},   0,    {47, 117},  {},         {},         {}},
    {SteelSword,        kUnique,    kSword, 1,    40,   22,   {24, 30},   0,    {52, 110},  {45, 92},   {},         {}},
    {ElvenSword,        kUnique,    kSword, 1,    35,   29,   {31, 41},   0,    {88, 182},  {54, 101},  {},         {}},
    {Broadsword,        kUnique,    kSword, 1,    25,   35,   {37, 47},   0,    {139, 273}, {},         {},         {}},
    {LegendarySword,    kUnique,    kSword, 1,    20,   42,   {44, 55},   0,    {182, 332}, {},         {},         {}},
    {Gladius,           kUnique,    kSword, 2,    30,   48,   {70, 82},   0,    {205, 362}, {},         {},         {}},
    {Falchion,          kUnique,    kSword, 1,    25,   54,   {56, 68},   0,    {149, 243}, {111, 176}, {},         {}},
    {DoubleBlade,       kUnique,    kSword, 1,    30,   61,   {63, 75},   0,    {146, 228}, {},         {},         {}},
    {GiantSword,        kUnique,    kSword, 2,    20,   67,   {99, 115},  0,    {299, 472}, {},         {},         {}},
    {LightningSword,    kUnique,    kSword, 1,    30,   73,   {75, 92},   0,    {215, 321}, {129, 187}, {},         {}},
    {SmallAxe,          kUnique,    kAxe,   1,    20,   14,   {16, 21},   0,    {40, 98},   {},         {},         {}},
    {Hatchet,           kUnique,    kAxe,   1,    30,   20,   {22, 31},   0,    {68, 154},  {},         {},         {}},
    {DoubleAxe,         kUnique,    kAxe,   1,    20,   27,   {29, 39},   0,    {91, 196},  {},         {},         {}},
    {Tomahawk,          kUnique,    kAxe,   1,    30,   33,   {35, 46},   0,    {118, 238}, {},         {},         {}},
    {FairyAxe,          kUnique,    kAxe,   1,    40,   40,   {42, 54},   0,    {157, 279}, {},         {},         {}},
    {BattleAxe,         kUnique,    kAxe,   2,    20,   46,   {67, 79},   0,    {192, 337}, {},         {},         {}},
    {NikkeaAxe,         kUnique,    kAxe,   2,    30,   52,   {76, 88},   0,    {222, 381}, {},         {},         {}},
    {LarkanAxe,         kUnique,    kAxe,   2,    25,   59,   {87, 100},  0,    {265, 129}, {},         {},         {}},
    {CrescentAxe,       kUnique,    kAxe,   1,    30,   65,   {67, 83},   0,    {216, 331}, {99, 143},  {},         {}},
    {LegendaryAxe,      kUnique,    kAxe,   2,    35,   71,   {105, 125}, 0,    {324, 495}, {},         {},         {}},
    {Mace,              kUnique,    kMace,  1,    15,   15,   {17, 22},   0,    {48, 88},   {},         {},         {41, 101}},
    {Hammer,            kUnique,    kMace,  1,    15,   21,   {23, 32},   0,    {41, 101},  {},         {},         {41, 101}},
    {BattleHammer,      kUnique,    kMace,  1,    15,   28,   {30, 40},   0,    {62, 134},  {},         {},         {74, 110}},
    {MorningStar,       kUnique,    kMace,  2,    15,   34,   {49, 60},   0,    {98, 191},  {},         {},         {54, 126}},
    {Maul,              kUnique,    kMace,  2,    30,   41,   {60, 72},   0,    {197, 358}, {},         {},         {}},
    {GreatHammer,       kUnique,    kMace,  1,    15,   47,   {49, 61},   0,    {113, 198}, {},         {},         {113, 198}},
    {GreatMaul,         kUnique,    kMace,  2,    15,   53,   {78, 90},   0,    {256, 435}, {},         {},         {}},
    {ElementalMace,     kUnique,    kMace,  1,    15,   60,   {62, 75},   0,    {163, 260}, {},         {},         {163, 260}},
    {SlayerMace,        kUnique,    kMace,  1,    15,   66,   {68, 84},   0,    {180, 281}, {},         {},         {157, 240}},
    {CrystalMace,       kUnique,    kMace,  2,    30,   72,   {106, 126}, 0,    {296, 442}, {},         {},         {}},
    {Spear,             kUnique,    kSpear, 2,    30,   16,   {23, 30},   0,    {41, 112},  {32, 83},   {},         {}},
    {DoublePoleaxe,     kUnique,    kSpear, 2,    30,   22,   {32, 42},   0,    {59, 134},  {46, 100},  {},         {}},
    {DragonLance,       kUnique,    kSpear, 2,    30,   29,   {42, 54},   0,    {76, 155},  {60, 116},  {},         {}},
    {Halberd,           kUnique,    kSpear, 2,    30,   35,   {51, 65},   0,    {91, 172},  {70, 128},  {},         {}},
    {GreatTrident,      kUnique,    kSpear, 2,    25,   42,   {62, 78},   0,    {110, 197}, {85, 147},  {},         {}},
    {Bardiche,          kUnique,    kSpear, 2,    30,   48,   {71, 89},   0,    {132, 224}, {89, 147},  {},         {}},
    {SerpentSpear,      kUnique,    kSpear, 2,    25,   54,   {80, 100},  0,    {114, 184}, {131, 212}, {},         {}},
    {LapisSpear,        kUnique,    kSpear, 2,    20,   61,   {90, 111},  0,    {183, 290}, {74, 110},  {},         {}},
    {PlumaSpear,        kUnique,    kSpear, 2,    25,   67,   {99, 120},  0,    {199, 304}, {119, 178}, {},         {}},
    {LegendarySpear,    kUnique,    kSpear, 2,    25,   73,   {108, 132}, 0,    {192, 283}, {127, 184}, {},         {}},
    {ShortBow,          kUnique,    kBow,   2,    30,   15,   {19, 21},   0,    {28, 51},   {54, 148},  {},         {}},
    {Crossbow,          kUnique,    kBow,   2,    40,   21,   {25, 29},   0,    {38, 73},   {75, 180},  {},         {}},
    {Bow,               kUnique,    kBow,   2,    30,   28,   {32, 39},   0,    {42, 83},   {93, 197},  {},         {}},
    {GoldenCrossbow,    kUnique,    kBow,   2,    40,   34,   {39, 48},   0,    {51, 86},   {110, 216}, {},         {}},
    {ElvenBow,          kUnique,    kBow,   2,    30,   41,   {46, 56},   0,    {46, 94},   {129, 237}, {},         {}},
    {Arquebus,          kUnique,    kBow,   2,    40,   47,   {53, 63},   0,    {63, 99},   {145, 252}, {},         {}},
    {BattleBow,         kUnique,    kBow,   2,    30,   53,   {58, 68},   0,    {67, 102},  {177, 294}, {},         {}},
    {LightCrossbow,     kUnique,    kBow,   2,    40,   60,   {65, 76},   0,    {70, 105},  {198, 314}, {},         {}},
    {TigerBow,          kUnique,    kBow,   2,    40,   66,   {71, 85},   0,    {74, 109},  {216, 330}, {},         {}},
    {LegendCrossbow,    kUnique,    kBow,   2,    40,   72,   {77, 93},   0,    {95, 134},  {246, 362}, {},         {}},
    {WoodenStaff,       kUnique,    kStaff, 1,    20,   17,   {10, 11},   10,   {},         {},         {35, 81},   {}},
    {AngelStaff,        kUnique,    kStaff, 2,    25,   23,   {21, 23},   13,   {},         {},         {56, 109},  {}},
    {SerpentStaff,      kUnique,    kStaff, 1,    20,   30,   {20, 22},   17,   {},         {},         {59, 116},  {}},
    {LightningStaff,    kUnique,    kStaff, 2,    20,   36,   {25, 29},   20,   {},         {},         {69, 139},  {}},
    {GorgonStaff,       kUnique,    kStaff, 1,    25,   43,   {28, 32},   24,   {},         {},         {83, 142},  {}},
    {LegendaryStaff,    kUnique,    kStaff, 1,    20,   49,   {27, 29},   27,   {},         {31, 42},   {75, 115},  {}},
    {ResurrectionStaff, kUnique,    kStaff, 2,    20,   55,   {33, 35},   31,   {},         {36, 48},   {85, 132},  {}},
    {CrystalStaff,      kUnique,    kStaff, 1,    25,   62,   {32, 34},   35,   {},         {},         {109, 167}, {}},
    {UnicornStaff,      kUnique,    kStaff, 2,    20,   68,   {40, 43},   38,   {},         {},         {121, 177}, {}},
    {DragonStaff,       kUnique,    kStaff, 1,    25,   74,   {38, 42},   41,   {},         {39, 50},   {149, 216}, {}},
    {ShortSword,        kLegendary, kSword, 1,    20,   28,   {33, 38},   0,    {70, 140},  {},         {},         {}},
    {SteelSword,        kLegendary, kSword, 1,    40,   34,   {39, 45},   0,    {71, 129},  {60, 107},  {},         {}},
    {ElvenSword,        kLegendary, kSword, 1,    35,   41,   {46, 56},   0,    {118, 212}, {69, 116},  {},         {}},
    {Broadsword,        kLegendary, kSword, 1,    25,   47,   {52, 63},   0,    {175, 310}, {},         {},         {}},
    {LegendarySword,    kLegendary, kSword, 1,    20,   54,   {59, 70},   0,    {230, 379}, {},         {},         {}},
    {Gladius,           kLegendary, kSword, 2,    30,   60,   {87, 99},   0,    {254, 415}, {},         {},         {}},
    {Falchion,          kLegendary, kSword, 1,    25,   66,   {71, 83},   0,    {178, 273}, {139, 210}, {},         {}},
    {DoubleBlade,       kLegendary, kSword, 1,    30,   73,   {78, 90},   0,    {173, 255}, {173, 255}, {},         {}},
    {GiantSword,        kLegendary, kSword, 2,    20,   79,   {116, 132}, 0,    {351, 520}, {},         {},         {}},
    {LightningSword,    kLegendary, kSword, 1,    30,   85,   {90, 107},  0,    {248, 356}, {147, 206}, {},         {}},
    {SmallAxe,          kLegendary, kAxe,   1,    20,   26,   {31, 36},   0,    {59, 117},  {},         {},         {}},
    {Hatchet,           kLegendary, kAxe,   1,    30,   32,   {37, 46},   0,    {82, 178},  {},         {},         {}},
    {DoubleAxe,         kLegendary, kAxe,   1,    20,   39,   {44, 54},   0,    {125, 230}, {},         {},         {}},
    {Tomahawk,          kLegendary, kAxe,   1,    30,   45,   {50, 61},   0,    {155, 278}, {},         {},         {}},
    {FairyAxe,          kLegendary, kAxe,   1,    40,   52,   {57, 69},   0,    {206, 338}, {},         {},         {}},
    {BattleAxe,         kLegendary, kAxe,   2,    20,   58,   {84, 96},   0,    {245, 395}, {},         {},         {}},
    {NikkeaAxe,         kLegendary, kAxe,   2,    30,   64,   {93, 105},  0,    {271, 436}, {},         {},         {}},
    {LarkanAxe,         kLegendary, kAxe,   2,    25,   71,   {104, 117}, 0,    {318, 482}, {},         {},         {}},
    {CrescentAxe,       kLegendary, kAxe,   1,    30,   77,   {82, 98},   0,    {250, 364}, {114, 156}, {},         {}},
    {LegendaryAxe,      kLegendary, kAxe,   2,    35,   83,   {122, 142}, 0,    {371, 563}, {},         {},         {}},
    {Mace,              kLegendary, kMace,  1,    15,   27,   {32, 37},   0,    {47, 107},  {},         {},         {60, 120}},
    {Hammer,            kLegendary, kMace,  1,    15,   33,   {38, 47},   0,    {60, 120},  {},         {},         {60, 120}},
    {BattleHammer,      kLegendary, kMace,  1,    15,   40,   {45, 55},   0,    {112, 192}, {},         {},         {76, 126}},
    {MorningStar,       kLegendary, kMace,  2,    15,   46,   {67, 78},   0,    {129, 221}, {},         {},         {88, 145}},
    {Maul,              kLegendary, kMace,  2,    30,   53,   {78, 90},   0,    {254, 402}, {},         {},         {}},
    {GreatHammer,       kLegendary, kMace,  1,    15,   59,   {64, 76},   0,    {141, 224}, {},         {},         {141, 224}},
    {GreatMaul,         kLegendary, kMace,  2,    15,   65,   {96, 108},  0,    {312, 494}, {},         {},         {}},
    {ElementalMace,     kLegendary, kMace,  1,    15,   72,   {77, 90},   0,    {173, 273}, {},         {},         {173, 273}},
    {SlayerMace,        kLegendary, kMace,  1,    15,   78,   {83, 99},   0,    {187, 296}, {},         {},         {187, 296}},
    {CrystalMace,       kLegendary, kMace,  2,    30,   84,   {124, 144}, 0,    {345, 486}, {},         {},         {}},
    {Spear,             kLegendary, kSpear, 2,    30,   28,   {41, 48},   0,    {72, 133},  {56, 99},   {},         {}},
    {DoublePoleaxe,     kLegendary, kSpear, 2,    30,   34,   {50, 60},   0,    {88, 157},  {68, 117},  {},         {}},
    {DragonLance,       kLegendary, kSpear, 2,    30,   41,   {60, 72},   0,    {104, 180}, {80, 134},  {},         {}},
    {Halberd,           kLegendary, kSpear, 2,    30,   47,   {69, 83},   0,    {117, 197}, {90, 146},  {},         {}},
    {GreatTrident,      kLegendary, kSpear, 2,    25,   54,   {80, 96},   0,    {135, 227}, {103, 168}, {},         {}},
    {Bardiche,          kLegendary, kSpear, 2,    30,   60,   {89, 107},  0,    {162, 253}, {109, 165}, {},         {}},
    {SerpentSpear,      kLegendary, kSpear, 2,    25,   66,   {98, 118},  0,    {137, 206}, {157, 238}, {},         {}},
    {LapisSpear,        kLegendary, kSpear, 2,    20,   73,   {108, 129}, 0,    {216, 325}, {85, 122},  {},         {}},
    {PlumaSpear,        kLegendary, kSpear, 2,    25,   79,   {117, 138}, 0,    {233, 338}, {138, 197}, {},         {}},
    {LegendarySpear,    kLegendary, kSpear, 2,    25,   85,   {126, 150}, 0,    {233, 312}, {146, 202}, {},         {}},
    {ShortBow,          kLegendary, kBow,   2,    30,   27,   {34, 36},   0,    {36, 59},   {84, 178},  {},         {}},
    {Crossbow,          kLegendary, kBow,   2,    40,   33,   {40, 44},   0,    {49, 84},   {109, 214}, {},         {}},
    {Bow,               kLegendary, kBow,   2,    30,   40,   {47, 54},   0,    {54, 101},  {126, 230}, {},         {}},
    {GoldenCrossbow,    kLegendary, kBow,   2,    40,   46,   {54, 63},   0,    {61, 97},   {144, 251}, {},         {}},
    {ElvenBow,          kLegendary, kBow,   2,    30,   53,   {61, 71},   0,    {68, 105},  {163, 273}, {},         {}},
    {Arquebus,          kLegendary, kBow,   2,    40,   59,   {68, 78},   0,    {73, 110},  {179, 289}, {},         {}},
    {BattleBow,         kLegendary, kBow,   2,    30,   65,   {73, 83},   0,    {78, 113},  {215, 332}, {},         {}},
    {LightCrossbow,     kLegendary, kBow,   2,    40,   72,   {80, 91},   0,    {84, 118},  {236, 351}, {},         {}},
    {TigerBow,          kLegendary, kBow,   2,    40,   78,   {86, 100},  0,    {89, 123},  {253, 366}, {},         {}},
    {LegendCrossbow,    kLegendary, kBow,   2,    40,   84,   {96, 108},  0,    {118, 161}, {294, 411}, {},         {}},
    {WoodenStaff,       kLegendary, kStaff, 1,    20,   29,   {17, 18},   16,   {},         {},         {53, 97},   {}},
    {AngelStaff,        kLegendary, kStaff, 2,    25,   35,   {31, 33},   20,   {},         {},         {68, 116},  {}},
    {SerpentStaff,      kLegendary, kStaff, 1,    20,   42,   {27, 29},   24,   {},         {},         {82, 140},  {}},
    {LightningStaff,    kLegendary, kStaff, 2,    20,   48,   {35, 39},   27,   {},         {},         {89, 141},  {}},
    {GorgonStaff,       kLegendary, kStaff, 1,    25,   55,   {35, 39},   31,   {},         {},         {102, 161}, {}},
    {LegendaryStaff,    kLegendary, kStaff, 1,    20,   61,   {34, 36},   34,   {},         {36, 47},   {91, 125},  {}},
    {ResurrectionStaff, kLegendary, kStaff, 2,    20,   67,   {43, 45},   36,   {},         {40, 52},   {100, 147}, {}},
    {CrystalStaff,      kLegendary, kStaff, 1,    25,   74,   {39, 41},   41,   {},         {},         {130, 186}, {}},
    {UnicornStaff,      kLegendary, kStaff, 2,    20,   80,   {50, 53},   45,   {},         {},         {139, 194}, {}},
    {DragonStaff,       kLegendary, kStaff, 1,    25,   86,   {45, 49},   48,   {},         {43, 54},   {173, 236}, {}},
    {ChaosDragonSword,  kNormal,    kSword, 1,    40,   -100, {82, 90},   0,    {300, 452}, {171, 253}, {},         {}},
    {ChaosDragonSword,  kUnique,    kSword, 1,    40,   -100, {97, 105},  0,    {349, 501}, {197, 279}, {},         {}},
    {ChaosDragonSword,  kLegendary, kSword, 1,    40,   -100, {112, 120}, 0,    {398, 550}, {223, 305}, {},         {}},
    {ChaosDemonAxe,     kNormal,    kAxe,   2,    35,   -100, {102, 130}, 0,    {335, 498}, {132, 191}, {},         {}},
    {ChaosDemonAxe,     kUnique,    kAxe,   2,    35,   -100, {120, 148}, 0,    {398, 561}, {161, 220}, {},         {}},
    {ChaosDemonAxe,     kLegendary, kAxe,   2,    35,   -100, {137, 165}, 0,    {450, 613}, {180, 238}, {},         {}},
    {ChaosDragonSpear,  kNormal,    kSpear, 2,    25,   -100, {112, 140}, 0,    {337, 472}, {337, 472}, {},         {}},
    {ChaosDragonSpear,  kUnique,    kSpear, 2,    25,   -100, {130, 156}, 0,    {380, 524}, {380, 524}, {},         {}},
    {ChaosDragonSpear,  kLegendary, kSpear, 2,    25,   -100, {147, 175}, 0,    {423, 576}, {423, 576}, {},         {}},
    {ChaosMace,         kNormal,    kMace,  1,    30,   -100, {85, 95},   0,    {340, 475}, {},         {},         {334, 469}},
    {ChaosMace,         kUnique,    kMace,  1,    30,   -100, {102, 110}, 0,    {383, 527}, {},         {},         {377, 521}},
    {ChaosMace,         kLegendary, kMace,  1,    30,   -100, {115, 125}, 0,    {426, 579}, {},         {},         {420, 573}},
    {ChaosElvenBow,     kNormal,    kBow,   2,    35,   -100, {77, 102},  0,    {110, 149}, {357, 535}, {},         {}},
    {ChaosElvenBow,     kUnique,    kBow,   2,    35,   -100, {96, 108},  0,    {118, 161}, {294, 411}, {},         {}},
    {ChaosElvenBow,     kLegendary, kBow,   2,    35,   -100, {118, 136}, 0,    {140, 186}, {470, 645}, {},         {}},
    {ChaosStaff,        kNormal,    kStaff, 2,    20,   -100, {47, 48},   47,   {},         {42, 54},   {155, 225}, {}},
    {ChaosStaff,        kUnique,    kStaff, 2,    20,   -100, {49, 54},   53,   {},         {46, 58},   {178, 278}, {}},
    {ChaosStaff,        kLegendary, kStaff, 2,    20,   -100, {50, 59},   59,   {},         {50, 61},   {200, 270}, {}},
};
// clang-format on

}  // namespace

// Makes new definitions on each call and leaves the table as it is. The caller owns the result:
// the catalogue calls this once while it is being built and moves every definition out of the list
// into its own table. Nothing is cached here, so a second call would yield separate objects, not
// the ones the catalogue refers to.
List GetWeapons() {
  List weapons;
  // The order of the rows carries over to the list, and from there to the catalogue's list of all
  // items and to the first entry of each item. Sorting the table by drop level would keep Normal
  // rows first for weapons that drop, but the crafted ones all share -100 and depend on their
  // written order.
  for (const auto& row : kWeapons) {
    // The result is a reference to the definition already in the list, so the assignments below
    // complete it in place. The kind has to be Weapon, because it later selects the filler for
    // weapons, which casts the definition to WeaponItem; a kind such as Armor would compile here
    // and end in std::bad_cast when the catalogue loads.
    auto& weapon = Append<WeaponItem>(weapons, row.name, ItemType::Weapon, row.rarity, row.dropLevel);
    weapon.WeaponType = row.type;
    // Any number but 2 would count as one-handed. The flag is set for each rarity separately:
    // false for the Normal Gladius, true for its Unique and Legendary rows.
    weapon.TwoHand = row.hands == 2;
    // No formula in ScriptedItemDto touches this value, so it is final: FairyAxe has 40 at every
    // item level, and its Magic and Rare variants have the same.
    weapon.AttackSpeed = row.attackSpeed;
    // The bare base values are stored. Level and rarity bonuses are worked out on request, so
    // adding one here would count it twice.
    weapon.DamageMin = row.damage.min;
    weapon.DamageMax = row.damage.max;
    // Set for all classes, with 0 for everything but staffs, which keeps the magic power formula
    // off for them.
    weapon.MagicPower = row.magicPower;
    // Four arguments of one type, so a wrong order would compile and make the weapon ask for the
    // wrong attribute. For the Normal WoodenStaff the first two and the last are empty and the
    // third is {18, 65}: it asks for 18 intelligence at item level 0 and 65 at level 13.
    weapon.SetRequirements(row.strength, row.agility, row.intelligence, row.mind);
  }
  // The list owns its definitions, so returning it hands them over without copying. If something
  // throws during the loop, the list destroys what was built so far.
  return weapons;
}

}  // namespace morvane::ItemDefinitions
