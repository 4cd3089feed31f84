/*
 * Checks how item lists stack, fill up and give items back, and how worn equipment is judged.
 * Adding and taking work on the same list, so several tests carry its state from one expectation
 * to the next and their order matters. Equipment is a map keyed by slot id, and the slot comes
 * from the item's own kind.
 */
#include "shared/items/inventory.h"

#include <gtest/gtest.h>

#include "shared/items/equipment.h"
#include "shared/items/game_item_mapper.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

using GameItemMapper::MapByName;
using Slot = CharacterEquipmentType;

// The amount is a byte, so 255 is the most that one stack can hold.
GameItem Potions(uint8_t amount) {
  auto potions = MapByName("Potion");
  potions.amount = amount;
  return potions;
}

// Maces do not stack, so each one takes up an entry.
void FillTo(ItemList& list, size_t size) {
  while (list.size() < size) list.Add(MapByName("Mace"));
}

std::vector<int> Amounts(const ItemList& list) {
  return Select(list, [](const GameItem& item) { return int{item.amount}; });
}

TEST(Inventory, AnAmountJoinsTheFirstStackWithRoomForAllOfIt) {
  ItemList list;
  // 100 does not fit onto 250 and starts a second stack, which 10 then joins. An amount of 0
  // counts as one and turns 250 into 251. 200 fits neither stack whole and is not split, so it
  // gets its own entry.
  for (const uint8_t amount : {250, 100, 10, 0, 200}) AddItem(list, Potions(amount));
  AddItem(list, MapByName("Orb of Chance"));
  AddItem(list, MapByName("Orb of Chance"));
  EXPECT_EQ(Amounts(list), (std::vector{251, 110, 200, 1, 1}));
}

TEST(Inventory, AFullOneTakesOnlyWhatFitsAStack) {
  ItemList list;
  list.Add(Potions(250));
  FillTo(list, 60);
  // Sixty entries and four more reach the limit of 64 exactly.
  EXPECT_TRUE(CanAddItems(list, std::vector(4, MapByName("Mace"))));
  FillTo(list, 63);
  EXPECT_TRUE(CanAddItem(list, MapByName("Mace")));
  EXPECT_FALSE(CanAddItems(list, std::vector{Potions(1), MapByName("Mace")}));
  EXPECT_TRUE(CanAddItems(list, std::vector{Potions(1), Potions(2)}));

  FillTo(list, 64);
  // The list is full, but the stack of 250 still has room for 5 up to 255. A sixth would need a
  // new entry.
  EXPECT_TRUE(CanAddItem(list, Potions(5)));
  EXPECT_FALSE(CanAddItem(list, Potions(6)));
  EXPECT_FALSE(CanAddItem(list, MapByName("Ether")));
  EXPECT_FALSE(CanAddItem(list, MapByName("Mace")));
  EXPECT_TRUE(CanAddItem(list, LootItem{1, Potions(5), 100, false}));
  EXPECT_FALSE(CanAddItem(list, DropGameItemMapper::MapCoins(10)));
}

TEST(Inventory, TakingLeavesTheRestOfAStack) {
  ItemList list;
  list.Add(MapByName("Mace"));
  list.Add(Potions(2));
  GameItem taken;
  ASSERT_TRUE(TryTakeItem(list, &GameItem::IsPotionOrEther, taken));
  EXPECT_EQ(taken, Potions(1));
  // One potion was taken out of the stack of two. Taking the second removes the entry, so that no
  // stack of zero stays behind.
  EXPECT_EQ(Amounts(list), (std::vector{1, 1}));
  ASSERT_TRUE(TryTakeItem(list, &GameItem::IsPotionOrEther, taken));
  EXPECT_FALSE(ContainsExt(list, &GameItem::IsPotionOrEther));
  EXPECT_FALSE(TryTakeItem(list, &GameItem::IsPotionOrEther, taken));
  // A failed take overwrites the result with an empty item, so the potion from the call before
  // does not linger there.
  EXPECT_TRUE(taken.IsEmpty());

  EXPECT_THROW(TakeEntry(list, 1), std::out_of_range);
  EXPECT_EQ(TakeEntry(list, 0).Name(), "Mace");
  EXPECT_EQ(list.size(), 0u);
}

TEST(Equipment, AFullSetIsFivePiecesOfOneWeight) {
  EquipmentMap equipment;
  const auto wear = [&](std::string_view name) {
    // The slot is read without a check, so only names of items that can be worn may be passed in.
    equipment.Set(GetEquipmentType(MapByName(name))->Id, MapByName(name));
  };
  // Iron Pants among the Bronze pieces show that the weight counts and not the name. Aegis is no
  // part of the set.
  for (const auto name : {"Bronze Armor", "Iron Pants", "Bronze Helmet", "Bronze Gloves", "Bronze Boots", "Aegis"}) {
    wear(name);
  }
  EXPECT_TRUE(IsEquipmentFullSet(equipment, ArmorSubType::Heavy));
  EXPECT_FALSE(IsEquipmentFullSet(equipment, ArmorSubType::Light));

  EXPECT_EQ(TakeEquipedItem(equipment, Slot::Ids::Helmet).Name(), "Bronze Helmet");
  EXPECT_FALSE(IsEquipmentFullSet(equipment, ArmorSubType::Heavy));
  // Five pieces are worn again, but this helmet is not a heavy one.
  wear("Pad Helmet");
  EXPECT_FALSE(IsEquipmentFullSet(equipment, ArmorSubType::Heavy));

  EXPECT_EQ(GetItem(equipment, Slot::Ids::OffHand).Name(), "Aegis");
  EXPECT_TRUE(GetItem(equipment, Slot::Ids::Pet).IsEmpty());
  // Looking into a bare slot returns an empty item, whereas taking from it throws.
  EXPECT_THROW(TakeEquipedItem(equipment, Slot::Ids::Pet), std::out_of_range);
}

TEST(Equipment, RequirementsDecideWhoMayWearAnItem) {
  // Several rows sit on the edge: Bronze Armor passes at strength 44 and fails at 43 whatever the
  // wisdom. Pad Armor passes on wisdom 29 alone, while 28 in both wisdom and intelligence are not
  // added together.
  const struct {
    std::string_view name;
    WearerStats wearer;
    bool allowed;
  } cases[] = {
      {"Bronze Armor", {.strength = 44}, true},
      {"Bronze Armor", {.strength = 43, .wisdom = 999}, false},
      {"Steel Sword", {.strength = 25, .agility = 29}, false},
      {"Mace", {.strength = 10, .wisdom = 22}, false},
      {"Pad Armor", {.wisdom = 29}, true},
      {"Pad Armor", {.intelligence = 28, .wisdom = 28}, false},
      {"Miracle Shield", {.intelligence = 184}, true},
      {"Wooden Staff", {.wisdom = 999}, false},
      {"Ring", {.level = 19}, false},
      {"Angel Wings", {.level = 149}, false},
      {"Angel Wings", {.level = 150}, true},
  };
  for (const auto& [name, wearer, allowed] : cases) EXPECT_EQ(CanBeEquiped(MapByName(name), wearer), allowed) << name;
}

TEST(Equipment, EachKindHasItsSlotAndReach) {
  EXPECT_EQ(GetEquipmentType(MapByName("Ring")), Slot::LeftRing);
  EXPECT_EQ(GetEquipmentType(MapByName("Necklace")), Slot::Necklace);
  // Something that cannot be worn has no slot, so callers have to check before using the result.
  EXPECT_EQ(GetEquipmentType(MapByName("Potion")), std::nullopt);
  // Bare hands have a reach too, so an empty weapon slot is valid input.
  EXPECT_EQ(GetWeaponRange(GameItem::Empty()), 1.4f);
  EXPECT_EQ(GetWeaponRange(MapByName("Halberd")), 2.0f);
  EXPECT_EQ(GetWeaponRange(MapByName("Arquebus")), 6.0f);
}

}  // namespace
}  // namespace morvane
