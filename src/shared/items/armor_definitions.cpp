/*
 * Builds the definitions of all wearable armour: five-piece sets in three weights, and shields.
 * The numbers sit in two constant tables, one row for each pairing of a name with a rarity, and
 * GetArmors walks them in order, turning every row into an ArmorItem. Set pieces and shields have
 * separate row types because they fill different fields: pieces carry a weight and a slot, shields
 * a defence rate and a requirement shared by two stats. A balance change is normally an edit to a
 * row, while a rule for a whole table belongs in its loop.
 */
#include "shared/items/item_constants.h"
#include "shared/items/item_definitions.h"

namespace morvane::ItemDefinitions {
namespace {

using namespace ItemConstants::Name;

// Short names for the enumerators, so that a table row fits on one line. Every item name appears
// in three rows, one for each rarity, so a name alone doesn't identify a definition; name and
// rarity together do.
constexpr auto kNormal = RarityType::Normal;
// In kPieces a unique row drops 12 levels after the normal row of the same name: Bronze Armor goes
// from 10 to 22. The first thirteen shields keep the same distance, for example 3 and 15 for the
// Small Round Shield.
constexpr auto kUnique = RarityType::Unique;
// A rarity, not to be confused with the names LegendaryArmor, LegendaryShield and the like, which
// also have normal and unique rows. In kPieces a legendary row drops 25 levels after the normal
// one: Bronze Armor goes from 10 to 35.
constexpr auto kLegendary = RarityType::Legendary;
// Heavy rows all ask for strength and leave intelligence blank. Only the Steel and Dragon sets
// among them ask for agility as well.
constexpr auto kHeavy = ArmorSubType::Heavy;
// Light rows all ask for both strength and agility, and leave intelligence blank.
constexpr auto kLight = ArmorSubType::Light;
// Cloth rows ask for intelligence alone. Unlike the intelligence of some shields, it brings no
// demand on mind, because the loop over pieces passes a blank range for that.
constexpr auto kCloth = ArmorSubType::Cloth;
// The body piece of a set, narrower than ItemType::Armor, which GetArmors gives to every item
// here, shields included. Within each set and rarity this piece has the highest defence: 10 for
// the normal Bronze Armor, against 7 for the pants.
constexpr auto kArmor = ArmorType::Armor;
constexpr auto kPants = ArmorType::Pants;
constexpr auto kHelmet = ArmorType::Helmet;
constexpr auto kGloves = ArmorType::Gloves;
// The last of the five slots a set fills. ArmorType::Shield has no short name because no row
// spells it out; the loop over shields sets it.
constexpr auto kBoots = ArmorType::Boots;

// Added to the defence of every piece in kPieces, but not to shields, so the defence column there
// is not the final figure. The normal Bronze Armor is listed with 10 and ends up with 13; the five
// normal Bronze pieces are listed with 26 in total and end up with 41. To reach a given final
// defence, enter that number less 3.
constexpr int kSetPieceDefenseBonus = 3;

// One set piece at one rarity. The rows are filled by position, so the order of the fields here
// has to match the columns of kPieces; reordering fields of the same type would still compile and
// swap their meaning in every row.
struct PieceRow {
  // Views a name constant without owning its characters. As the rows are constexpr, those
  // characters have to live in static storage, so the view can't dangle.
  std::string_view name;
  // Chosen per row instead of being worked out from the normal row, so a change to a normal row
  // doesn't carry over to its unique and legendary rows; all three need editing.
  RarityType rarity;
  // Ends up in ArmorSubType. Neither loop checks it against the requirements, so a row moved to
  // another weight needs its ranges moved to the matching columns by hand.
  ArmorSubType weight;
  // The slot, which ends up in ArmorType. It isn't derived from the name either: BronzeGloves goes
  // on the hands only because its row also says kGloves.
  ArmorType piece;
  // Two plain ints side by side, so swapping them in a row goes unnoticed by the compiler. Drop
  // levels run from 3 for the normal Pad Gloves to 84 for the legendary Dragon Armor. The defence
  // is the figure before kSetPieceDefenseBonus.
  int dropLevel, defense;
  // Pairs of numbers handed on whole to SetRequirements, with {} in the columns of stats the piece
  // doesn't ask for. All three have the same type, so only the column tells them apart: {44, 123}
  // in the first is strength, and one column further on it would be agility. The normal Spirit
  // Armor, for instance, has {72, 112} for strength, {125, 204} for agility and {} for
  // intelligence.
  ValueRange strength, agility, intelligence;
};

// One shield at one rarity. It has no weight and no slot, since the loop over shields gives every
// row the same slot and sets no weight. As with PieceRow, the rows are filled by position and the
// field order has to follow the columns.
struct ShieldRow {
  std::string_view name;
  // A name can be shared with no other table: pieces and shields use different name constants, and
  // each pairing of name and rarity occurs once in kShields.
  RarityType rarity;
  // Three ints in a row, so a swap compiles without complaint, and the normal rows make one hard
  // to spot: apart from the Small Round Shield, their rate equals their drop level. The unique
  // rate is the normal drop level plus 15 and the legendary rate is that level plus 30, so the
  // Round Shield, dropping at 6, has 6, 21 and 36. Unlike a piece's defence, a shield's is used
  // exactly as listed.
  int dropLevel, defense, defenseRate;
  // The last range serves two stats: GetArmors passes it once as intelligence and once as mind. A
  // shield that asked for different amounts of the two would need a field of its own for mind.
  ValueRange strength, agility, intelligenceAndMind;
};

// The legendary Plate Pants' strength and the unique Magical Shield's drop level break the pattern, and stay.
// clang-format off
constexpr PieceRow kPieces[] = {
  // name             rarity      weight  piece    drop defence strength     agility     intelligence
    {BronzeArmor,     kNormal,    kHeavy, kArmor,  10,  10,     {44, 123},   {},         {}},
    {BronzePants,     kNormal,    kHeavy, kPants,  8,   7,      {39, 118},   {},         {}},
    {BronzeHelmet,    kNormal,    kHeavy, kHelmet, 6,   5,      {34, 113},   {},         {}},
    {BronzeGloves,    kNormal,    kHeavy, kGloves, 4,   2,      {29, 108},   {},         {}},
    {BronzeBoots,     kNormal,    kHeavy, kBoots,  5,   2,      {32, 111},   {},         {}},
    {ScaleArmor,      kNormal,    kHeavy, kArmor,  18,  14,     {63, 142},   {},         {}},
    {ScalePants,      kNormal,    kHeavy, kPants,  15,  10,     {56, 135},   {},         {}},
    {ScaleHelmet,     kNormal,    kHeavy, kHelmet, 16,  9,      {58, 137},   {},         {}},
    {ScaleGloves,     kNormal,    kHeavy, kGloves, 13,  4,      {51, 130},   {},         {}},
    {ScaleBoots,      kNormal,    kHeavy, kBoots,  12,  4,      {48, 128},   {},         {}},
    {BrassArmor,      kNormal,    kHeavy, kArmor,  28,  18,     {112, 221},  {},         {}},
    {BrassPants,      kNormal,    kHeavy, kPants,  25,  14,     {102, 212},  {},         {}},
    {BrassHelmet,     kNormal,    kHeavy, kHelmet, 26,  12,     {105, 214},  {},         {}},
    {BrassGloves,     kNormal,    kHeavy, kGloves, 22,  7,      {92, 201},   {},         {}},
    {BrassBoots,      kNormal,    kHeavy, kBoots,  22,  8,      {92, 201},   {},         {}},
    {SteelArmor,      kNormal,    kHeavy, kArmor,  38,  22,     {134, 233},  {54, 83},   {}},
    {SteelPants,      kNormal,    kHeavy, kPants,  35,  18,     {125, 224},  {51, 81},   {}},
    {SteelHelmet,     kNormal,    kHeavy, kHelmet, 36,  17,     {128, 227},  {52, 82},   {}},
    {SteelGloves,     kNormal,    kHeavy, kGloves, 32,  9,      {116, 215},  {48, 78},   {}},
    {SteelBoots,      kNormal,    kHeavy, kBoots,  32,  10,     {116, 215},  {48, 78},   {}},
    {PlateArmor,      kNormal,    kHeavy, kArmor,  48,  30,     {207, 335},  {},         {}},
    {PlatePants,      kNormal,    kHeavy, kPants,  45,  22,     {195, 324},  {},         {}},
    {PlateHelmet,     kNormal,    kHeavy, kHelmet, 46,  20,     {199, 328},  {},         {}},
    {PlateGloves,     kNormal,    kHeavy, kGloves, 42,  12,     {183, 312},  {},         {}},
    {PlateBoots,      kNormal,    kHeavy, kBoots,  42,  12,     {183, 312},  {},         {}},
    {DragonArmor,     kNormal,    kHeavy, kArmor,  59,  37,     {232, 351},  {73, 102},  {}},
    {DragonPants,     kNormal,    kHeavy, kPants,  55,  26,     {218, 336},  {69, 99},   {}},
    {DragonHelmet,    kNormal,    kHeavy, kHelmet, 57,  24,     {225, 344},  {71, 101},  {}},
    {DragonGloves,    kNormal,    kHeavy, kGloves, 52,  14,     {207, 326},  {66, 96},   {}},
    {DragonBoots,     kNormal,    kHeavy, kBoots,  54,  15,     {214, 333},  {68, 98},   {}},
    {LeatherArmor,    kNormal,    kLight, kArmor,  10,  8,      {29, 58},    {34, 97},   {}},
    {LeatherPants,    kNormal,    kLight, kPants,  8,   6,      {27, 56},    {34, 93},   {}},
    {LeatherHelmet,   kNormal,    kLight, kHelmet, 6,   4,      {25, 55},    {30, 90},   {}},
    {LeatherGloves,   kNormal,    kLight, kGloves, 4,   2,      {23, 53},    {27, 86},   {}},
    {LeatherBoots,    kNormal,    kLight, kBoots,  5,   2,      {24, 54},    {29, 88},   {}},
    {SilkArmor,       kNormal,    kLight, kArmor,  20,  12,     {38, 67},    {62, 131},  {}},
    {SilkPants,       kNormal,    kLight, kPants,  18,  10,     {36, 65},    {57, 127},  {}},
    {SilkHelmet,      kNormal,    kLight, kHelmet, 16,  8,      {34, 64},    {53, 122},  {}},
    {SilkGloves,      kNormal,    kLight, kGloves, 14,  4,      {32, 62},    {49, 118},  {}},
    {SilkBoots,       kNormal,    kLight, kBoots,  15,  4,      {33, 63},    {51, 120},  {}},
    {WindArmor,       kNormal,    kLight, kArmor,  32,  16,     {48, 78},    {96, 176},  {}},
    {WindPants,       kNormal,    kLight, kPants,  30,  14,     {47, 76},    {92, 171},  {}},
    {WindHelmet,      kNormal,    kLight, kHelmet, 28,  12,     {45, 74},    {87, 166},  {}},
    {WindGloves,      kNormal,    kLight, kGloves, 26,  6,      {43, 73},    {82, 161},  {}},
    {WindBoots,       kNormal,    kLight, kBoots,  27,  7,      {44, 74},    {84, 164},  {}},
    {SpiritArmor,     kNormal,    kLight, kArmor,  44,  21,     {72, 112},   {125, 204}, {}},
    {SpiritPants,     kNormal,    kLight, kPants,  42,  18,     {70, 110},   {120, 200}, {}},
    {SpiritHelmet,    kNormal,    kLight, kHelmet, 40,  16,     {68, 107},   {116, 195}, {}},
    {SpiritGloves,    kNormal,    kLight, kGloves, 38,  9,      {65, 105},   {111, 190}, {}},
    {SpiritBoots,     kNormal,    kLight, kBoots,  40,  10,     {68, 107},   {116, 195}, {}},
    {GuardianArmor,   kNormal,    kLight, kArmor,  57,  29,     {88, 128},   {156, 236}, {}},
    {GuardianPants,   kNormal,    kLight, kPants,  54,  22,     {84, 128},   {149, 228}, {}},
    {GuardianHelmet,  kNormal,    kLight, kHelmet, 53,  20,     {83, 124},   {147, 228}, {}},
    {GuardianGloves,  kNormal,    kLight, kGloves, 50,  12,     {80, 120},   {140, 218}, {}},
    {GuardianBoots,   kNormal,    kLight, kBoots,  52,  13,     {82, 120},   {144, 222}, {}},
    {PadArmor,        kNormal,    kCloth, kArmor,  10,  7,      {},          {},         {29, 68}},
    {PadPants,        kNormal,    kCloth, kPants,  8,   5,      {},          {},         {27, 66}},
    {PadHelmet,       kNormal,    kCloth, kHelmet, 5,   4,      {},          {},         {23, 52}},
    {PadGloves,       kNormal,    kCloth, kGloves, 3,   2,      {},          {},         {21, 51}},
    {PadBoots,        kNormal,    kCloth, kBoots,  4,   3,      {},          {},         {22, 52}},
    {BoneArmor,       kNormal,    kCloth, kArmor,  22,  13,     {},          {},         {56, 106}},
    {BonePants,       kNormal,    kCloth, kPants,  20,  10,     {},          {},         {54, 103}},
    {BoneHelmet,      kNormal,    kCloth, kHelmet, 18,  9,      {},          {},         {51, 101}},
    {BoneGloves,      kNormal,    kCloth, kGloves, 14,  5,      {},          {},         {38, 68}},
    {BoneBoots,       kNormal,    kCloth, kBoots,  16,  6,      {},          {},         {44, 84}},
    {SphinxArmor,     kNormal,    kCloth, kArmor,  38,  17,     {},          {},         {75, 126}},
    {SphinxPants,     kNormal,    kCloth, kPants,  34,  15,     {},          {},         {70, 119}},
    {SphinxHelmet,    kNormal,    kCloth, kHelmet, 32,  13,     {},          {},         {58, 101}},
    {SphinxGloves,    kNormal,    kCloth, kGloves, 28,  8,      {},          {},         {46, 61}},
    {SphinxBoots,     kNormal,    kCloth, kBoots,  30,  9,      {},          {},         {57, 62}},
    {LegendaryArmor,  kNormal,    kCloth, kArmor,  56,  22,     {},          {},         {97, 146}},
    {LegendaryPants,  kNormal,    kCloth, kPants,  53,  20,     {},          {},         {93, 144}},
    {LegendaryHelmet, kNormal,    kCloth, kHelmet, 53,  18,     {},          {},         {75, 115}},
    {LegendaryGloves, kNormal,    kCloth, kGloves, 44,  11,     {},          {},         {56, 88}},
    {LegendaryBoots,  kNormal,    kCloth, kBoots,  46,  12,     {},          {},         {71, 111}},
    {BronzeArmor,     kUnique,    kHeavy, kArmor,  22,  20,     {74, 153},   {},         {}},
    {BronzePants,     kUnique,    kHeavy, kPants,  20,  16,     {69, 148},   {},         {}},
    {BronzeHelmet,    kUnique,    kHeavy, kHelmet, 18,  14,     {64, 143},   {},         {}},
    {BronzeGloves,    kUnique,    kHeavy, kGloves, 16,  8,      {59, 138},   {},         {}},
    {BronzeBoots,     kUnique,    kHeavy, kBoots,  17,  8,      {62, 141},   {},         {}},
    {ScaleArmor,      kUnique,    kHeavy, kArmor,  30,  23,     {93, 172},   {},         {}},
    {ScalePants,      kUnique,    kHeavy, kPants,  27,  19,     {86, 165},   {},         {}},
    {ScaleHelmet,     kUnique,    kHeavy, kHelmet, 28,  17,     {88, 167},   {},         {}},
    {ScaleGloves,     kUnique,    kHeavy, kGloves, 25,  10,     {81, 160},   {},         {}},
    {ScaleBoots,      kUnique,    kHeavy, kBoots,  24,  10,     {78, 158},   {},         {}},
    {BrassArmor,      kUnique,    kHeavy, kArmor,  40,  27,     {153, 262},  {},         {}},
    {BrassPants,      kUnique,    kHeavy, kPants,  37,  23,     {144, 253},  {},         {}},
    {BrassHelmet,     kUnique,    kHeavy, kHelmet, 38,  20,     {147, 256},  {},         {}},
    {BrassGloves,     kUnique,    kHeavy, kGloves, 34,  14,     {134, 243},  {},         {}},
    {BrassBoots,      kUnique,    kHeavy, kBoots,  34,  15,     {134, 243},  {},         {}},
    {SteelArmor,      kUnique,    kHeavy, kArmor,  50,  32,     {172, 271},  {65, 95},   {}},
    {SteelPants,      kUnique,    kHeavy, kPants,  47,  28,     {163, 262},  {63, 92},   {}},
    {SteelHelmet,     kUnique,    kHeavy, kHelmet, 48,  26,     {166, 265},  {63, 93},   {}},
    {SteelGloves,     kUnique,    kHeavy, kGloves, 44,  17,     {154, 253},  {60, 90},   {}},
    {SteelBoots,      kUnique,    kHeavy, kBoots,  44,  18,     {154, 253},  {60, 90},   {}},
    {PlateArmor,      kUnique,    kHeavy, kArmor,  60,  41,     {256, 384},  {},         {}},
    {PlatePants,      kUnique,    kHeavy, kPants,  57,  32,     {244, 382},  {},         {}},
    {PlateHelmet,     kUnique,    kHeavy, kHelmet, 58,  30,     {248, 377},  {},         {}},
    {PlateGloves,     kUnique,    kHeavy, kGloves, 54,  21,     {232, 361},  {},         {}},
    {PlateBoots,      kUnique,    kHeavy, kBoots,  54,  21,     {232, 361},  {},         {}},
    {DragonArmor,     kUnique,    kHeavy, kArmor,  71,  49,     {277, 396},  {84, 114},  {}},
    {DragonPants,     kUnique,    kHeavy, kPants,  67,  37,     {263, 381},  {81, 110},  {}},
    {DragonHelmet,    kUnique,    kHeavy, kHelmet, 69,  35,     {270, 389},  {82, 112},  {}},
    {DragonGloves,    kUnique,    kHeavy, kGloves, 64,  24,     {252, 371},  {78, 108},  {}},
    {DragonBoots,     kUnique,    kHeavy, kBoots,  66,  25,     {259, 378},  {80, 109},  {}},
    {LeatherArmor,    kUnique,    kLight, kArmor,  22,  17,     {40, 70},    {59, 120},  {}},
    {LeatherPants,    kUnique,    kLight, kPants,  20,  14,     {38, 68},    {57, 116},  {}},
    {LeatherHelmet,   kUnique,    kLight, kHelmet, 18,  12,     {36, 66},    {53, 113},  {}},
    {LeatherGloves,   kUnique,    kLight, kGloves, 16,  8,      {35, 64},    {50, 109},  {}},
    {LeatherBoots,    kUnique,    kLight, kBoots,  17,  8,      {36, 65},    {52, 111},  {}},
    {SilkArmor,       kUnique,    kLight, kArmor,  32,  21,     {49, 79},    {88, 157},  {}},
    {SilkPants,       kUnique,    kLight, kPants,  30,  18,     {47, 77},    {84, 153},  {}},
    {SilkHelmet,      kUnique,    kLight, kHelmet, 28,  16,     {45, 75},    {80, 144},  {}},
    {SilkGloves,      kUnique,    kLight, kGloves, 26,  9,      {44, 73},    {75, 145},  {}},
    {SilkBoots,       kUnique,    kLight, kBoots,  27,  10,     {45, 74},    {78, 147},  {}},
    {WindArmor,       kUnique,    kLight, kArmor,  44,  25,     {60, 90},    {126, 206}, {}},
    {WindPants,       kUnique,    kLight, kPants,  42,  23,     {58, 88},    {122, 201}, {}},
    {WindHelmet,      kUnique,    kLight, kHelmet, 40,  20,     {56, 86},    {117, 196}, {}},
    {WindGloves,      kUnique,    kLight, kGloves, 38,  13,     {54, 84},    {112, 191}, {}},
    {WindBoots,       kUnique,    kLight, kBoots,  39,  14,     {55, 85},    {114, 194}, {}},
    {SpiritArmor,     kUnique,    kLight, kArmor,  56,  31,     {87, 127},   {155, 234}, {}},
    {SpiritPants,     kUnique,    kLight, kPants,  54,  28,     {85, 125},   {150, 230}, {}},
    {SpiritHelmet,    kUnique,    kLight, kHelmet, 52,  25,     {83, 122},   {146, 225}, {}},
    {SpiritGloves,    kUnique,    kLight, kGloves, 50,  17,     {80, 120},   {141, 220}, {}},
    {SpiritBoots,     kUnique,    kLight, kBoots,  52,  19,     {83, 122},   {146, 211}, {}},
    {GuardianArmor,   kUnique,    kLight, kArmor,  69,  39,     {103, 143},  {186, 266}, {}},
    {GuardianPants,   kUnique,    kLight, kPants,  66,  32,     {99, 142},   {179, 258}, {}},
    {GuardianHelmet,  kUnique,    kLight, kHelmet, 65,  30,     {98, 139},   {177, 256}, {}},
    {GuardianGloves,  kUnique,    kLight, kGloves, 62,  21,     {95, 135},   {170, 248}, {}},
    {GuardianBoots,   kUnique,    kLight, kBoots,  64,  23,     {97, 136},   {174, 252}, {}},
    {PadArmor,        kUnique,    kCloth, kArmor,  22,  15,     {},          {},         {50, 90}},
    {PadPants,        kUnique,    kCloth, kPants,  20,  12,     {},          {},         {48, 88}},
    {PadHelmet,       kUnique,    kCloth, kHelmet, 17,  12,     {},          {},         {34, 68}},
    {PadGloves,       kUnique,    kCloth, kGloves, 15,  9,      {},          {},         {39, 69}},
    {PadBoots,        kUnique,    kCloth, kBoots,  16,  11,     {},          {},         {40, 70}},
    {BoneArmor,       kUnique,    kCloth, kArmor,  34,  22,     {},          {},         {71, 121}},
    {BonePants,       kUnique,    kCloth, kPants,  32,  18,     {},          {},         {69, 118}},
    {BoneHelmet,      kUnique,    kCloth, kHelmet, 30,  17,     {},          {},         {51, 101}},
    {BoneGloves,      kUnique,    kCloth, kGloves, 26,  11,     {},          {},         {46, 76}},
    {BoneBoots,       kUnique,    kCloth, kBoots,  28,  13,     {},          {},         {55, 95}},
    {SphinxArmor,     kUnique,    kCloth, kArmor,  50,  26,     {},          {},         {90, 141}},
    {SphinxPants,     kUnique,    kCloth, kPants,  46,  24,     {},          {},         {85, 135}},
    {SphinxHelmet,    kUnique,    kCloth, kHelmet, 44,  21,     {},          {},         {70, 111}},
    {SphinxGloves,    kUnique,    kCloth, kGloves, 40,  15,     {},          {},         {54, 87}},
    {SphinxBoots,     kUnique,    kCloth, kBoots,  42,  17,     {},          {},         {68, 108}},
    {LegendaryArmor,  kUnique,    kCloth, kArmor,  68,  33,     {},          {},         {112, 161}},
    {LegendaryPants,  kUnique,    kCloth, kPants,  65,  30,     {},          {},         {108, 158}},
    {LegendaryHelmet, kUnique,    kCloth, kHelmet, 65,  28,     {},          {},         {86, 126}},
    {LegendaryGloves, kUnique,    kCloth, kGloves, 56,  20,     {},          {},         {64, 96}},
    {LegendaryBoots,  kUnique,    kCloth, kBoots,  58,  21,     {},          {},         {82, 123}},
    {BronzeArmor,     kLegendary, kHeavy, kArmor,  35,  28,     {104, 183},  {},         {}},
    {BronzePants,     kLegendary, kHeavy, kPants,  33,  22,     {99, 178},   {},         {}},
    {BronzeHelmet,    kLegendary, kHeavy, kHelmet, 31,  20,     {94, 173},   {},         {}},
    {BronzeGloves,    kLegendary, kHeavy, kGloves, 29,  12,     {89, 168},   {},         {}},
    {BronzeBoots,     kLegendary, kHeavy, kBoots,  30,  11,     {92, 171},   {},         {}},
    {ScaleArmor,      kLegendary, kHeavy, kArmor,  43,  30,     {123, 202},  {},         {}},
    {ScalePants,      kLegendary, kHeavy, kPants,  40,  25,     {116, 195},  {},         {}},
    {ScaleHelmet,     kLegendary, kHeavy, kHelmet, 41,  22,     {118, 197},  {},         {}},
    {ScaleGloves,     kLegendary, kHeavy, kGloves, 38,  13,     {111, 190},  {},         {}},
    {ScaleBoots,      kLegendary, kHeavy, kBoots,  37,  14,     {108, 188},  {},         {}},
    {BrassArmor,      kLegendary, kHeavy, kArmor,  53,  34,     {194, 303},  {},         {}},
    {BrassPants,      kLegendary, kHeavy, kPants,  50,  29,     {185, 293},  {},         {}},
    {BrassHelmet,     kLegendary, kHeavy, kHelmet, 51,  26,     {188, 297},  {},         {}},
    {BrassGloves,     kLegendary, kHeavy, kGloves, 47,  18,     {175, 284},  {},         {}},
    {BrassBoots,      kLegendary, kHeavy, kBoots,  47,  20,     {175, 284},  {},         {}},
    {SteelArmor,      kLegendary, kHeavy, kArmor,  63,  39,     {209, 308},  {76, 106},  {}},
    {SteelPants,      kLegendary, kHeavy, kPants,  60,  35,     {200, 299},  {74, 103},  {}},
    {SteelHelmet,     kLegendary, kHeavy, kHelmet, 61,  33,     {203, 303},  {74, 104},  {}},
    {SteelGloves,     kLegendary, kHeavy, kGloves, 57,  22,     {191, 290},  {71, 101},  {}},
    {SteelBoots,      kLegendary, kHeavy, kBoots,  57,  23,     {191, 290},  {71, 101},  {}},
    {PlateArmor,      kLegendary, kHeavy, kArmor,  73,  50,     {304, 433},  {},         {}},
    {PlatePants,      kLegendary, kHeavy, kPants,  70,  40,     {2293, 421}, {},         {}},
    {PlateHelmet,     kLegendary, kHeavy, kHelmet, 71,  38,     {296, 425},  {},         {}},
    {PlateGloves,     kLegendary, kHeavy, kGloves, 67,  27,     {281, 410},  {},         {}},
    {PlateBoots,      kLegendary, kHeavy, kBoots,  67,  27,     {281, 410},  {},         {}},
    {DragonArmor,     kLegendary, kHeavy, kArmor,  84,  59,     {322, 441},  {95, 125},  {}},
    {DragonPants,     kLegendary, kHeavy, kPants,  80,  46,     {308, 426},  {92, 121},  {}},
    {DragonHelmet,    kLegendary, kHeavy, kHelmet, 82,  44,     {315, 434},  {93, 123},  {}},
    {DragonGloves,    kLegendary, kHeavy, kGloves, 77,  31,     {297, 416},  {89, 119},  {}},
    {DragonBoots,     kLegendary, kHeavy, kBoots,  79,  32,     {304, 423},  {91, 120},  {}},
    {LeatherArmor,    kLegendary, kLight, kArmor,  35,  23,     {51, 81},    {83, 142},  {}},
    {LeatherPants,    kLegendary, kLight, kPants,  33,  20,     {49, 79},    {79, 138},  {}},
    {LeatherHelmet,   kLegendary, kLight, kHelmet, 31,  17,     {47, 77},    {75, 135},  {}},
    {LeatherGloves,   kLegendary, kLight, kGloves, 29,  12,     {46, 75},    {72, 131},  {}},
    {LeatherBoots,    kLegendary, kLight, kBoots,  30,  11,     {47, 76},    {74, 133},  {}},
    {SilkArmor,       kLegendary, kLight, kArmor,  45,  27,     {60, 90},    {114, 183}, {}},
    {SilkPants,       kLegendary, kLight, kPants,  43,  23,     {58, 88},    {110, 179}, {}},
    {SilkHelmet,      kLegendary, kLight, kHelmet, 41,  21,     {56, 86},    {106, 175}, {}},
    {SilkGloves,      kLegendary, kLight, kGloves, 39,  13,     {55, 84},    {101, 171}, {}},
    {SilkBoots,       kLegendary, kLight, kBoots,  40,  14,     {56, 85},    {104, 173}, {}},
    {WindArmor,       kLegendary, kLight, kArmor,  57,  32,     {71, 101},   {152, 236}, {}},
    {WindPants,       kLegendary, kLight, kPants,  55,  29,     {69, 99},    {152, 231}, {}},
    {WindHelmet,      kLegendary, kLight, kHelmet, 53,  26,     {67, 97},    {147, 226}, {}},
    {WindGloves,      kLegendary, kLight, kGloves, 51,  17,     {65, 95},    {142, 221}, {}},
    {WindBoots,       kLegendary, kLight, kBoots,  52,  19,     {66, 96},    {142, 224}, {}},
    {SpiritArmor,     kLegendary, kLight, kArmor,  69,  38,     {102, 142},  {185, 264}, {}},
    {SpiritPants,     kLegendary, kLight, kPants,  67,  35,     {100, 140},  {180, 260}, {}},
    {SpiritHelmet,    kLegendary, kLight, kHelmet, 65,  32,     {98, 137},   {176, 255}, {}},
    {SpiritGloves,    kLegendary, kLight, kGloves, 63,  22,     {95, 135},   {171, 250}, {}},
    {SpiritBoots,     kLegendary, kLight, kBoots,  65,  25,     {98, 137},   {176, 226}, {}},
    {GuardianArmor,   kLegendary, kLight, kArmor,  82,  46,     {118, 158},  {216, 296}, {}},
    {GuardianPants,   kLegendary, kLight, kPants,  79,  40,     {114, 156},  {209, 287}, {}},
    {GuardianHelmet,  kLegendary, kLight, kHelmet, 78,  38,     {113, 153},  {207, 283}, {}},
    {GuardianGloves,  kLegendary, kLight, kGloves, 75,  28,     {110, 150},  {200, 278}, {}},
    {GuardianBoots,   kLegendary, kLight, kBoots,  77,  30,     {112, 150},  {204, 282}, {}},
    {PadArmor,        kLegendary, kCloth, kArmor,  35,  21,     {},          {},         {61, 101}},
    {PadPants,        kLegendary, kCloth, kPants,  33,  17,     {},          {},         {59, 99}},
    {PadHelmet,       kLegendary, kCloth, kHelmet, 30,  18,     {},          {},         {34, 74}},
    {PadGloves,       kLegendary, kCloth, kGloves, 28,  14,     {},          {},         {46, 76}},
    {PadBoots,        kLegendary, kCloth, kBoots,  29,  16,     {},          {},         {47, 77}},
    {BoneArmor,       kLegendary, kCloth, kArmor,  47,  28,     {},          {},         {86, 136}},
    {BonePants,       kLegendary, kCloth, kPants,  45,  24,     {},          {},         {84, 133}},
    {BoneHelmet,      kLegendary, kCloth, kHelmet, 43,  22,     {},          {},         {51, 101}},
    {BoneGloves,      kLegendary, kCloth, kGloves, 39,  15,     {},          {},         {53, 83}},
    {BoneBoots,       kLegendary, kCloth, kBoots,  41,  17,     {},          {},         {66, 106}},
    {SphinxArmor,     kLegendary, kCloth, kArmor,  63,  33,     {},          {},         {106, 156}},
    {SphinxPants,     kLegendary, kCloth, kPants,  59,  30,     {},          {},         {100, 151}},
    {SphinxHelmet,    kLegendary, kCloth, kHelmet, 57,  27,     {},          {},         {81, 121}},
    {SphinxGloves,    kLegendary, kCloth, kGloves, 53,  20,     {},          {},         {61, 94}},
    {SphinxBoots,     kLegendary, kCloth, kBoots,  55,  22,     {},          {},         {79, 119}},
    {LegendaryArmor,  kLegendary, kCloth, kArmor,  81,  41,     {},          {},         {127, 176}},
    {LegendaryPants,  kLegendary, kCloth, kPants,  78,  38,     {},          {},         {123, 172}},
    {LegendaryHelmet, kLegendary, kCloth, kHelmet, 78,  36,     {},          {},         {97, 136}},
    {LegendaryGloves, kLegendary, kCloth, kGloves, 69,  26,     {},          {},         {71, 103}},
    {LegendaryBoots,  kLegendary, kCloth, kBoots,  71,  28,     {},          {},         {93, 134}},
};

// Seventeen shields at three rarities. The first thirteen are grouped by rarity and ask for
// strength, with agility added only for the Dragon Shield and the Legendary Shield. The last four,
// from the Bone Shield on, are grouped by name and ask for a little strength along with
// intelligence and mind. For these four the defence stays the same at every rarity and only the
// rate grows: the Bone Shield keeps 2 while its rate goes 3, 18, 33.
constexpr ShieldRow kShields[] = {
  // name              rarity      drop defence rate strength    agility     intelligence and mind
    {SmallRoundShield, kNormal,    3,   2,      2,   {26, 108},  {},         {}},
    {RoundShield,      kNormal,    6,   3,      6,   {34, 128},  {},         {}},
    {Aegis,            kNormal,    9,   4,      9,   {47, 164},  {},         {}},
    {BronzeShield,     kNormal,    12,  5,      12,  {59, 188},  {},         {}},
    {TowerShield,      kNormal,    15,  6,      15,  {69, 198},  {},         {}},
    {PlateShield,      kNormal,    18,  7,      18,  {84, 225},  {},         {}},
    {PaviseShield,     kNormal,    25,  9,      25,  {110, 250}, {},         {}},
    {KiteShield,       kNormal,    30,  10,     30,  {137, 289}, {},         {}},
    {DragonShield,     kNormal,    35,  11,     35,  {125, 242}, {62, 108},  {}},
    {KnightShield,     kNormal,    40,  12,     40,  {176, 328}, {},         {}},
    {LaspisShield,     kNormal,    45,  13,     45,  {195, 347}, {},         {}},
    {HeatredShield,    kNormal,    54,  14,     54,  {246, 410}, {},         {}},
    {LegendaryShield,  kNormal,    60,  15,     60,  {236, 376}, {92, 138},  {}},
    {SmallRoundShield, kUnique,    15,  9,      18,  {52, 134},  {},         {}},
    {RoundShield,      kUnique,    18,  10,     21,  {54, 158},  {},         {}},
    {Aegis,            kUnique,    21,  11,     24,  {86, 202},  {},         {}},
    {BronzeShield,     kUnique,    24,  12,     27,  {101, 229}, {},         {}},
    {TowerShield,      kUnique,    27,  13,     30,  {111, 239}, {},         {}},
    {PlateShield,      kUnique,    30,  14,     33,  {129, 270}, {},         {}},
    {PaviseShield,     kUnique,    37,  16,     40,  {155, 295}, {},         {}},
    {KiteShield,       kUnique,    42,  17,     45,  {186, 338}, {},         {}},
    {DragonShield,     kUnique,    47,  18,     50,  {163, 278}, {77, 123},  {}},
    {KnightShield,     kUnique,    52,  19,     55,  {225, 377}, {},         {}},
    {LaspisShield,     kUnique,    57,  20,     60,  {244, 396}, {},         {}},
    {HeatredShield,    kUnique,    66,  21,     69,  {299, 463}, {},         {}},
    {LegendaryShield,  kUnique,    72,  22,     75,  {281, 421}, {102, 153}, {}},
    {SmallRoundShield, kLegendary, 28,  16,     33,  {78, 160},  {},         {}},
    {RoundShield,      kLegendary, 31,  17,     36,  {84, 188},  {},         {}},
    {Aegis,            kLegendary, 34,  18,     39,  {122, 239}, {},         {}},
    {BronzeShield,     kLegendary, 37,  19,     42,  {142, 270}, {},         {}},
    {TowerShield,      kLegendary, 40,  20,     45,  {152, 280}, {},         {}},
    {PlateShield,      kLegendary, 43,  21,     48,  {174, 315}, {},         {}},
    {PaviseShield,     kLegendary, 50,  22,     55,  {200, 340}, {},         {}},
    {KiteShield,       kLegendary, 55,  23,     60,  {234, 386}, {},         {}},
    {DragonShield,     kLegendary, 60,  24,     65,  {200, 417}, {92, 138},  {}},
    {KnightShield,     kLegendary, 65,  26,     70,  {273, 425}, {},         {}},
    {LaspisShield,     kLegendary, 70,  26,     75,  {293, 445}, {},         {}},
    {HeatredShield,    kLegendary, 79,  27,     84,  {351, 515}, {},         {}},
    {LegendaryShield,  kLegendary, 85,  28,     90,  {326, 466}, {112, 168}, {}},
    {BoneShield,       kNormal,    3,   2,      3,   {3, 11},    {},         {26, 97}},
    {BoneShield,       kUnique,    16,  2,      18,  {6, 14},    {},         {48, 121}},
    {BoneShield,       kLegendary, 28,  2,      33,  {8, 16},    {},         {70, 144}},
    {FatefulShield,    kNormal,    9,   4,      9,   {5, 17},    {},         {42, 147}},
    {FatefulShield,    kUnique,    22,  4,      24,  {9, 21},    {},         {76, 181}},
    {FatefulShield,    kLegendary, 34,  4,      39,  {13, 24},   {},         {109, 215}},
    {MagicalShield,    kNormal,    15,  6,      15,  {7, 20},    {},         {62, 178}},
    {MagicalShield,    kUnique,    18,  6,      30,  {12, 24},   {},         {100, 215}},
    {MagicalShield,    kLegendary, 40,  6,      45,  {16, 28},   {},         {138, 252}},
    {MiracleShield,    kNormal,    48,  8,      48,  {21, 34},   {},         {184, 305}},
    {MiracleShield,    kUnique,    61,  8,      63,  {26, 39},   {},         {223, 344}},
    {MiracleShield,    kLegendary, 73,  8,      78,  {30, 43},   {},         {261, 383}},
};
// clang-format on

}  // namespace

// Builds a fresh list on every call and hands it to the caller by value. The set pieces come first
// and the shields after them, each in table order, which makes 225 pieces and 51 shields, 276
// definitions in all. Nothing is filtered or checked on the way, so a row added to either table
// shows up in the result without any other change here.
List GetArmors() {
  List armors;
  for (const auto& row : kPieces) {
    // Append takes what every kind of item has, and the lines below fill in what is particular to
    // armour. The result has to be held by reference, because a copy would take those values and
    // leave the listed item without them. The reference is used only until the next Append, so
    // nothing here depends on earlier items staying where they are in the list.
    auto& piece = Append<ArmorItem>(armors, row.name, ItemType::Armor, row.rarity, row.dropLevel);
    // To the left of the equals sign ArmorType is a member of the item; elsewhere in the file the
    // same word names the type whose values the table uses.
    piece.ArmorType = row.piece;
    // Set for pieces only. The loop over shields leaves this member as the new item came, so code
    // that reads the weight should look at ArmorType first.
    piece.ArmorSubType = row.weight;
    // The one value that isn't copied straight from the row. The legendary Dragon Armor, listed
    // with 59, gets 62. DefenseRate isn't touched in this loop, as pieces have no column for it.
    piece.Defense = row.defense + kSetPieceDefenseBonus;
    // The arguments go by position: strength, agility, intelligence, mind. No piece asks for mind,
    // so the last is always blank, even for cloth, whose intelligence range is filled.
    piece.SetRequirements(row.strength, row.agility, row.intelligence, {});
  }
  // A separate loop because the row type differs, and with it the rules: no defence bonus, a
  // defence rate, a fixed slot and a demand on mind. Running it second is what puts the shields at
  // the end of the list.
  for (const auto& row : kShields) {
    // Shields are filed under the same ItemType and the same class as set pieces, so only
    // ArmorType, set on the next line, tells the two apart.
    auto& shield = Append<ArmorItem>(armors, row.name, ItemType::Armor, row.rarity, row.dropLevel);
    // The same for every row, which is why ShieldRow has no column for it. Without this line a
    // shield would keep whatever slot a new ArmorItem starts with.
    shield.ArmorType = ArmorType::Shield;
    // Taken as listed, without kSetPieceDefenseBonus: the normal Aegis has 4 in the table and 4 in
    // the item.
    shield.Defense = row.defense;
    // Filled for shields only. For the Bone, Fateful, Magical and Miracle Shields it is the one
    // defensive value that rises with rarity.
    shield.DefenseRate = row.defenseRate;
    // The shared range goes in twice, as intelligence and as mind. The normal Miracle Shield asks
    // for {184, 305} of each, next to {21, 34} strength; a Kite Shield passes a blank range for
    // both.
    shield.SetRequirements(row.strength, row.agility, row.intelligenceAndMind, row.intelligenceAndMind);
  }
  // The list is local, so returning it by name lets it be moved or built in place instead of
  // copied.
  return armors;
}

}  // namespace morvane::ItemDefinitions
