/*
 * Kills monsters with scripted draws and follows the loot they leave through GameDropManager: who
 * may take it, how it empties, when it goes and how its bags are reused. Loot ids count up from 1,
 * and the tests pass them as plain numbers, so an extra drop before a check would make it look at
 * the wrong bag.
 */
#include "server/loot/game_drop_manager.h"

#include "shared/entities/loot.h"
#include "shared/items/game_item_mapper.h"
#include "shared/model/collections.h"
#include "support/battlefield.h"

namespace morvane {
namespace {

constexpr double kMiss = 1e9;

class LootTest : public Battlefield {
 protected:
  // Kills a monster at (2, 0) whose roll takes these draws, and misses after them.
  Loot* Kill(std::initializer_list<double> draws) {
    auto& monster = AddMonster({2, 0});
    random.Script({kMiss});  // the experience
    random.Script(draws);
    random.Fix(kMiss);
    Hit(monster, killer, 1000);
    return Newest();
  }

  // The draws in turn: five misses, a potion that hits, the top pick among potions, gold that
  // hits, its lowest amount, then Blessing missed and Divine hit in the second pass.
  Loot* DropChest() {
    // An Ether and coins in the first pass, an Orb of Divine in the second.
    return Kill({kMiss, kMiss, kMiss, kMiss, kMiss, 0, kMiss, 0, 0, kMiss, 0});
  }

  Loot* Newest() {
    // The id advances only when loot is found, so a kill that drops nothing returns null and uses
    // up no number.
    Loot* loot = drops.Find(_lastId + 1);
    if (loot) ++_lastId;
    return loot;
  }

  GameDropManager& drops = world.Create<GameDropManager>();
  Player& killer = AddPlayer({0, 0});

 private:
  uint32_t _lastId = 0;
};

TEST_F(LootTest, NothingRolledLeavesNoBagAndCoinsAloneLeaveAPile) {
  EXPECT_FALSE(Kill({}));
  Loot* pile = Kill({kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, 0, 0});
  ASSERT_TRUE(pile);
  EXPECT_EQ(std::tuple(pile->Tag(), pile->lootType.Get()), std::tuple("LootGold", Loot::kGold));
  EXPECT_EQ(pile->Position(), Vec2(2, 0));

  EXPECT_EQ(drops.TryPickGold("B", 1), 0);
  EXPECT_EQ(drops.TryPickGold("A", 1), 29);
  EXPECT_EQ(drops.TryPickGold("A", 1), 0);
  EXPECT_FALSE(pile->IsSpawned());
}

TEST_F(LootTest, AChestListsTheRarestFirstAndGoesWithItsLastEntry) {
  ASSERT_TRUE(DropChest());
  Run(0.2);
  const Loot* seen = client.Find<Loot>();
  ASSERT_TRUE(seen);
  EXPECT_EQ(Select(seen->drop, [](const LootItem& entry) { return entry.gameItem.Name(); }),
            (std::vector<std::string_view>{"Orb of Divine", "Ether", ""}));
  EXPECT_EQ(seen->DropRarity(), RarityType::Ids::Legendary);

  const auto entries = drops.TryGetLoot(1, "A").value();
  EXPECT_TRUE(drops.TryGetItem("B", 1, entries[0].lootItemId).IsEmpty());
  // TryGetItem only looks: the entry stays in the chest until TryRemoveItem takes it, which works
  // once.
  EXPECT_EQ(drops.TryGetItem("A", 1, entries[0].lootItemId), entries[0]);
  EXPECT_TRUE(drops.TryRemoveItem(1, entries[0]));
  EXPECT_FALSE(drops.TryRemoveItem(1, entries[0]));
  EXPECT_FALSE(drops.TryRemoveItem(1, LootItem::Empty()));
  EXPECT_EQ(drops.TryPickGold("A", 1), 29);
  EXPECT_TRUE(drops.TryRemoveItem(1, entries[1]));
  Run(0.2);
  EXPECT_FALSE(drops.Find(1));
  EXPECT_FALSE(client.Find<Loot>());
}

TEST_F(LootTest, BelongsToThePartyFor29SecondsAndLiesThereFor60) {
  FormParty({&AddPlayer({90, 0}), &killer});
  Loot* chest = DropChest();
  Run(28.9);
  EXPECT_TRUE(drops.TryGetLoot(1, "B"));
  // Names are matched by case, and B holds a right to the loot even from 90 away.
  EXPECT_FALSE(drops.TryGetLoot(1, "b"));
  Run(0.2);
  EXPECT_TRUE(drops.TryGetLoot(1, "Stranger"));
  // The times add up to 59.9 here and 60.1 after the next step, either side of the 60 seconds.
  Run(30.8);
  EXPECT_TRUE(chest->IsSpawned());
  Run(0.2);
  EXPECT_FALSE(chest->IsSpawned() || drops.Find(1));
}

TEST_F(LootTest, BagsAreReusedEmptyAndNeverRunOut) {
  Loot* first = DropChest();
  Run(61);
  const GameItem sword = GameItemMapper::MapByName("Gladius", 7);
  // An empty owner leaves the bag open to anyone at once. All 200 lie there together, with ids 2
  // to 201, and the first takes over the expired chest's object without its old entries.
  for (int i = 0; i < 200; ++i) drops.Create({sword}, {1, 1}, "");

  ASSERT_EQ(Newest(), first);
  ASSERT_EQ(first->drop.size(), 1u);
  EXPECT_EQ(drops.TryGetLoot(2, "Anybody")->front().gameItem, sword);
  EXPECT_TRUE(drops.Find(201));
  Run(0.5);
  EXPECT_EQ(client.FindAll<Loot>().size(), 200u);
}

}  // namespace
}  // namespace morvane
