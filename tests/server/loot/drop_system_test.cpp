/*
 * Feeds scripted draws to the drop systems and checks which items and coins come out. Roll queues
 * the draws in the order a pass takes them, and AfterMisses pads the front so that the draw under
 * test meets its category. Changing the order or number of draws in a pass therefore shifts what
 * the padded cases test. One test uses a seeded generator instead and checks rules over 3000
 * rolls.
 */
#include "server/loot/drop_system.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "server/loot/drop_game_item_data.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

using Drops = std::vector<DropGameItem>;

// Above every chance tried here, so the category it meets drops nothing. Where a draw picks from a
// range, it picks the top end.
constexpr double kMiss = 1e9;

// Once the draws run out, every further one is as high as it can be.
Drops Roll(const DropSource& monster, const std::vector<double>& draws,
           DropSystemKind kind = DropSystemKind::Ordinary) {
  Random random;
  for (const double draw : draws) random.Script({draw});
  random.Fix(kMiss);
  return DropSystem::Of(kind).Init(monster, DropSystem::kMaxLoot, random);
}

std::vector<double> AfterMisses(size_t misses, std::vector<double> draws) {
  draws.insert(draws.begin(), misses, kMiss);
  return draws;
}

TEST(DropTables, HoldWhatTheCatalogueOffers) {
  const auto& tables = DropGameItemData::Instance();
  EXPECT_EQ(tables.equipmentDropItems.size(), 6u * (198 + 276));
  EXPECT_EQ(tables.chaosWeaponIngredients.size(), 12u);
  // Both bounds are inclusive, and the names below are compared in table order.
  const auto at36 =
      Where(tables.misc, [](const auto& drop) { return drop.minDropLevel <= 36 && 36 <= drop.maxDropLevel; });
  EXPECT_EQ(Select(at36, [](const auto& drop) { return drop.gameItem.FullName(); }),
            (std::vector<std::string>{"Devil Eye +2", "Devil Key +2", "Chaos Key +2", "Chaos Fang +2"}));
}

// A pass draws for: Blessing, Divine, Chance, equipment, jewellery from level 20, a pet from 23, misc, a potion, gold.
TEST(DropSystem, EachCategoryHasItsChance) {
  // At level 6 a pass takes seven draws, as jewellery and pets take none, so 5 misses lead to the
  // first potion draw and 5 + 7 to the second. Each further pass keeps 0.7 of the potion's chance:
  // 8000, 5600, and 1920 in the fifth pass. A boss keeps 0.85, hence 6800.
  const struct {
    DropSource monster;
    DropSystemKind kind;
    size_t misses;
    int chance;
    std::string_view name;
  } cases[] = {
      {{6}, DropSystemKind::Ordinary, 0, 11, "Orb of Blessing"},
      {{6}, DropSystemKind::Boss, 1, 32, "Orb of Divine"},
      {{25}, DropSystemKind::DevilArenaBoss, 2, 400, "Orb of Chance"},
      {{25}, DropSystemKind::Ordinary, 4, 210, "Necklace"},
      {{23}, DropSystemKind::Ordinary, 5, 400, "Safeguard"},
      {{6}, DropSystemKind::Ordinary, 4, 900, "Chaos Fang"},
      {{6}, DropSystemKind::Ordinary, 5, 8000, "Ether"},
      {{6}, DropSystemKind::Ordinary, 5 + 7, 5600, "Ether"},
      {{6}, DropSystemKind::Ordinary, 5 + 4 * 7, 1920, "Ether"},
      {{6}, DropSystemKind::Boss, 5 + 7, 6800, "Ether"},
      {{6, 0, "Golden Eagle"}, DropSystemKind::Ordinary, 0, 9, "Feather"},
  };
  for (const auto& [monster, kind, misses, chance, name] : cases) {
    SCOPED_TRACE(testing::Message() << name << " at " << chance);
    // A draw has to be below the chance: for 11, a draw of 11 gives nothing and 10 gives the orb.
    // Adding 0.0 makes the int a double, since braces reject the narrowing.
    EXPECT_TRUE(Roll(monster, AfterMisses(misses, {chance + 0.0}), kind).empty());
    const Drops drops = Roll(monster, AfterMisses(misses, {chance - 1.0}), kind);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(std::tuple(drops[0].gameItem.Name(), drops[0].amount), std::tuple(name, 1));
  }
}

TEST(DropSystem, GoldIsAThirdOfTheExperienceAndHalvesItsChance) {
  // A third of 300 is 100, and the draw after the hit shifts it by up to a tenth: 0 gives 90, the
  // top gives 110. Thirteen misses lead to the gold of the second pass.
  EXPECT_EQ(Roll({6, 300}, AfterMisses(6, {24999, 0})), Drops{DropGameItemMapper::MapCoins(90)});
  EXPECT_EQ(Roll({6, 300}, AfterMisses(13, {12499})), Drops{DropGameItemMapper::MapCoins(110)});
  EXPECT_EQ(Roll({6, 300}, AfterMisses(13, {12500})), Drops{});
  EXPECT_EQ(Roll({6, 0}, AfterMisses(6, {0})), Drops{DropGameItemMapper::MapCoins(0)});
}

TEST(DropSystem, RarityStepsDownWhereTheBandHasNoSuchPiece) {
  const struct {
    int level;
    std::vector<double> rarityDraws;
    RarityType rarity;
  } cases[] = {
      {40, {4}, RarityType::Legendary},
      {40, {5, 20}, RarityType::Unique},
      {40, {5, 21, 99}, RarityType::Rare},
      {40, {5, 21, 100, 499}, RarityType::Magic},
      {40, {5, 21, 100, 500}, RarityType::Normal},
      {18, {4}, RarityType::Unique},
      {6, {4}, RarityType::Rare},
  };
  for (auto [level, draws, rarity] : cases) {
    // The 0 makes the equipment drop, and the draws after it try the rarities from Legendary down.
    // At levels 18 and 6 the one hit is followed by misses alone, so the lower rarity comes from
    // stepping down, not from another hit.
    draws.insert(draws.begin(), 0);
    const GameItem item = Roll({level}, AfterMisses(3, draws)).at(0).gameItem;
    EXPECT_EQ(item.RarityType(), rarity) << level;
    EXPECT_EQ(item.equipmentOptions.size(), rarity.Id);
  }
}

TEST(DropSystem, ManyRollsKeepEveryRule) {
  Random random(7);
  const DropSystem generous({0.85f, 4000, 6000, 1500, 600, 100, 3});
  int setPieces = 0, withAdditionalOption = 0;
  for (int roll = 0; roll < 3000; ++roll) {
    const int level = 1 + roll % 100;
    const Drops drops = generous.Init({level, 100}, 5, random);
    EXPECT_LE(drops.size(), 5u);
    EXPECT_LE(Count(drops, &DropGameItem::isCoins), 1);
    for (const DropGameItem& drop : drops) {
      const GameItem& item = drop.gameItem;
      SCOPED_TRACE(testing::Message() << item.FullName() << " at level " << level);
      EXPECT_NE(item.Name(), "Town Portal Scroll");
      EXPECT_FALSE(item.ItemType() == ItemType::Orb && level < 5);
      EXPECT_EQ(std::set(item.equipmentOptions.begin(), item.equipmentOptions.end()).size(),
                item.equipmentOptions.size());
      if (item.IsSetPiece()) {
        ++setPieces;
        withAdditionalOption += item.additionalOption != 0;
      } else {
        EXPECT_EQ(item.additionalOption != 0, item.ItemType() == ItemType::Jewelery);
      }
      if (item.IsWeapon() || item.ItemType() == ItemType::Armor) {
        // Each item level adds 3: a piece from level 10 at +2 counts as 16 and may drop at levels
        // 15 to 19.
        const int own =
            ScriptedItemsData::Instance().Get(item.scriptedItemId, item.rarity).MinDropLevel + 3 * item.itemLevel;
        EXPECT_TRUE(own - 1 <= level && level <= own + 3);
      }
    }
  }
  EXPECT_NEAR(100.0 * withAdditionalOption / setPieces, 25, 4);
}

TEST(EventMonsterDropSystem, DropsFromItsPoolFirst) {
  EXPECT_EQ(Roll({10}, {59}, DropSystemKind::Eikthyrnir), Drops{DropGameItemData::Instance().divine});

  // A first draw of 60 or more gives the ring instead of the orb, and the next picks its rarity: 0
  // is Normal, 1 is Magic.
  const GameItem ring = Roll({10}, {60, 1}, DropSystemKind::Eikthyrnir).at(0).gameItem;
  EXPECT_EQ(std::tuple(ring.FullName(), ring.RarityType()), std::tuple("Ring +6", RarityType::Magic));
  EXPECT_EQ(Roll({10}, {kMiss, 0}, DropSystemKind::Eikthyrnir).at(0).gameItem.RarityType(), RarityType::Normal);

  const Drops ofLich = Roll({70}, {}, DropSystemKind::Lich);
  ASSERT_EQ(ofLich.size(), 2u);
  EXPECT_EQ(ofLich[1].gameItem.equipmentOptions.size(), 4u);
  EXPECT_EQ(Roll({70}, std::vector(99, 0.0), DropSystemKind::Lich).size(), 5u);
}

}  // namespace
}  // namespace morvane
