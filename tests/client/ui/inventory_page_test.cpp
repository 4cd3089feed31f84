// Loot, the bag and the equipment, worked through their windows against a server.
#include <gmock/gmock.h>

#include "server/loot/game_drop_manager.h"
#include "shared/entities/loot.h"
#include "support/gui/test_game.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Slot = CharacterEquipmentType;

// Reads what the window shows rather than the bag itself: the first text of each row, from the top
// down. A row with no texts makes at() throw, which fails the test.
std::vector<std::string> Names(GameClient& game, std::string_view list = "bag/items") {
  std::vector<std::string> names;
  for (const auto& row : game.screen.Rows(list)) names.push_back(row.at(0));
  return names;
}

// Puts the drop on the hero's own map, settles so that it spawns, then finds it among the world's
// Loot by exact position. A chest must therefore have landed there, and chests alive together need
// different positions, because the first match is returned.
Loot& LayChest(TestGame& game, const std::vector<GameItem>& items, Vec2 position) {
  GameDropManager::Singleton()->Create(items, position, game.OnServer().Map());
  game.server.Settle();
  const auto pool = game.server.GetWorld().FindAll<Loot>();
  return **std::ranges::find_if(pool, [&](Loot* loot) { return loot->IsSpawned() && loot->Position() == position; });
}

GameItem Magic(std::string_view name) {
  GameItem item = TestItem(name);
  // This single option is what sets the item apart from a plain TestItem; the first test below
  // expects it to come out with Magic rarity.
  item.SetOptions(OptionIds(OptionIds::Bytes{EquipmentOptionType::Ids::CriticalDamageOption}));
  return item;
}

TEST(LootWindow, TheRarestChestIsLootedAndItsItemEquipped) {
  TestGame game;
  LayChest(game, {TestItem("Ether")}, {1, 0});
  // This chest is laid second and at another spot, so the list read after G proves that the Magic
  // item decided which chest opened, not the order of laying.
  LayChest(game, {Magic("Short Sword"), TestItem("Potion"), TestItem("Feather")}, {0, 2});
  game.Press('G');
  EXPECT_THAT(Names(game, "entries"), ElementsAre("Short Sword", "Potion", "Feather"));
  // A click on the row only opens the card. Taking needs the row's own button, so the list must
  // still be whole here.
  game.Click("entries/0");
  EXPECT_EQ(game.screen.Text("itemInfo/title"), "Loot");
  game.Click("itemInfo/close");
  game.Click("entries/0/take");
  EXPECT_THAT(Names(game, "entries"), ElementsAre("Potion", "Feather"));
  // With the window open, G takes whatever is left before closing it: only the sword was taken by
  // button, yet the bag below holds all three items.
  game.Press('G');
  EXPECT_FALSE(game.screen.IsShown("lootWindow"));

  game.Press('I');
  EXPECT_THAT(Names(game), ElementsAre("Short Sword", "Potion", "Feather"));
  game.Click("items/0");
  EXPECT_TRUE(game.screen.IsShown("equipmentItemInfo"));
  game.Click("inventoryItemInfo/equip");
  EXPECT_EQ(game.OnServer().ActiveWeapon().rarity, RarityType::Ids::Magic);
  EXPECT_EQ(Image(game.screen.Find("worn/Weapon/rarityFrame")).SpritePath(), "Images/Frames/Magic");
  EXPECT_FALSE(game.screen.IsShown("blocker"));
}

TEST(LootWindow, SumsCoinsCountsDownForStrangersAndClosesWhenLeft) {
  TestGame game;
  Loot& chest = LayChest(game, {TestItem("Potion")}, {1, 0});
  // Two coin entries with separate ids must show as one row, 30 + 12 = 42, placed above the potion
  // although they were added after it.
  chest.drop.Add({901, GameItem::Coins(), 30, true});
  chest.drop.Add({902, GameItem::Coins(), 12, true});
  // A named owner other than the hero makes the hero a stranger to this chest, which starts the
  // countdown and disables pickAll.
  chest.lootOwners.Add("Stranger");
  game.server.Run(2);
  game.Press('G');
  EXPECT_THAT(Names(game, "entries"), ElementsAre("42 Coins", "Potion"));
  EXPECT_EQ(game.screen.Text("lootWindow/timer"), "27 sec");
  EXPECT_FALSE(game.screen.Find("pickAll").IsEnabled());
  game.Click("entries/0");

  // The timer read 27 seconds, so 28 is just enough to open the chest to everyone.
  game.server.Skip(28);
  EXPECT_TRUE(game.screen.Find("pickAll").IsEnabled());
  game.OnServer().Teleport({-3, 0});
  game.server.Settle();
  EXPECT_FALSE(game.screen.IsShown("lootWindow"));
}

// Each take rebuilds the rows, and the rebuilt ones take their own entries. A chest lasts a minute, whatever it still
// holds, and its window goes with it: a click where a button was then walks the hero, as any click on the ground does.
TEST(LootWindow, RebuiltRowsTakeTheirOwnEntriesUntilTheChestVanishes) {
  TestGame game;
  LayChest(game, {TestItem("Ether"), TestItem("Potion"), TestItem("Feather"), TestItem("Ring")}, {1, 0});
  game.Press('G');
  game.Click("entries/0/take");
  // Indices count the rows as they are now. Taking row 0 removed Ether and left Potion, Feather,
  // Ring, so row 1 is Feather; a row still tied to its old entry would take Potion instead.
  game.Click("entries/1/take");
  EXPECT_THAT(Names(game, "entries"), ElementsAre("Potion", "Ring"));
  game.Click("pickAll");
  EXPECT_FALSE(game.screen.IsShown("lootWindow"));
  EXPECT_EQ(game.OnServer().Inventory().Items().size(), 4u);

  LayChest(game, {TestItem("Round Shield"), TestItem("Angel Wings")}, {0, 1});
  game.Press('G');
  game.Click("entries/0/take");
  // The button's place has to be measured while the button exists, because the window is gone by
  // the time the pointer is pressed there.
  const Vec2 take = game.screen.GetRobot().Reach(game.screen.Find("entries/0/take"));
  const Vec2 standing = game.OnServer().Position();
  game.server.Skip(60);
  EXPECT_FALSE(game.screen.IsShown("lootWindow"));
  game.screen.GetRobot().PressPointer(take);
  game.screen.GetRobot().ReleasePointer(take);
  game.server.Run(1);
  EXPECT_NE(game.OnServer().Position(), standing);
  // Four items from the first chest and the shield make five. A sixth would mean that the click
  // still reached the vanished row for the wings.
  EXPECT_EQ(game.OnServer().Inventory().Items().size(), 5u);
}

TEST(InventoryPage, TabsFilterTheBagWhichFollowsEveryChange) {
  TestGame game({.inventory = {TestItem("Potion", 5), TestItem("Angel Wings"), TestItem("Town Portal Scroll"),
                               TestItem("Ring"), TestItem("Round Shield")}});
  game.Press('I');
  // Angel Wings are in the bag but under none of these five tabs. Each expected list is complete,
  // so a stray item fails the comparison as surely as a missing one.
  const std::pair<const char*, std::vector<std::string>> tabs[] = {{"weaponsTab", {}},
                                                                   {"armorsTab", {"Round Shield"}},
                                                                   {"jeweleryTab", {"Ring"}},
                                                                   {"miscTab", {"Town Portal Scroll"}},
                                                                   {"potionsTab", {"Potion"}}};
  for (const auto& [tab, names] : tabs) {
    game.Click(tab);
    EXPECT_EQ(Names(game), names) << tab;
  }

  Player& player = game.OnServer();
  // The potions tab is still open while the server changes the bag. It must pick up the new amount
  // and keep out the hatchets, 60 of which bring the five entries to 65.
  player.ServerReplaceItem(0, TestItem("Potion", 4));
  while (player.Inventory().Count() < 65) player.ServerAddEntry(TestItem("Hatchet"));
  game.server.Settle();
  EXPECT_THAT(game.screen.Rows("items"), ElementsAre(ElementsAre("Potion", "amount: 4")));
  game.Click("allItemsTab");
  EXPECT_EQ(Names(game).size(), 65u);
  // Entries added by the server may exceed the 64 places, and the page must list and count the
  // extra one rather than cut it off.
  EXPECT_EQ(game.screen.Text("capacity"), "65/64");
}

TEST(InventoryPage, OnlyTheItemLastAskedAboutIsDestroyed) {
  TestGame game({.inventory = {TestItem("Feather"), TestItem("Hatchet"), TestItem("Ring"), TestItem("Necklace")}});
  const auto askToDestroy = [&](const std::string& row) {
    game.Click("items/" + row);
    game.Click("inventoryItemInfo/destroy");
  };
  game.Press('I');
  // This first request, for the Hatchet, is dropped by closing the menu. Were it still pending,
  // the later yes would remove the Hatchet instead of, or along with, the Necklace.
  askToDestroy("1");
  game.Click("menu/close");
  game.Press('I');
  askToDestroy("3");
  game.Click("destroyConfirm/yes");
  EXPECT_THAT(Names(game), ElementsAre("Feather", "Hatchet", "Ring"));

  askToDestroy("1");
  // Removing the Feather moves the Hatchet from row 1 to row 0, so a question that remembered row
  // 1 would now mean the Ring. The prompt has to close, and its blocker with it.
  game.OnServer().ServerTakeEntry(0);
  game.server.Settle();
  EXPECT_FALSE(game.screen.IsShown("destroyConfirm") || game.screen.IsShown("blocker"));
  EXPECT_THAT(Names(game), ElementsAre("Hatchet", "Ring"));
}

TEST(InventoryPage, PairedSlotsLeadToEachOtherInTheActiveSet) {
  // The two rings differ only in their plus, so the name on the card tells which one is shown. The
  // left ring slot starts empty.
  TestGame game({.inventory = {TestItem("Ring", 1, 1)},
                 .equipment = {{Slot::RightRing, TestItem("Ring", 1, 2)},
                               {Slot::SubWeapon, TestItem("Gladius")},
                               {Slot::SubOffHand, TestItem("Hatchet")}},
                 .edit = [](Character& hero) { hero.Level = 50, hero.Strength = 30; }});
  const auto wornName = [&] { return game.screen.Text("equipmentItemInfo/itemName"); };
  game.Press('I');
  game.Click("items/0");
  EXPECT_EQ(wornName(), "Ring +2");
  game.Click("inventoryItemInfo/equipLeftRing");
  game.Click("worn/RightRing");
  game.Click("equipmentItemInfo/showLeft");
  EXPECT_EQ(wornName(), "Ring +1");
  game.Click("equipmentItemInfo/close");

  // From here the worn/Weapon cell stands for SubWeapon, and its right-hand partner is SubOffHand,
  // which is why showRight leads to the Hatchet.
  game.Click("changeSet");
  EXPECT_EQ(game.screen.Find("worn/Weapon/itemImage").GetColor(), (Color{1, 0, 0, 1}));
  game.Click("worn/Weapon");
  game.Click("equipmentItemInfo/showRight");
  EXPECT_EQ(wornName(), "Hatchet");
  game.Click("equipmentItemInfo/unequip");
  // The +1 ring went to an empty slot, so nothing came back in exchange and the unequipped Hatchet
  // is alone in the bag.
  EXPECT_THAT(Names(game), ElementsAre("Hatchet"));
}

TEST(InventoryPage, AScrollClosesTheMenuAndTravels) {
  TestGame game({.inventory = {TestItem("Town Portal Scroll")}});
  game.Press('I');
  game.Click("items/0");
  game.Click("inventoryItemInfo/use");
  // Both checks come before the world runs on, since the loading screen is gone again two seconds
  // later.
  EXPECT_FALSE(game.screen.IsShown("menu"));
  EXPECT_TRUE(game.screen.IsShown("loadingScreen"));
  game.server.Run(2);
  EXPECT_THAT(game.OnServer().Inventory().Items(), IsEmpty());
  // Closing the menu and ending the journey must each give up their hold on the hero, or the
  // player would arrive unable to act.
  EXPECT_FALSE(game.screen.IsShown("loadingScreen") || game.Own().IsBlocked());
}

}  // namespace
}  // namespace morvane
