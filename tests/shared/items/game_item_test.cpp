/*
 * Covers single items: the formulas that turn level and rarity into stats, how options change the
 * rarity, equality, the byte form sent over the wire, and the texts and icons shown to a player.
 * Items come mostly from MapByName, which attaches the catalogue record that stats are read from.
 * Id, rarity, options and the like are held by the item itself, and several tests check what
 * happens when the two no longer match or the record is absent.
 */
#include "shared/items/game_item.h"

#include <gtest/gtest.h>

#include "shared/items/aditional_option_provider.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/item_texts.h"
#include "shared/items/loot_item.h"

namespace morvane {
namespace {

using GameItemMapper::MapByName;
using Ids = std::vector<uint8_t>;

TEST(ItemFormulas, BonusesFollowLevelAndRarity) {
  // Damage rises by 3 a level up to 24 at level 8 and jumps to 36 at level 9. After that the step
  // itself grows by one each time: 5, 6, 7 and so on. Defense keeps to 4 a level through level 9
  // and then adds 6, 7, 8.
  constexpr int kDamage[] = {0, 3, 6, 9, 12, 15, 18, 21, 24, 36, 41, 47, 54, 62, 71, 81};
  constexpr int kDefense[] = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 42, 49, 57, 66, 76, 87};
  constexpr int kMagic[] = {0, 3, 6, 10, 13, 17, 20, 24, 27, 31, 36, 42, 49, 57, 66, 76};
  // Up to level 8 these are the plain values of the next level, and from level 9 on the plain
  // value plus 3: 31 becomes 34 and 76 becomes 79.
  constexpr int kRareMagic[] = {3, 6, 10, 13, 17, 20, 24, 27, 31, 34, 39, 45, 52, 60, 69, 79};
  ScriptedItemDto staff;
  staff.damageMin = staff.magicPower = 100;
  for (uint8_t level = 0; level < 16; ++level) {
    for (const auto rarity : RarityType::GetAll()) {
      SCOPED_TRACE(testing::Message() << rarity.Name << " +" << int{level});
      // Only Magic and Rare earn the extra points; Legendary and Unique get the same as Normal.
      const bool bonus = rarity == RarityType::Magic || rarity == RarityType::Rare;
      EXPECT_EQ(staff.DamageMininum(level, rarity.Id), 100 + kDamage[level] + (bonus ? 3 : 0));
      EXPECT_EQ(staff.Defense(level, rarity.Id), kDefense[level] + (bonus ? 4 : 0));
      EXPECT_EQ(staff.MagicPower(level, rarity.Id), 100 + (bonus ? kRareMagic : kMagic)[level]);
      EXPECT_EQ(staff.DefenseRete(level, rarity.Id), 0);
    }
  }
  // The growth goes on to the largest level a byte can hold: 36 at level 9 plus the steps 5 to
  // 250, which add up to 31365.
  EXPECT_EQ(staff.DamageMininum(255, 0), 100 + 31401);
  EXPECT_EQ(staff.Defense(255, 0), 31647);
}

TEST(ItemFormulas, SetPiecesReachTheirRequirementSoonerThanShields) {
  constexpr int kShield[] = {20, 26, 32, 38, 44, 50, 56, 63, 69, 75, 81, 87, 93, 100, 106, 112};
  constexpr int kHelmet[] = {20, 27, 34, 41, 49, 56, 63, 70, 78, 85, 92, 100, 107, 114, 121, 129};
  ScriptedItemDto shield;
  shield.itemType = ItemType::Armor;
  shield.armorType = ArmorType::Shield;
  shield.reqStrength = 20;
  // These are not caps. The shield climbs from 20 to 100 by level 13 and the helmet by level 11,
  // and both go on at the same rate, to 112 and 129 at level 15.
  shield.maxReqStrength = shield.maxReqAgility = 100;
  ScriptedItemDto helmet = shield;
  helmet.armorType = ArmorType::Helmet;
  for (uint8_t level = 0; level < 16; ++level) {
    EXPECT_EQ(shield.StrenghtRequirement(level), kShield[level]);
    EXPECT_EQ(helmet.StrenghtRequirement(level), kHelmet[level]);
    // The upper agility value is set but the base is zero, and an item without a base requirement
    // does not gain one by level.
    EXPECT_EQ(shield.AgilityRequirement(level), 0);
    // A shield gains a single point a level, and being Rare adds nothing.
    EXPECT_EQ(shield.Defense(level, RarityType::Ids::Rare), level);
  }
}

TEST(ItemFormulas, WingsGrowByWholeSteps) {
  const auto wings = MapByName("Angel Wings", 2);
  EXPECT_EQ(wings.WingsRequiredLevel(), 158);
  EXPECT_EQ(wings.WingsIncreaseProcDamage(), 18);
  EXPECT_EQ(wings.WingsAbsorbDamage(), 14);
  // A ring has no wing stats, so the answer is zero and not an error.
  EXPECT_EQ(MapByName("Ring", 2).WingsRequiredLevel(), 0);
}

TEST(GameItem, OptionsSetTheRarityUnlessTheyAreAbsent) {
  auto sword = ItemsData::Get(400, RarityType::Unique);
  // An absent list, in either form, leaves the rarity alone. The empty list further down counts as
  // a choice of no options and makes the sword Normal.
  sword.SetOptions(OptionIds());
  sword.SetOptions(std::optional<std::vector<EquipmentOptionType>>());
  EXPECT_EQ(sword.RarityType(), RarityType::Unique);
  EXPECT_FALSE(sword.GetEquipmentOptionTypes());

  sword.SetOptions(EquipmentOptionType::WeaponOptions());
  EXPECT_EQ(sword.RarityType(), RarityType::Legendary);
  EXPECT_EQ(sword.GetEquipmentOptionTypes(), EquipmentOptionType::WeaponOptions());

  sword.SetOptions(Ids{});
  EXPECT_EQ(sword.RarityType(), RarityType::Normal);
  EXPECT_EQ(sword.DamageMin(), 18) << "the unique record stays attached";
  // Changing the options changes the rarity but not the attached record. Looking the record up
  // again for the new rarity takes the damage from 18 to 3.
  sword.MapScriptedItem();
  EXPECT_EQ(sword.DamageMin(), 3);
}

TEST(GameItem, ComparesByItsFieldsAndReadsWithoutARecord) {
  GameItem bare;
  bare.scriptedItemId = 32;
  bare.rarity = RarityType::Ids::Legendary;
  bare.amount = 1;
  EXPECT_TRUE(bare.IsQuestItem());
  auto mapped = MapByName("Orb of Divine (Quest item)");
  // One item has a record attached and the other does not, so equality has to rest on the item's
  // own fields.
  EXPECT_EQ(bare, mapped);

  // An absent list and an empty one are different values, both here and in the byte form.
  bare.equipmentOptions = Ids{};
  EXPECT_NE(bare, mapped);
  bare.equipmentOptions = Ids{1, 2};
  mapped.equipmentOptions = Ids{1, 2};
  EXPECT_EQ(bare, mapped);

  // Coins count as empty and still have a type of their own, so IsEmpty alone does not tell them
  // from nothing.
  EXPECT_TRUE(GameItem::Coins().IsEmpty());
  EXPECT_EQ(GameItem::Coins().ItemType(), ItemType::Coins);
  EXPECT_EQ(GameItem::Empty().ItemType(), ItemType::None);
}

TEST(GameItem, OnlyOneHandedCloseWeaponsFitTheOffHand) {
  for (const auto name : {"Short Sword", "Small Axe", "Mace"}) EXPECT_TRUE(MapByName(name).CanBeOffhand()) << name;
  // Aegis goes into the off-hand slot as a shield, but this question is about weapons only.
  for (const auto name : {"Giant Sword", "Spear", "Bow", "Wooden Staff", "Aegis"}) {
    EXPECT_FALSE(MapByName(name).CanBeOffhand()) << name;
  }
}

TEST(GameItemWire, HasItsExactForm) {
  auto potions = MapByName("Potion");
  potions.amount = 20;
  // The four 0xFF bytes are a count of -1, which marks an absent option list. Numbers are written
  // with the low byte first.
  EXPECT_EQ(ToBytes(potions), (Bytes{1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x14, 0, 0}));

  auto ring = MapByName("Ring", 3);
  ring.SetOptions(Ids{7, 13, 8});
  ring.SetAdditionalOption(AdditionalOption::Amber);
  ring.petLife = 0x1234;
  const LootItem entry{5, ring, 1, false};
  const Bytes bytes = {5, 0, 0, 0, 11, 0, 0, 0, 3, 3, 0, 0, 0, 7, 13, 8, 3, 3, 1, 0x34, 0x12, 1, 0, 0, 0, 0};
  EXPECT_EQ(ToBytes(entry), bytes);
  EXPECT_EQ(FromBytes<LootItem>(bytes), entry);
  // The required level is not among the bytes, so reading must attach the catalogue record as
  // well.
  EXPECT_EQ(FromBytes<LootItem>(bytes).gameItem.RequiredLevel(), 30);

  ring.SetOptions(Ids{});
  // These cover an absent list, an empty list and the empty item, which have to stay distinct
  // after a round trip.
  for (const auto& item : {potions, ring, GameItem::Empty()}) EXPECT_EQ(FromBytes<GameItem>(ToBytes(item)), item);
}

TEST(GameItemWire, RefusesBadBytes) {
  const Bytes unknownItem = {211, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
  const Bytes unknownRarity = {200, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 1, 0, 0};
  // The count claims 2147483647 options with five bytes left, so it has to be checked against the
  // remaining input before it is used.
  const Bytes countPastTheEnd = {200, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 1, 0, 0};
  for (const auto& bytes : {unknownItem, unknownRarity, countPastTheEnd})
    EXPECT_THROW(FromBytes<GameItem>(bytes), WireError);
}

TEST(LootIdCounter, SkipsZeroAndTheLargestValue) {
  // The start is one below the largest 32-bit value. The next two candidates, 4294967295 and 0,
  // are both passed over, which gives 1.
  LootIdCounter ids(4294967294);
  EXPECT_EQ(ids.NextLootId(), 4294967294);
  EXPECT_EQ(ids.NextLootId(), 1u);
}

TEST(AdditionalOptions, GrowFromTheirLowerToTheirUpperBound) {
  // Brutal runs from 4 at level 0 to 28 at level 13. At level 9 that is 24 * 9 / 13, cut to 16,
  // plus 4, which makes 20.
  const struct {
    AdditionalOption option;
    uint8_t level;
    std::string_view text;
  } cases[] = {
      {AdditionalOption::Brutal, 0, "Additional damage +4"},
      {AdditionalOption::Brutal, 9, "Additional damage +20"},
      {AdditionalOption::Brutal, 13, "Additional damage +28"},
      {AdditionalOption::ManaRegen, 3, "Automatic Mana Recovery +1%"},
      {AdditionalOption::ManaRegen, 4, "Automatic Mana Recovery +2%"},
      {AdditionalOption::ProcBuffSkillsDuration, 13, "Additional buff duration +10%"},
      {AdditionalOption::None, 5, ""},
  };
  for (const auto& [option, level, text] : cases) {
    auto ring = MapByName("Ring", level);
    ring.SetAdditionalOption(option);
    EXPECT_EQ(GetInfo(ring), text);
  }
  // An item without an option has the value zero, while asking for an option by a number outside
  // the table throws.
  EXPECT_EQ(AditionalOptionProvider::GetValue(MapByName("Ring")), 0);
  EXPECT_ANY_THROW(AditionalOptionProvider::GetValue(0, 0));
  EXPECT_ANY_THROW(AditionalOptionProvider::GetValue(25, 0));
}

TEST(ItemTexts, NameSummariseAndPictureEachKind) {
  const struct {
    std::string_view name, info, description, icon;
  } cases[] = {
      {"Short Sword", "damage: 3-7  attack speed: 20", "", "ItemIcons/Swords/Short Sword"},
      {"Round Shield", "defense: 3", "", "ItemIcons/Shields/Round Shield"},
      {"Bronze Armor", "defense: 13", "Full Heavy set gives 10% more defense", "ItemIcons/Armors/Bronze Armor"},
      {"Town Portal Scroll", "amount: 1", "", "ItemIcons/Town Portal Scroll"},
      {"Collector", "", "Automatically collects Coins", "ItemIcons/Collector"},
  };
  for (const auto& [name, info, description, icon] : cases) {
    const auto item = MapByName(name);
    EXPECT_EQ(item.FullName(), name);
    EXPECT_EQ(GetInfo(item), info);
    EXPECT_EQ(GetDescription(item), description);
    EXPECT_EQ(ItemIconProvider::Get(item), icon);
  }

  auto ring = MapByName("Ring", 3);
  ring.SetAdditionalOption(AdditionalOption::Brutal);
  // The option goes in front of the name and the level behind it; neither shows on the plain items
  // above.
  EXPECT_EQ(ring.FullName(), "Brutal Ring +3");
}

}  // namespace
}  // namespace morvane
