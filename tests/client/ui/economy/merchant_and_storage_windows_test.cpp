/*
 * Plays shop and storage visits through the client's own windows against a running test server,
 * then compares what the widgets say with what the hero holds. Each test builds a TownGame with a
 * chosen inventory, opens a window with TalkTo and works it by widget path. Rows are addressed by
 * their place in a list, so the order in which items are given, sold or taken decides what a later
 * click hits. Texts are checked on the screen, coins and items there or on the local hero.
 */
#include "client/ui/economy/economy_game.h"
#include "shared/items/merchant_prices_provider.h"
#include "support/test_state.h"

namespace morvane {
namespace {

TEST(MerchantWindowTest, BuysAndSellsAndSaysWhatHappened) {
  const MerchantItem& row = MerchantPricesProvider::GetMerchantItems(NpcType::PotionSeller).front();
  const std::string name(row.name);
  // Two units cost the whole purse, so the first purchase leaves 0 coins and the second fails for
  // want of them.
  TownGame game({.coins = 2u * row.price, .inventory = {TestItem("Bow", 1, 2), TestItem("Ether", 7)}});
  game.TalkTo("PotionSeller");
  EXPECT_TRUE(game.Own().IsBlocked());
  EXPECT_EQ(game.screen.Text("buyList/0/priceTag"), std::to_string(row.price));
  game.Click("buyList/0");
  game.Click("itemInfo/addOne");
  game.Look("merchant-buying");
  game.Click("itemInfo/buy");
  EXPECT_EQ(game.screen.Text("merchant/message"), "You have bought successfully " + name);
  // Bow, Ether and the bought item make three entries: the two units bought share one slot.
  EXPECT_EQ(game.screen.Text("merchant/capacity"), "3/64");
  EXPECT_EQ(game.screen.Text("merchant/coins"), "0");
  game.Look("merchant");

  game.Click("buyList/0");
  game.Click("itemInfo/buy");
  EXPECT_EQ(game.screen.Text("merchant/message"), "You don't have enough coins!");
  game.server.Run(3);
  EXPECT_FALSE(game.screen.IsShown("merchant/message"));

  game.Click("sellList/0");
  game.Click("itemInfo/sell");
  EXPECT_EQ(game.screen.Text("merchant/message"), "You have sell successfully Bow +2");
  EXPECT_THAT(NamesIn(game.screen, "sellList"), ElementsAre("Ether", name));

  game.Click("merchant/close");
  EXPECT_FALSE(game.Own().IsBlocked());
  game.TalkTo("MageMerchant");
  EXPECT_EQ(NamesIn(game.screen, "buyList").size(),
            MerchantPricesProvider::GetMerchantItems(NpcType::MageMerchant).size());
  game.Look("merchant-mage");
}

TEST(MerchantWindowTest, AsksBeforeAValuableSaleAndForgetsItWhenTheInventoryShifts) {
  const GameItem rare = WithRarity(TestItem("Bow"), RarityType::Rare);
  TownGame game({.inventory = {TestItem("Potion"), rare, TestItem("Mace")}});
  game.TalkTo("CloseBattleMerchant");
  game.Click("sellList/1");
  game.Click("itemInfo/sell");
  game.Look("merchant-confirm");
  // Entry 0 goes on the server while the question about entry 1 is open. What lies behind it moves
  // up, so a confirmation that kept its index would now sell the Mace.
  game.OnServer().ServerTakeEntry(0);
  game.server.Settle();
  EXPECT_FALSE(game.screen.IsShown("confirmSell"));

  game.Click("sellList/0");
  game.Click("itemInfo/sell");
  game.Click("confirmSell/confirm");
  EXPECT_THAT(Listed(game.Local().Inventory()), ElementsAre("Mace"));
  EXPECT_EQ(game.Local().Coins(), uint64_t(rare.GetSellPrice()));
}

TEST(StorageWindowTest, MovesItemsAndCoinsAndFiltersWhatIsStored) {
  TownGame game({.coins = 300, .inventory = {TestItem("Orb of Divine (Quest item)"), TestItem("Potion", 20)}});
  for (const GameItem& item : {TestItem("Mace"), WithRarity(TestItem("Bow"), RarityType::Rare), TestItem("Bone Shield"),
                               TestItem("Short Bow", 1, 4)}) {
    TestState::Storage(game.OnServer()).Add(item);
  }
  game.TalkTo("Storage2");
  EXPECT_FALSE(game.screen.IsShown("storage/inventory/0/action"));
  game.Click("storage/inventory/1/action");
  EXPECT_EQ(game.screen.Text("storageCapacity"), "5/200");

  // No amount moves no coin.
  EXPECT_FALSE(game.screen.Find("transfer").IsEnabled() || game.screen.Find("withdraw").IsEnabled());
  // 500 is more than the 300 held, so the whole purse moves; taking 120 back leaves 180 stored.
  game.screen.Fill("transferAmount", "500");
  EXPECT_TRUE(game.screen.Find("transfer").IsEnabled());
  game.Click("transfer");
  game.screen.Fill("withdrawAmount", "many");
  EXPECT_EQ(game.screen.Text("withdrawAmount"), "0");
  EXPECT_FALSE(game.screen.Find("withdraw").IsEnabled());
  game.screen.Fill("withdrawAmount", "120");
  game.Click("withdraw");
  EXPECT_EQ(game.screen.Text("storage/coins"), "120");
  EXPECT_EQ(game.screen.Text("storageCoins"), "180");
  game.Look("storage");

  game.screen.Choose("itemType", "Weapon");
  game.screen.Choose("weaponType", "Bow");
  EXPECT_THAT(NamesIn(game.screen, "stored"), ElementsAre("Bow", "Short Bow +4"));
  game.screen.Choose("storage/rarityType", "Normal");
  game.Look("storage-filtered");
  // Row 0 of the filtered list is the Short Bow, though the Mace was stored first, so the click
  // must map the row back to its stored entry.
  game.Click("stored/0/action");
  EXPECT_EQ(Listed(game.Local().Inventory()).back(), "Short Bow +4");

  game.Click("storage/close");
  // Another storage figure shows the same store, five entries less the one taken, with the filters
  // back at their defaults.
  game.TalkTo("Storage1");
  EXPECT_EQ(NamesIn(game.screen, "stored").size(), 4u);
  EXPECT_EQ(game.screen.Text("storage/rarityType"), "Any rarity");
  EXPECT_EQ(game.screen.Text("itemType"), "Any kind");
  game.screen.Choose("itemType", "Weapon");
  EXPECT_EQ(game.screen.Text("weaponType"), "Any class");
}

}  // namespace
}  // namespace morvane
