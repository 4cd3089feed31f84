#include <gtest/gtest.h>

#include "database/mappers/game_market_item_mapper.h"
#include "database/mappers/stored_item_mapper.h"
#include "shared/items/game_item_mapper.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using GameItemMapper::MapByName;

GameMarketItem Listed(const GameItem& item) {
  return GameMarketItemMapper::Map(StoredItemMapper::ToListing(item, "Ann", 1000));
}

// A listing is dated by the world that lists it.
TEST(StoredItems, ComeBackAsTheyWereFromARowASlotAndAListing) {
  const TestWorld world;
  GameItem sword = MapByName("Gladius", 7);
  sword.SetOptions(std::vector{EquipmentOptionType::CriticalRateOption, EquipmentOptionType::IncreaseDamageOption});
  sword.SetAdditionalOption(AdditionalOption::Brutal);
  GameItem pet = MapByName("Safeguard");
  pet.petLife = 17;
  GameItem part = MapByName("Chaos Axe Head");
  part.rarity = RarityType::Ids::Unique;
  GameItem potions = MapByName("Potion");
  potions.amount = 200;

  for (const GameItem& item : {sword, pet, part, potions, MapByName("Orb of Divine")}) {
    EXPECT_EQ(StoredItemMapper::ToItem(StoredItemMapper::ToRow(item)), item) << item.Name();
    EXPECT_EQ(Listed(item).GameItem(), item) << item.Name();
  }
  EXPECT_EQ(StoredItemMapper::ToItem(StoredItemMapper::ToSlot(sword, CharacterEquipmentType::Weapon)), sword);
}

TEST(StoredItems, NoOptionsAreAbsentAndARowWithoutAnItemIsEmpty) {
  const TestWorld world;
  GameItem orb = MapByName("Orb of Divine");
  orb.equipmentOptions = std::vector<uint8_t>();
  EXPECT_FALSE(StoredItemMapper::ToRow(orb).EquipmentOptionTypes);
  EXPECT_FALSE(Listed(orb).equipmentOptions);

  EXPECT_TRUE(StoredItemMapper::ToItem(CharacterEquipment{}).IsEmpty());
  EXPECT_TRUE(StoredItemMapper::ToItem(CharacterEquipment{.ScriptedItemId = 0}).IsEmpty());
  EXPECT_TRUE(StoredItemMapper::ToItem(CharacterInventory{.ScriptedItemId = 1, .Amount = 0}).IsEmpty());
}

TEST(Listings, CountTheirHoursToTheNearestOne) {
  TestWorld world;
  const UtcTime placed = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
  world.SetUtcNow(placed);
  const GameMarketItem listing = Listed(MapByName("Potion"));
  EXPECT_EQ(listing.createDateTics, 630'822'816'000'000'000);

  const std::pair<std::chrono::seconds, int> cases[] = {
      {0h, 168}, {84h + 30min, 83}, {167h + 29min + 59s, 1}, {167h + 30min, 0}, {200h, -32}};
  for (const auto& [age, hoursLeft] : cases) {
    world.SetUtcNow(placed + age);
    EXPECT_EQ(listing.HoursLeftToExpire(), hoursLeft) << age.count();
  }
}

TEST(Listings, NameTheirCategory) {
  const TestWorld world;
  const std::pair<const char*, const char*> cases[] = {
      {"Ring", "Ring"}, {"Bronze Armor", "Heavy Armor"}, {"Aegis", "Shield"}, {"Gladius", "Sword"}};
  for (const auto& [name, category] : cases) EXPECT_EQ(Listed(MapByName(name)).Category(), category);
  EXPECT_EQ(Listed(MapByName("Potion")).Category(), MapByName("Potion").ItemType().Name);
  EXPECT_EQ(GameMarketItemMapper::MapCoins(600).GameItem().Name(), GameItem::Coins().Name());
}

}  // namespace
}  // namespace morvane
