/*
 * Puts a client next to a merchant or a storage NPC, sends buy, sell and transfer commands, and
 * checks the items and coins left afterwards. JoinAt sets up the character, Local() sends commands
 * and gives the client's view, and OnServer() with TestState reaches the server's player to set
 * balances or move it. Bad requests are mixed with good ones, so the totals show which ones
 * counted. Settle comes before a teleport so that commands already sent are judged at the old
 * position.
 */
#include "server/economy/economy_test.h"
#include "shared/items/merchant_prices_provider.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using MerchantTest = EconomyTest;
using StorageTest = EconomyTest;

const MerchantItem& FirstRowOf(NpcType merchant) { return MerchantPricesProvider::GetMerchantItems(merchant).front(); }

TEST_F(MerchantTest, BuyingNeedsTheWholeCostAndTheNamedMerchant) {
  const MerchantItem& row = FirstRowOf(NpcType::PotionSeller);
  const int rows = std::ssize(MerchantPricesProvider::GetMerchantItems(NpcType::PotionSeller));
  TestClient& ann = JoinAt(NpcType::PotionSeller, {.coins = 3u * row.price});
  // With coins for exactly three units, these ask for one unit too many, for none, and for the
  // indexes just before and just after the merchant's rows.
  for (const auto& [index, amount] : {std::pair{0, 4}, {0, 0}, {-1, 1}, {rows, 1}})
    ann.Local().CmdBuyMerchantItem(index, amount, NpcType::PotionSeller);
  for (const NpcType other : {NpcType::MageMerchant, NpcType::Storage1, NpcType{200}})
    ann.Local().CmdBuyMerchantItem(0, 1, other);
  EXPECT_THAT(InventoryOf(ann), IsEmpty());

  ann.Local().CmdBuyMerchantItem(0, 3, NpcType::PotionSeller);
  EXPECT_THAT(InventoryOf(ann), ElementsAre(fmt::format("{} x3", row.name)));
  // Three units at the full price empty the purse, so the refused requests before them must have
  // cost nothing.
  EXPECT_EQ(ann.Local().Coins(), 0u);
  EXPECT_THAT(_refusals, IsEmpty());

  // Another merchant's wares are not sold here, though she can pay for them.
  TestState::Coins(ann.OnServer()) = FirstRowOf(NpcType::MageMerchant).price;
  ann.Local().CmdBuyMerchantItem(0, 1, NpcType::MageMerchant);
  EXPECT_EQ(InventoryOf(ann).size(), 1u);
}

TEST_F(MerchantTest, WhatDoesNotStackIsBoughtOneAtATime) {
  TestClient& ann = JoinAt(NpcType::CloseBattleMerchant, {.coins = 10'000'000});
  // The same row is then bought singly, so it is the amount that is refused, not the row or the
  // purse.
  ann.Local().CmdBuyMerchantItem(0, 2, NpcType::CloseBattleMerchant);
  EXPECT_THAT(InventoryOf(ann), IsEmpty());
  ann.Local().CmdBuyMerchantItem(0, 1, NpcType::CloseBattleMerchant);
  EXPECT_EQ(InventoryOf(ann).size(), 1u);
}

TEST_F(MerchantTest, AFullInventoryTakesOnlyWhatJoinsAStack) {
  const MerchantItem& row = FirstRowOf(NpcType::PotionSeller);
  const uint8_t most = TestItem(row.name).MaxStack();
  // The inventory is full but for one unit of room in the first stack. Two units are refused whole
  // rather than bought in part; the single one joins the stack and costs one price, leaving two of
  // the three.
  TestClient& ann =
      JoinAt(NpcType::PotionSeller, {.coins = 3u * row.price, .inventory = FilledUp({TestItem(row.name, most - 1)})});
  ann.Local().CmdBuyMerchantItem(0, 2, NpcType::PotionSeller);
  ann.Local().CmdBuyMerchantItem(0, 1, NpcType::PotionSeller);
  EXPECT_EQ(InventoryOf(ann).front(), fmt::format("{} x{}", row.name, most));
  EXPECT_EQ(ann.Local().Coins(), 2u * row.price);
  EXPECT_THAT(_refusals, ElementsAre("There is no space in inventory"));
}

TEST_F(MerchantTest, SellingPaysForTheUnitsThatAreThere) {
  const GameItem questOrb = TestItem("Orb of Divine (Quest item)");
  TestClient& ann = JoinAt(NpcType::MageMerchant, {.inventory = {questOrb, TestItem("Potion", 5), TestItem("Ether")}});
  // Index 0 is the quest item, which is not sold, and 3 is one past the last entry; the third
  // request takes two of the five potions.
  for (const auto& [index, amount] : {std::pair{0, 1}, {3, 1}, {1, 2}})
    ann.Local().CmdSellItemToMerchant(index, amount);
  EXPECT_THAT(InventoryOf(ann), ElementsAre(questOrb.Name(), "Potion x3", "Ether"));
  // Asking for 200 sells the three potions that remain, so five are paid for in all. Their entry
  // disappears and the ether moves up to index 1, where the sale after the teleport fails for
  // distance.
  ann.Local().CmdSellItemToMerchant(1, 200);
  _server.Settle();
  ann.OnServer().Teleport({0, 0});
  ann.Local().CmdSellItemToMerchant(1, 1);
  EXPECT_THAT(InventoryOf(ann), ElementsAre(questOrb.Name(), "Ether"));
  EXPECT_EQ(ann.Local().Coins(), 5u * TestItem("Potion").GetSellPrice());
}

TEST_F(MerchantTest, ASaleNeverMakesABalanceThatCannotBeSaved) {
  TestClient& ann = JoinAt(NpcType::PotionSeller, {.coins = Player::kMaxCoins, .inventory = {TestItem("Potion", 250)}});
  // The purse is already full, so the pay may not raise it. The stored value has to stay within a
  // signed 64-bit number, although the balance itself is unsigned.
  ann.Local().CmdSellItemToMerchant(0, 250);
  ann.Logout();
  EXPECT_EQ(_server.Stored("Hero").Gold, uint64_t{INT64_MAX});
}

TEST_F(StorageTest, WholeEntriesMoveWithoutStackingAndAreSaved) {
  TestClient& ann =
      JoinAt(NpcType::Storage2,
             {.coins = 70,
              .inventory = {TestItem("Potion", 2), TestItem("Potion", 3), TestItem("Orb of Divine (Quest item)")}});
  // Index 2 is the quest item only until entry 0 leaves, so it is tried first. It stays, -1 and 3
  // match no entry, and the two potions move.
  for (const int index : {2, -1, 3, 0}) ann.Local().CmdTransferItemToStorage(index);
  ann.Local().CmdTransferMoneyToStorage(71);
  ann.Local().CmdTransferMoneyToStorage(70);
  ann.Logout();

  TestClient& again = _server.Rejoin("Hero");
  EXPECT_THAT(Listed(again.Local().Storage()), ElementsAre("Potion x2"));
  // Storage holds one entry, so -1 and 1 do nothing. The two potions return as an entry of their
  // own instead of joining the stack of three.
  for (const int index : {-1, 1, 0}) again.Local().CmdWithdrawItemToStorage(index);
  again.Local().CmdWithdrawMoneyFromStorage(71);
  again.Local().CmdWithdrawMoneyFromStorage(30);
  EXPECT_THAT(InventoryOf(again), ElementsAre("Potion x3", "Orb of Divine (Quest item)", "Potion x2"));
  EXPECT_EQ(again.Local().Coins(), 30u);
  EXPECT_EQ(again.Local().StorageCoins(), 40u);
}

TEST_F(StorageTest, KeepsItsLimitsAndItsReach) {
  TestClient& ann = JoinAt(NpcType::Storage1, {.coins = 10, .inventory = FilledUp()});
  Player& player = ann.OnServer();
  TestState::StorageCoins(player) = Player::kMaxCoins - 5;
  for (int i = 1; i < BaseConstants::StorageSlots; ++i) TestState::Storage(player).Add(TestItem("Ether"));

  ann.Local().CmdWithdrawItemToStorage(0);
  _server.Settle();
  EXPECT_EQ(player.Storage().Count(), 199) << "a full inventory takes nothing out";
  ann.Local().CmdTransferItemToStorage(0);
  ann.Local().CmdTransferItemToStorage(0);
  // The storage can take 5 more coins. UINT64_MAX would wrap round if simply added to the balance,
  // 6 is one over, and 5 fits exactly.
  for (const uint64_t amount : {UINT64_MAX, uint64_t{6}, uint64_t{5}}) ann.Local().CmdTransferMoneyToStorage(amount);
  // The storage holds this many, but the purse still has 5 coins and would pass its own limit.
  ann.Local().CmdWithdrawMoneyFromStorage(Player::kMaxCoins);
  _server.Settle();
  player.Teleport({0, 0});
  // One inventory slot is free by now and the purse has room, so distance is what refuses these
  // two.
  ann.Local().CmdWithdrawItemToStorage(0);
  ann.Local().CmdWithdrawMoneyFromStorage(1);

  EXPECT_EQ(InventoryOf(ann).size(), 63u);
  EXPECT_EQ(player.Storage().Count(), 200);
  EXPECT_EQ(player.StorageCoins(), Player::kMaxCoins);
  EXPECT_EQ(player.Coins(), 5u);
}

// Coins go either way up to the limit of the balance they go to, however full the one they leave.
TEST_F(StorageTest, CoinsMoveUpToTheLimitOfTheBalanceTheyGoTo) {
  constexpr uint64_t kMax = Player::kMaxCoins;
  struct Case {
    bool intoStorage;
    uint64_t from, to, amount;
    bool moves;
  };
  const Case cases[] = {
      {true, 10, kMax - 5, 5, true},  {true, 10, kMax - 5, 6, false},  {true, kMax, 0, kMax, true},
      {false, 10, kMax - 5, 5, true}, {false, 10, kMax - 5, 6, false}, {false, kMax, 0, kMax, true},
  };
  TestClient& ann = JoinAt(NpcType::Storage1);
  Player& player = ann.OnServer();
  for (const Case& row : cases) {
    SCOPED_TRACE(
        fmt::format("{} {} of {} into {}", row.intoStorage ? "storing" : "withdrawing", row.amount, row.from, row.to));
    Synced<uint64_t>& purse = TestState::Coins(player);
    Synced<uint64_t>& storage = TestState::StorageCoins(player);
    (row.intoStorage ? purse : storage) = row.from;
    (row.intoStorage ? storage : purse) = row.to;
    row.intoStorage ? ann.Local().CmdTransferMoneyToStorage(row.amount)
                    : ann.Local().CmdWithdrawMoneyFromStorage(row.amount);
    _server.Settle();
    const uint64_t moved = row.moves ? row.amount : 0;
    const auto [left, reached] = row.intoStorage ? std::pair(player.Coins(), player.StorageCoins())
                                                 : std::pair(player.StorageCoins(), player.Coins());
    // With 10 coins against kMax - 5, moving 5 ends at 5 and kMax; asking for 6 changes neither
    // side, not even in part.
    EXPECT_EQ(std::pair(left, reached), std::pair(row.from - moved, row.to + moved));
  }
}

TEST_F(StorageTest, TakesCoinsOnlyWithinReach) {
  TestClient& ann = JoinAt(NpcType::Storage1, {.coins = 10});
  Player& player = ann.OnServer();
  // Copied before the teleport, so that the player can return to the same spot, where the same
  // request succeeds.
  const Vec2 storage = player.Position();
  player.Teleport({0, 0});
  ann.Local().CmdTransferMoneyToStorage(5);
  _server.Settle();
  EXPECT_EQ(std::pair(player.Coins(), player.StorageCoins()), std::pair(uint64_t{10}, uint64_t{0}));
  player.Teleport(storage);
  ann.Local().CmdTransferMoneyToStorage(5);
  _server.Settle();
  EXPECT_EQ(std::pair(player.Coins(), player.StorageCoins()), std::pair(uint64_t{5}, uint64_t{5}));
}

}  // namespace
}  // namespace morvane
