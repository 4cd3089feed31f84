// A deal waits for the database while the world goes on. Until it is answered, the goods it was made of are held.
#include "database/repositories.h"
#include "server/economy/economy_test.h"
#include "server/loot/game_drop_manager.h"
#include "server/player/player_session.h"
#include "shared/entities/loot.h"
#include "support/log_capture.h"
#include "support/test_state.h"

namespace morvane {
namespace {

constexpr char kBusy[] = "Server is busy, try again";

class HeldGoodsTest : public EconomyTest {
 protected:
  HeldGoodsTest() {
    // A death then drops nothing.
    _server.GetWorld().GetRandom().Fix(50);
  }

  // Sends the command, lets the server read what its deal needs, and then holds the database: the deal's write waits
  // inside it until Release.
  void HoldTheWriteOf(TestClient& client, const std::function<void(const Player&)>& command) {
    FaultyStore& store = *_server.store;
    // The database is held before the command goes out, so that the deal stops at its first call,
    // the read.
    store.Hold();
    command(client.Local());
    ASSERT_TRUE(_server.RunUntil([&] { return store.HeldCalls() == 1; }, 1)) << "the read";
    // Releasing and holding again at once lets the read through and catches the next call. The one
    // step that follows takes up the answer and starts the write, which then waits.
    store.Release();
    store.Hold();
    _server.Run(World::kFixedStep);
    ASSERT_EQ(store.HeldCalls(), 1u) << "the write";
    ASSERT_TRUE(IsHeld(client));
  }

  void Release() {
    _server.store->Release();
    _server.Settle();
  }

  // Ann offers the bow in slot 0 and Bob all of his 50 coins. Neither has accepted yet, so the
  // tests choose the order of the acceptances.
  void OpenTrade() {
    _ann.Local().CmdSendTradeInvitation("Bob");
    _server.Settle();
    _bob.Local().CmdTradeRequestAccept();
    _server.Settle();
    _ann.Local().CmdAddTradeOfferItem(0);
    _bob.Local().CmdSetTradeCoins(50);
    _server.Settle();
  }

  void Accept(TestClient& client) {
    client.Local().CmdSetTradeStatus(TradeStatus::Accepted);
    _server.Settle();
  }

  static bool IsHeld(TestClient& client) { return client.OnServer().Get<PlayerSession>().AreGoodsHeld(); }

  const GameItem _bow = TestItem("Bow");
  TestClient& _ann =
      JoinAt(NpcType::Marketplace, {.name = "Ann", .coins = 100, .inventory = {_bow, TestItem("Potion", 5)}});
  TestClient& _bob = JoinAt(NpcType::Marketplace, {.name = "Bob", .coins = 50});
};

const auto kListTheBow = [](const Player& ann) { ann.CmdAddItemToMarket(0, 10, 1); };

TEST_F(HeldGoodsTest, TheWorldStepsWhileADealWaitsAndShowsItOnlyOnceStored) {
  HoldTheWriteOf(_ann, kListTheBow);
  const Vec2 from = _bob.OnServer().Position();
  const uint64_t frame = _server.GetWorld().FrameCount();
  _bob.Local().CmdMouseMove(from + Vec2{3, 0});
  _server.Run(1);
  // More than 40 frames in one second, while the write waits: the server's loop does not stop for
  // the database.
  EXPECT_GT(_server.GetWorld().FrameCount(), frame + 40);
  EXPECT_GT(Distance(_bob.OnServer().Position(), from), 2);
  // The client still shows the bow, since the listing could yet fail and nothing would then have
  // to be given back.
  EXPECT_THAT(Listed(_ann.Local().Inventory()), ElementsAre("Bow", "Potion x5"));
  EXPECT_TRUE(IsHeld(_ann));

  Release();
  EXPECT_THAT(Listed(_ann.Local().Inventory()), ElementsAre("Potion x5"));
  EXPECT_EQ(MarketItemRepository::Query().Count(), 1u);
  EXPECT_FALSE(IsHeld(_ann));
}

// Each would take the bow, or what comes to lie where it lay, a second time.
TEST_F(HeldGoodsTest, GoodsThatADealHoldsCannotBeSpentTwice) {
  struct Attempt {
    NpcType at;
    std::function<void(const Player&)> send;
  };
  const Attempt attempts[] = {
      {NpcType::PotionSeller, [](const Player& ann) { ann.CmdSellItemToMerchant(0, 1); }},
      {NpcType::Marketplace, kListTheBow},
      {NpcType::Storage1, [](const Player& ann) { ann.CmdTransferItemToStorage(0); }},
      {NpcType::Marketplace, [](const Player& ann) { ann.CmdDropItem(0); }},
  };
  // The trade is opened and accepted by Bob before the listing starts, so Ann's acceptance would
  // complete it at once if the bow were not held.
  OpenTrade();
  Accept(_bob);
  HoldTheWriteOf(_ann, kListTheBow);
  Accept(_ann);
  for (const Attempt& attempt : attempts) {
    // She is taken to the right character for each command, so that distance cannot be what
    // refuses it.
    _ann.OnServer().Teleport(_server.PositionOf(attempt.at));
    attempt.send(_ann.Local());
    _server.Settle();
  }
  // One refusal for the acceptance and one for each of the four attempts, five in all.
  EXPECT_EQ(_refusals, std::vector<std::string>(1 + std::size(attempts), kBusy));
  EXPECT_THAT(Listed(_ann.OnServer().Inventory()), ElementsAre("Bow", "Potion x5"));
  EXPECT_FALSE(_ann.OnServer().IsTrading());

  Release();
  EXPECT_THAT(Listed(_ann.Local().Inventory()), ElementsAre("Potion x5"));
  EXPECT_THAT(_bob.Local().Inventory(), IsEmpty());
  EXPECT_EQ(std::pair(_ann.Local().Coins(), _bob.Local().Coins()), std::pair(uint64_t{100}, uint64_t{50}));
  EXPECT_EQ(MarketItemRepository::Query().Count(), 1u);
  // The stored character has only the potions left, so the bow is in the market's table and
  // nowhere else.
  EXPECT_EQ(_server.Stored("Ann").Inventory.size(), 1u);
  EXPECT_THAT(_server.StoredStorage("Ann").AccountStorageItems, IsEmpty());
}

// Ann's goods are held by her listing whether her acceptance came first or completes the trade, and the trade ends
// with nothing moved either way.
TEST_F(HeldGoodsTest, ATradeWaitsForHeldGoodsOnEitherSideOfTheAcceptances) {
  for (const bool heldSideFirst : {true, false}) {
    SCOPED_TRACE(heldSideFirst ? "the held side accepts first" : "the held side accepts last");
    // Both passes share one server, so her goods are put back as they were at the start, and the
    // market is counted from what the pass before left on it.
    TestState::Inventory(_ann.OnServer()).Clear();
    for (const GameItem& item : {_bow, TestItem("Potion", 5)}) TestState::Inventory(_ann.OnServer()).Add(item);
    _refusals.clear();
    const size_t listed = MarketItemRepository::Query().Count();
    OpenTrade();
    HoldTheWriteOf(_ann, kListTheBow);
    Accept(heldSideFirst ? _ann : _bob);
    Accept(heldSideFirst ? _bob : _ann);
    // One refusal in either order, although both players have accepted.
    EXPECT_THAT(_refusals, ElementsAre(kBusy));
    for (TestClient* side : {&_ann, &_bob}) EXPECT_FALSE(side->OnServer().IsTrading());

    Release();
    EXPECT_THAT(Listed(_ann.Local().Inventory()), ElementsAre("Potion x5"));
    EXPECT_THAT(_bob.Local().Inventory(), IsEmpty());
    EXPECT_EQ(std::pair(_ann.Local().Coins(), _bob.Local().Coins()), std::pair(uint64_t{100}, uint64_t{50}));
    EXPECT_EQ(MarketItemRepository::Query().Count(), listed + 1);
  }
}

TEST_F(HeldGoodsTest, ATradeEndsForBothSidesInTheStepInWhichItIsStored) {
  OpenTrade();
  Accept(_bob);
  // Held before the second acceptance, which is the one that sends the trade to the database.
  _server.store->Hold();
  Accept(_ann);
  // Both try to back out while the trade is being written. Were either heeded, the database could
  // store a trade that the server had dropped.
  _ann.Local().CmdClearTrade();
  _bob.Local().CmdSetTradeStatus(TradeStatus::Free);
  _server.Settle();
  for (TestClient* side : {&_ann, &_bob}) {
    EXPECT_TRUE(side->Local().IsTrading());
    EXPECT_EQ(side->Local().TradeStatus(), TradeStatus::Accepted);
  }
  EXPECT_THAT(_bob.Local().Inventory(), IsEmpty());

  Release();
  for (TestClient* side : {&_ann, &_bob}) EXPECT_FALSE(side->Local().IsTrading());
  EXPECT_THAT(Listed(_bob.Local().Inventory()), ElementsAre("Bow"));
  // Bob's 50 coins go to Ann, 100 + 50, in the same step that brings him the bow.
  EXPECT_EQ(std::pair(_ann.Local().Coins(), _bob.Local().Coins()), std::pair(uint64_t{150}, uint64_t{0}));
  EXPECT_THAT(_refusals, IsEmpty());
}

TEST_F(HeldGoodsTest, ADeathWhileADealWaitsCostsItsShareOnceTheDealIsAnswered) {
  HoldTheWriteOf(_ann, [](const Player& ann) { ann.CmdAddItemToMarket(1, 10, 5); });
  Player& ann = _ann.OnServer();
  // Damage equal to her health kills her in one blow, while the five potions are still held.
  ann.DealDamage(ann.Hp(), DamageType::Normal, nullptr, 0, 0, HitKind::Blow);
  _server.Settle();
  EXPECT_TRUE(ann.IsDead());
  // The coins that a death costs are not taken yet, since the deal's write was made from the goods
  // as they stood before.
  EXPECT_EQ(ann.Coins(), 100u);

  Release();
  // The death now costs 5 of the 100 coins. The potions went to the market first, so the deal
  // stands.
  EXPECT_EQ(ann.Coins(), 95u);
  EXPECT_THAT(Listed(ann.Inventory()), ElementsAre("Bow"));
}

TEST_F(HeldGoodsTest, LootThatWouldGoIntoHeldGoodsStaysOnTheGround) {
  GameDropManager::Singleton()->Create({TestItem("Feather")}, _ann.OnServer().Position(), BaseConstants::StartingMap);
  const std::vector<Loot*> bags = _server.GetWorld().FindAll<Loot>();
  Loot& bag = **std::ranges::find_if(bags, &Loot::IsSpawned);
  bag.drop.Add({.lootItemId = 9999, .gameItem = GameItem::Coins(), .amount = 40, .isCoins = true});
  // In a party the coins are shared, so a pick-up by Bob would also put coins into Ann's held
  // purse.
  for (TestClient* member : {&_ann, &_bob}) TestState::Party(member->OnServer()) = Party(1, "Ann", "Bob");
  _server.Settle();

  HoldTheWriteOf(_ann, kListTheBow);
  _ann.Local().CmdPickUpAll(bag.lootId);
  _server.Settle();
  _bob.Local().CmdPickUpAll(bag.lootId);
  _server.Settle();
  EXPECT_THAT(Listed(_bob.OnServer().Inventory()), ElementsAre("Feather")) << "Bob's goods are free";
  // Bob got the feather, but the 40 coins stay in the bag whole: he is not given his half while
  // hers has to wait.
  EXPECT_EQ(std::pair(_ann.OnServer().Coins(), bag.drop.Count()), std::pair(uint64_t{100}, 1)) << "Ann's share";
  EXPECT_THAT(_refusals, ElementsAre(kBusy));

  Release();
  _bob.Local().CmdPickUpAll(bag.lootId);
  _server.Settle();
  // The 40 coins are now split, 20 each: 100 + 20 and 50 + 20.
  EXPECT_EQ(std::pair(_ann.Local().Coins(), _bob.Local().Coins()), std::pair(uint64_t{120}, uint64_t{70}));
}

class LeaveDuringADealTest : public HeldGoodsTest, public testing::WithParamInterface<bool> {};

// The final save follows the deal, and stores the goods as the deal's answer leaves them.
TEST_P(LeaveDuringADealTest, StoresTheDealAndThenTheLeave) {
  const bool dealFails = GetParam();
  const LogCapture log;
  HoldTheWriteOf(_ann, kListTheBow);
  std::vector<size_t> inventories;
  // Set while the deal's write is already waiting, and asked for each write once it is released.
  // It notes how many entries each stored inventory has, in the order of the writes.
  _server.store->FailWritesWhen([&](const StoreWrite& write) {
    if (write.collection == MarketItem::kCollectionName) return dealFails;
    if (const auto* rows = write.content["Inventory"].As<StoredArray>()) inventories.push_back(rows->size());
    return false;
  });
  _ann.Logout();
  // She is out of the world at once, though her deal is still unanswered, so the answer must find
  // its way into the final save without her being online.
  EXPECT_FALSE(Player::OnlinePlayers().Contains("Ann"));

  Release();
  // A stored deal writes the inventory with one entry, and the leave writes it again with one. A
  // failed deal stops at its listing, so only the leave's write is seen, with both entries back.
  const std::vector<size_t> inOrder = dealFails ? std::vector<size_t>{2} : std::vector<size_t>{1, 1};
  EXPECT_EQ(inventories, inOrder);
  const Character stored = _server.Stored("Ann");
  EXPECT_EQ(stored.Inventory.size(), dealFails ? 2u : 1u);
  EXPECT_EQ(MarketItemRepository::Query().Count(), dealFails ? 0u : 1u);
  EXPECT_FALSE(stored.Online);
}

INSTANTIATE_TEST_SUITE_P(WhetherTheDealIsStored, LeaveDuringADealTest, testing::Values(false, true));

}  // namespace
}  // namespace morvane
