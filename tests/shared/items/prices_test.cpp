/*
 * Pins what items cost and what merchants charge and pay for them. Weapons and armour go through
 * PriceOf, which builds a ring, gives it scripted values and corrects them so that the item shows
 * the figures asked for; other items are looked up by name and priced as they are. The last test
 * walks the merchant tables and maps each row to its item, so a change to prices can break a row
 * there.
 */
#include <gtest/gtest.h>

#include "shared/items/game_item_mapper.h"
#include "shared/items/merchant_prices_provider.h"

namespace morvane {
namespace {

using GameItemMapper::MapByName;

GameItem WithOptions(GameItem item, size_t count) {
  item.SetOptions(std::vector<uint8_t>(count, 1));
  return item;
}

// The price of an item whose values at that level and rarity are exactly those of `shown`.
int PriceOf(ScriptedItemDto shown, uint8_t level, uint8_t rarity, uint8_t additionalOption = 0) {
  // The number of options equals the rarity, so an item of rarity 2 is priced with two of them.
  auto item = WithOptions(MapByName("Ring", level), rarity);
  item.SetAdditionalOption(additionalOption);
  item.SetScriptedItem(shown);
  // Whatever the item shows beyond the raw value is its own bonus, and taking that off the raw
  // value brings the total back to the wanted figure: if 10 shows as 13, the raw value becomes 7,
  // and 7 + 3 is 10. This holds as long as the bonus does not depend on the raw value.
  shown.damageMin -= item.DamageMin() - shown.damageMin;
  shown.damageMax -= item.DamageMax() - shown.damageMax;
  shown.magicPower -= item.MagicPower() - shown.magicPower;
  shown.defense -= item.Defense() - shown.defense;
  shown.defenceRate -= item.DefenseRate() - shown.defenceRate;
  return item.GetBuyPrice();
}

int WeaponPrice(int min, int max, int magic, uint8_t level, uint8_t rarity) {
  ScriptedItemDto weapon;
  weapon.itemType = ItemType::Weapon;
  weapon.damageMin = min;
  weapon.damageMax = max;
  weapon.magicPower = magic;
  return PriceOf(weapon, level, rarity);
}

int ArmorPrice(int defense, int rate, uint8_t level, uint8_t rarity, uint8_t additionalOption) {
  ScriptedItemDto armor;
  armor.itemType = ItemType::Armor;
  armor.defense = defense;
  armor.defenceRate = rate;
  return PriceOf(armor, level, rarity, additionalOption);
}

TEST(ItemPrices, FollowTheFormulaOfEachKind) {
  EXPECT_EQ(WeaponPrice(10, 15, 0, 0, 0), 600);
  EXPECT_EQ(WeaponPrice(10, 15, 0, 2, 1), 2250);
  EXPECT_EQ(WeaponPrice(20, 30, 0, 3, 2), 8190);
  EXPECT_EQ(WeaponPrice(10, 15, 5, 9, 4), 23436);
  EXPECT_EQ(ArmorPrice(10, 0, 0, 0, 0), 1000);
  EXPECT_EQ(ArmorPrice(10, 0, 1, 0, 0), 1350);
  EXPECT_EQ(ArmorPrice(10, 5, 2, 2, 6), 12757);

  const std::pair<GameItem, int> cases[] = {
      {MapByName("Ring"), 1040},
      {WithOptions(MapByName("Ring", 3), 2), 2344},
      {WithOptions(MapByName("Necklace", 9), 4), 15400},
      {MapByName("Hi-Ether"), 330},
      {MapByName("Orb of Chance"), 400000},
      {MapByName("Orb of Divine (Quest item)"), 1},
      {MapByName("Winging"), 5000},
      {MapByName("Chaos Bow Grip"), 5000},
      {MapByName("Devil Arena Invitation", 2), 10400},
      {MapByName("Feather"), 200000},
      {MapByName("Devil Eye", 3), 4000},
      {MapByName("Angel Wings"), 1},
  };
  for (const auto& [item, price] : cases) {
    EXPECT_EQ(item.GetBuyPrice(), price) << item.FullName();
  }
}

// The tenth is cut to a whole number, so an item priced at 1 sells for 0. The level 4 invitation
// is held down to 1 by what a merchant asks, while level 5 has no such limit.
TEST(ItemPrices, MerchantsPayATenthButNoMoreThanTheyAsk) {
  EXPECT_EQ(MapByName("Orb of Chance").GetSellPrice(), 40000);
  EXPECT_EQ(MapByName("Angel Wings").GetSellPrice(), 0);
  EXPECT_EQ(MapByName("Devil Arena Invitation", 4).GetSellPrice(), 1);
  EXPECT_EQ(MapByName("Devil Arena Invitation", 5).GetSellPrice(), 1850) << "no merchant sells this level";
}

TEST(MerchantLists, EveryRowResolvesAndNoneResellsAtAProfit) {
  std::vector<size_t> sizes;
  for (const auto npc : EnumValues<NpcType>()) {
    if (!MerchantPricesProvider::IsMerchant(npc)) {
      EXPECT_THROW(MerchantPricesProvider::GetMerchantItems(npc), std::out_of_range);
      continue;
    }
    const auto& rows = MerchantPricesProvider::GetMerchantItems(npc);
    sizes.push_back(rows.size());
    for (const auto& row : rows) {
      const auto item = GameItemMapper::Map(row);
      EXPECT_EQ(std::tuple(item.Name(), item.itemLevel, item.rarity, item.amount),
                std::tuple(row.name, row.level, row.rarity, 1));
      EXPECT_LE(item.GetSellPrice(), row.price) << row.name;
    }
  }
  // The sizes stand in the order of NpcType, so a new row or a reordered merchant changes this
  // list.
  EXPECT_EQ(sizes, (std::vector<size_t>{18, 25, 23, 21, 6, 18}));
}

}  // namespace
}  // namespace morvane
