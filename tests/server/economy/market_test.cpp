/*
 * The player market is driven from both of its ends: by the commands of players, and by the web
 * service that lists offers and proceeds. Listings and proceeds live in the database, and the
 * server also keeps a registry of the listings it knows; StoreListing writes past that registry,
 * so tests can make the two differ. Each deal has to be answered before the same player's next
 * one, which is why Settle stands between commands. Most checks read the database as well as the
 * client, and the web service's tests hold or fail the store to see when it is asked.
 */
#include <atomic>
#include <future>
#include <thread>

#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "platform/http/http_client.h"
#include "server/economy/economy_test.h"
#include "server/economy/market_manager.h"
#include "server/economy/market_web_service.h"
#include "server/server_settings.h"
#include "shared/network/character_messages.h"
#include "shared/network/market_api.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

// As another server would: straight into the database.
std::string StoreListing(const std::string& owner, const GameItem& item, uint64_t price) {
  MarketItem listing = StoredItemMapper::ToListing(item, owner, price);
  return MarketItemRepository::Create(listing).Id.ToString();
}

void StoreProceeds(const std::string& owner, uint64_t amount) {
  MarketSellCoins proceeds;
  proceeds.Owner = owner;
  proceeds.Amount = amount;
  MarketSellCoinsRepository::Create(proceeds);
}

class MarketTest : public EconomyTest {
 protected:
  std::string OnlyListing() {
    // A listing just sent is not in the database until its write is done, so the server settles
    // before the read.
    _server.Settle();
    return Single(MarketItemRepository::GetAll(), [](const auto&) { return true; }).Id.ToString();
  }

  const GameItem _bow = WithRarity(TestItem("Bow", 1, 3), RarityType::Unique);
  TestClient& _ann =
      JoinAt(NpcType::Marketplace,
             {.name = "Ann", .inventory = {_bow, TestItem("Potion", 5), TestItem("Orb of Divine (Quest item)")}});
  TestClient& _bob = JoinAt(NpcType::Marketplace, {.name = "Bob", .coins = 100});
};

// A crash drops what was only in the server's memory, so each step passes only if it was stored by
// the time it was answered. The proceeds pass from one player to the other through the database
// alone.
TEST_F(MarketTest, ASaleIsListedBoughtAndCollectedWithACrashAfterEachStep) {
  _ann.Local().CmdAddItemToMarket(0, 100, 1);
  const std::string id = OnlyListing();
  _server.Crash();

  TestClient& bob = _server.Rejoin("Bob");
  bob.Local().CmdBuyMarketItem(id);
  _server.Settle();
  _server.Crash();

  TestClient& ann = _server.Rejoin("Ann");
  ann.Local().CmdTakeMarketSellsCoins();
  // Sent twice without waiting; the 100 coins must arrive once, not as 200.
  ann.Local().CmdTakeMarketSellsCoins();
  EXPECT_EQ(InventoryOf(ann).size(), 2u);
  _server.Crash();

  EXPECT_THAT(_server.Rejoin("Bob").Local().Inventory().Items(), ElementsAre(_bow));
  EXPECT_EQ(_server.Stored("Bob").Gold, 0u);
  EXPECT_EQ(_server.Stored("Ann").Gold, 100u);
  EXPECT_EQ(MarketItemRepository::Query().Count() + MarketSellCoinsRepository::Query().Count(), 0u);
}

TEST_F(MarketTest, ListingTakesPartOfAStackAndRefusesNonsense) {
  // Each waits for the answer to the one before, which holds the goods until then.
  const auto list = [&](uint8_t slot, uint64_t price, uint8_t amount) {
    _ann.Local().CmdAddItemToMarket(slot, price, amount);
    _server.Settle();
  };
  // Refused in turn: a quest item, a slot beyond the list, a price of 0, the first price too large
  // for a signed 64-bit number, and an amount of 0. Then 3 of the 5 potions go, which leaves 2.
  list(2, 10, 1);
  list(3, 10, 1);
  list(1, 0, 1);
  list(1, uint64_t{INT64_MAX} + 1, 1);
  list(1, 10, 0);
  list(1, 10, 3);
  EXPECT_EQ(InventoryOf(_ann)[1], "Potion x2");
  // Seven are asked of the 2 that are left, at the highest price allowed: both are listed, and the
  // entry is gone.
  list(1, INT64_MAX, 7);
  EXPECT_EQ(InventoryOf(_ann).size(), 2u);
  EXPECT_THAT(Select(MarketItemRepository::GetAll(), &MarketItem::Amount), ElementsAre(3, 2));
}

TEST_F(MarketTest, AnExpiredListingCannotBeBoughtButCountsUntilItIsTakenBack) {
  std::vector<std::string> ids;
  for (int i = 0; i < 10; ++i) ids.push_back(StoreListing("Ann", TestItem("Potion"), 1));
  World& world = _server.GetWorld();
  // At 167 hours and 29 minutes a listing can still be bought; one minute later it cannot.
  world.SetUtcNow(world.UtcNow() + 167h + 29min);
  _bob.Local().CmdBuyMarketItem(ids[0]);
  EXPECT_THAT(InventoryOf(_bob), ElementsAre("Potion"));

  // Makes up for the one just sold, so that Ann has ten again, nine of them about to expire.
  StoreListing("Ann", TestItem("Potion"), 1);
  world.SetUtcNow(world.UtcNow() + 1min);
  _bob.Local().CmdBuyMarketItem(ids[1]);
  _server.Settle();
  // Bob asks for the return of a listing that is not his. He gets nothing, and no message either.
  _bob.Local().CmdReturnMarketItem(ids[1]);
  _server.Settle();
  // Refused, since the expired ones still count towards the ten. Once she has taken one back, the
  // same command goes through below.
  _ann.Local().CmdAddItemToMarket(0, 5, 1);
  _server.Settle();
  _ann.Local().CmdReturnMarketItem(ids[1]);
  _server.Settle();
  _ann.Local().CmdAddItemToMarket(0, 5, 1);
  EXPECT_THAT(InventoryOf(_ann), ElementsAre("Potion x6", "Orb of Divine (Quest item)"));
  EXPECT_THAT(_refusals, ElementsAre("Item is not available.", "You can put only 10 items in market."));
}

TEST_F(MarketTest, APurchaseIsRefusedWithItsReason) {
  _ann.Local().CmdAddItemToMarket(0, 1, 1);
  const std::string soldElsewhere = OnlyListing();
  // Gone from the database but not from the server's registry, as when another server has sold it.
  MarketItemRepository::DeleteAll();
  _bob.Local().CmdBuyMarketItem(soldElsewhere);
  _server.Settle();
  // One coin more than Bob has.
  _bob.Local().CmdBuyMarketItem(StoreListing("Ann", _bow, 101));
  _server.Settle();
  // With his inventory full, a price he can pay is refused for want of room.
  for (const GameItem& item : FilledUp()) _bob.OnServer().ServerAddEntry(item);
  _bob.Local().CmdBuyMarketItem(StoreListing("Ann", _bow, 1));
  _server.Settle();

  EXPECT_THAT(_refusals,
              ElementsAre("Item is not available.", "You don't have coins.", "There is no space in inventory."));
  EXPECT_EQ(_bob.Local().Coins(), 100u);
  EXPECT_THAT(MarketSellCoinsRepository::GetAll(), IsEmpty());
}

TEST_F(MarketTest, APurchaseNeedsTheMarketplaceWithinReachLikeTheOtherCommands) {
  const std::string id = StoreListing("Ann", TestItem("Mace"), 40);
  const Vec2 market = _server.PositionOf(NpcType::Marketplace);
  // Just out of reach and far away. Together with the purchase from 3.9 below, this puts the limit
  // between 3.9 and 4.1.
  for (const Vec2& away : {Vec2{4.1f, 0}, Vec2{0, -100}}) {
    _bob.OnServer().Teleport(market + away);
    _bob.Local().CmdBuyMarketItem(id);
    EXPECT_THAT(InventoryOf(_bob), IsEmpty()) << away.x << ", " << away.y;
  }
  EXPECT_EQ(_bob.Local().Coins(), 100u);
  // Distance is refused without a message, unlike the reasons above.
  EXPECT_THAT(_refusals, IsEmpty());

  _bob.OnServer().Teleport(market + Vec2{0, 3.9f});
  _bob.Local().CmdBuyMarketItem(id);
  EXPECT_THAT(InventoryOf(_bob), ElementsAre("Mace"));
}

TEST_F(MarketTest, AFailedWriteChangesNothing) {
  const std::string id = StoreListing("Ann", TestItem("Mace"), 40);
  StoreProceeds("Ann", 7);
  const LogCapture log;
  // Each of the four deals also writes a character, so failing that one collection fails each
  // batch, and the listing or the proceeds written with it must not remain.
  _server.store->FailWritesTo(std::string(Character::kCollectionName));
  _ann.Local().CmdAddItemToMarket(0, 1, 1);
  _server.Settle();
  _ann.Local().CmdReturnMarketItem(id);
  _server.Settle();
  // Sent without waiting for each other, since they hold the goods of different players.
  _ann.Local().CmdTakeMarketSellsCoins();
  _bob.Local().CmdBuyMarketItem(id);
  EXPECT_EQ(InventoryOf(_ann).size(), 3u);
  EXPECT_EQ(_server.store->BatchesFailed(), 4);
  EXPECT_EQ(_refusals, std::vector<std::string>(4, "Server is busy, try again"));

  _server.store->Recover();
  _bob.Local().CmdBuyMarketItem(id);
  EXPECT_THAT(InventoryOf(_bob), ElementsAre("Mace"));
  _ann.Local().CmdTakeMarketSellsCoins();
  _server.Settle();
  // The 7 that waited from before and the 40 from Bob's purchase, which shows that the failed
  // attempts had used up neither.
  EXPECT_EQ(_ann.Local().Coins(), 47u);
}

TEST_F(MarketTest, ProceedsThatNoBalanceCouldHoldKeepWaiting) {
  // From an empty purse the first fits with room for 2 more, the second does not, the 2 fills it
  // exactly, and the 9 is left. One that is too large does not stop the smaller ones behind it.
  for (const uint64_t amount : {INT64_MAX - 2, INT64_MAX, int64_t{2}, int64_t{9}}) StoreProceeds("Ann", amount);
  _ann.Local().CmdTakeMarketSellsCoins();
  _server.Settle();
  EXPECT_EQ(_ann.Local().Coins(), uint64_t{INT64_MAX});
  EXPECT_EQ(MarketSellCoinsRepository::Query().Count(), 2u);
}

// The buyer pays up to his last coin into his last free slot, and the seller's proceeds fill her purse up to what a
// document holds, however little is collected.
TEST_F(MarketTest, APurchaseAndItsProceedsGoUpToTheLimitOfTheSideTheyReach) {
  constexpr uint64_t kPrice = 40;
  const struct {
    uint64_t coins;
    int entries;
    // The price exactly and one coin less, then one free slot and none.
    bool bought;
  } cases[] = {{kPrice, 0, true},
               {kPrice - 1, 0, false},
               {kPrice, BaseConstants::InventorySlots - 1, true},
               {kPrice, BaseConstants::InventorySlots, false}};
  Player& bob = _bob.OnServer();
  for (const auto& row : cases) {
    SCOPED_TRACE(fmt::format("{} coins, {} entries", row.coins, row.entries));
    // The state is set directly, so each row starts from its own coins and entries, whatever the
    // row before bought.
    TestState::Coins(bob) = row.coins;
    TestState::Inventory(bob).Clear();
    for (const GameItem& item : FilledUp({}, static_cast<size_t>(row.entries))) TestState::Inventory(bob).Add(item);
    _bob.Local().CmdBuyMarketItem(StoreListing("Ann", TestItem("Mace"), kPrice));
    _server.Settle();
    EXPECT_EQ(bob.Coins(), row.bought ? 0 : row.coins);
    EXPECT_EQ(bob.Inventory().Count(), row.entries + int{row.bought});
  }

  // Two of the four rows were bought, so 80 coins already wait for Ann.
  const uint64_t earned = 2 * kPrice;
  StoreProceeds("Ann", 6);
  StoreProceeds("Ann", 5);
  // Room for the 80 and 5 more. The 6 would go one over and stays, while the 5 stored after it
  // fills the purse to the limit.
  TestState::Coins(_ann.OnServer()) = Player::kMostStorableCoins - earned - 5;
  _ann.Local().CmdTakeMarketSellsCoins();
  _server.Settle();
  EXPECT_EQ(_ann.Local().Coins(), Player::kMostStorableCoins);
  EXPECT_THAT(Select(MarketSellCoinsRepository::GetByOwner("Ann"), &MarketSellCoins::Amount), ElementsAre(6));
}

TEST_F(MarketTest, ProceedsAreTakenAtTheMarketplaceAndAListingBackOnlyIntoRoom) {
  StoreProceeds("Bob", 9);
  StoreListing("Bob", _bow, 1);
  // Another of the town's characters, too far from the market to collect there.
  _bob.OnServer().Teleport(_server.PositionOf(NpcType::Storage2));
  _bob.Local().CmdTakeMarketSellsCoins();
  _server.Settle();
  EXPECT_EQ(_bob.Local().Coins(), 100u) << "from beside the storage";

  _bob.OnServer().Teleport(_server.PositionOf(NpcType::Marketplace));
  // A full inventory keeps the listing on the market, but coins need no slot, so the 9 can still
  // be collected: 100 + 9.
  for (const GameItem& item : FilledUp()) _bob.OnServer().ServerAddEntry(item);
  _bob.Local().CmdReturnMarketItem(OnlyListing());
  _server.Settle();
  _bob.Local().CmdTakeMarketSellsCoins();
  _server.Settle();
  EXPECT_EQ(MarketItemRepository::Query().Count(), 1u);
  EXPECT_EQ(_bob.Local().Coins(), 109u);
}

TEST_F(MarketTest, AnUnknownIdReadsOneListingAndAMalformedOneNone) {
  const LogCapture log;
  _ann.Local().CmdAddItemToMarket(0, 1, 1);
  const std::string known = OnlyListing(), unknown = StoreListing("Ann", TestItem("Mace"), 1);
  // Well formed but never stored, so the database is asked and has no such listing.
  _bob.Local().CmdBuyMarketItem(ObjectId::Generate().ToString());
  _server.Settle();
  // With reads failing, the answers show who asks the database. The malformed identifier is turned
  // down without it, the listing stored past the server needs it and gets the busy message, and
  // the server's own listing is bought without a read.
  _server.store->FailReads();
  for (const std::string& id : {std::string("not an id"), unknown, known}) {
    _bob.Local().CmdBuyMarketItem(id);
    _server.Settle();
  }
  EXPECT_THAT(_refusals, ElementsAre("Item is not available.", "Item is not available.", "Server is busy, try again"));
  EXPECT_THAT(InventoryOf(_bob), ElementsAre(_bow.FullName()));
}

TEST_F(MarketTest, OnlyItsOwnAccountDeletesACharacterWithItsListingsAndProceeds) {
  const std::string cid = StoreListing("Cid", _bow, 1), bob = StoreListing("Bob", _bow, 1);
  for (const char* owner : {"Cid", "Bob"}) StoreProceeds(owner, 1);
  // Both listings were stored past the registry, so it is loaded here; otherwise finding Cid's
  // gone from it would show nothing.
  MarketManager::Singleton()->LoadItems();
  _server.Store({.name = "Cid"});
  TestClient& lobby = _server.Connect();
  ASSERT_EQ(lobby.Login("Cid"), "");
  // Bob's character is not on this account, yet the answer is the same for both. Only what is left
  // in the database tells the refusal from the deletion.
  for (const char* name : {"Bob", "Cid"})
    ASSERT_TRUE(lobby.Ask<DeleteCharacteResponseMessage>(DeleteCharacteMessage{name}));
  EXPECT_THAT(Select(MarketItemRepository::GetAll(), &MarketItem::Owner), ElementsAre("Bob"));
  EXPECT_TRUE(MarketManager::Singleton()->Find(bob)) << "the registry as the database has it";
  EXPECT_FALSE(MarketManager::Singleton()->Find(cid));
  EXPECT_THAT(Select(MarketSellCoinsRepository::GetAll(), &MarketSellCoins::Owner), ElementsAre("Bob"));
}

TEST_F(MarketTest, TheWebServiceAnswersItsTwoRequestsAndNothingElse) {
  // The name has letters beyond ASCII and the characters that separate and escape a query, so it
  // arrives whole only if both sides encode it alike. The price is beyond what a double holds
  // exactly, so it must not pass through one on the way.
  const std::string odd = "Żó +&=%", id = StoreListing(odd, _bow, INT64_MAX);
  StoreListing("Bob", TestItem("Potion", 4), 9);
  StoreProceeds(odd, 70);
  const HttpServer service({}, MarketRoutes());
  const auto get = [&](const std::string& target) {
    return _server.GetWorld()
        .Shared<HttpClient>()
        .Send({fmt::format("http://127.0.0.1:{}", service.Port()), target})
        .get();
  };

  const auto others = MarketApi::ReadItems(get("/api/market/get-items?ignoreNickname=" + PercentEncode(odd)).body);
  EXPECT_THAT(Select(others, &MarketItemDto::Owner), ElementsAre("Bob"));
  const auto own = MarketApi::ReadOnSaleItems(get("/api/market/get-on-sale-items?owner=" + PercentEncode(odd)).body);
  ASSERT_THAT(Select(own.MarketItemDtos, &MarketItemDto::Id), ElementsAre(id));
  EXPECT_EQ(own.MarketItemDtos[0].Price, uint64_t{INT64_MAX});
  EXPECT_EQ(own.MarketItemDtos[0].EquipmentOptionTypes, _bow.equipmentOptions.ToArray());
  EXPECT_EQ(own.MarketItemDtos[0].AddDate, _server.GetWorld().UtcNow());
  EXPECT_THAT(Select(own.MarketSellCoinsDtos, &MarketSellCoinsDto::Amount), ElementsAre(70));

  // No owner, an empty one, two of them, the other request's parameter, and a byte that is not
  // valid UTF-8.
  for (const char* query : {"", "?owner=", "?owner=a&owner=b", "?ignoreNickname=a", "?owner=%FF"})
    EXPECT_EQ(get(std::string("/api/market/get-on-sale-items") + query).status, 400) << query;
  EXPECT_EQ(get("/api/market").status, 404);
  // A service that holds no list yet asks the database.
  _server.store->FailReads();
  // Fresh routes start without a list. A failed read must come out as an error, since an empty
  // list would tell players that nothing is for sale.
  const HttpHandler getItems = MarketRoutes().at(MarketApi::kGetItems.path);
  EXPECT_THROW(getItems({{MarketApi::kGetItems.parameter, "a"}}), StoreError);
}

// As an operator's mistake or a half-done migration would leave it.
TEST_F(MarketTest, TheWebServiceLeavesOutAListingItCannotReadAndNamesItOnce) {
  const std::string kept = StoreListing("Bob", TestItem("Potion", 4), 9);
  const std::string lost = StoreListing("Bob", TestItem("Potion", 2), 5);
  const ObjectId lostId = ObjectId::Parse(lost);
  Document damaged = _server.store->Find("MarketItem", {{kIdElement, lostId}}).at(0);
  // Text where a number belongs makes this one document unreadable, while the one beside it stays
  // good.
  damaged.Set("Price", "unreadable");
  _server.store->Write(StoreWrite::Replace("MarketItem", damaged));
  const LogCapture log;
  // Here rather than on the web service's threads, whose log this test does not hear.
  const HttpRoutes routes = MarketRoutes();
  for (int asked = 0; asked < 3; ++asked) {
    const HttpResponse others = routes.at(MarketApi::kGetItems.path)({{MarketApi::kGetItems.parameter, "Ann"}});
    ASSERT_EQ(others.status, HttpStatus::kOk);
    EXPECT_THAT(Select(MarketApi::ReadItems(others.body), &MarketItemDto::Id), ElementsAre(kept));
    const HttpResponse own =
        routes.at(MarketApi::kGetOnSaleItems.path)({{MarketApi::kGetOnSaleItems.parameter, "Bob"}});
    ASSERT_EQ(own.status, HttpStatus::kOk);
    EXPECT_THAT(Select(MarketApi::ReadOnSaleItems(own.body).MarketItemDtos, &MarketItemDto::Id), ElementsAre(kept));
  }
  // Three rounds of both requests met the bad listing, but its identifier is logged once, so
  // polling clients cannot fill the log.
  EXPECT_EQ(log.Count(lost), 1);
}

// Requests of the market's list that come while the database reads it for another wait for that read, and share it.
TEST_F(MarketTest, TheWebServiceReadsTheListingsOnceForTheRequestsThatComeMeanwhile) {
  StoreListing("Bob", TestItem("Potion", 4), 9);
  const HttpRoutes routes = MarketRoutes();
  const HttpHandler& getItems = routes.at(MarketApi::kGetItems.path);
  _server.store->Hold();
  // Raised just before each request, so 8 means that the threads have started, not that they have
  // reached the service. The spinning below gives them time for that.
  std::atomic<int> asking = 0;
  std::vector<std::future<HttpResponse>> answers;
  for (int asked = 0; asked < 8; ++asked) {
    answers.push_back(std::async(std::launch::async, [&] {
      ++asking;
      return getItems({{MarketApi::kGetItems.parameter, "Ann"}});
    }));
  }
  while (asking < 8 || _server.store->HeldCalls() == 0) std::this_thread::yield();
  // The others have had time enough to ask the database too, had they not waited.
  for (int spin = 0; spin < 1000; ++spin) std::this_thread::yield();
  // One read for eight requests; without the sharing, each would be waiting in the store by now.
  EXPECT_EQ(_server.store->HeldCalls(), 1u);
  _server.store->Release();
  for (auto& answer : answers) EXPECT_EQ(MarketApi::ReadItems(answer.get().body).size(), 1u);
}

// A flood of lists while the database is slow costs it nothing once the service holds them.
TEST_F(MarketTest, TheWebServiceAnswersAFloodOfListsFromWhatItHolds) {
  StoreListing("Bob", TestItem("Potion", 4), 9);
  StoreProceeds("Bob", 7);
  const HttpRoutes routes = MarketRoutes();
  const HttpHandler& getItems = routes.at(MarketApi::kGetItems.path);
  const HttpHandler& getOnSale = routes.at(MarketApi::kGetOnSaleItems.path);
  // One request is enough to fill what both kinds of list are answered from. From here on, a call
  // to the held database would be seen.
  ASSERT_EQ(getOnSale({{MarketApi::kGetOnSaleItems.parameter, "Bob"}}).status, HttpStatus::kOk);
  _server.store->Hold();
  std::vector<std::future<HttpResponse>> answers;
  for (int asked = 0; asked < 8; ++asked) {
    answers.push_back(std::async(std::launch::async, [&, asked] {
      return asked % 2 ? getItems({{MarketApi::kGetItems.parameter, "Ann"}})
                       : getOnSale({{MarketApi::kGetOnSaleItems.parameter, "Bob"}});
    }));
  }
  // The loop below ends when each request is answered or when one reaches the held store. Without
  // the second condition, a request that does read would keep the test waiting for ever.
  const auto answered = [&] {
    return std::ranges::all_of(answers, [](auto& answer) { return answer.wait_for(0s) == std::future_status::ready; });
  };
  while (!answered() && _server.store->HeldCalls() == 0) std::this_thread::yield();
  EXPECT_EQ(_server.store->HeldCalls(), 0u);
  _server.store->Release();
  for (int asked = 0; asked < 8; ++asked) {
    const std::string body = answers[asked].get().body;
    EXPECT_EQ(
        asked % 2 ? MarketApi::ReadItems(body).size() : MarketApi::ReadOnSaleItems(body).MarketSellCoinsDtos.size(),
        1u);
  }
}

// What this server writes to the market shows in the next list at once, whichever list it touches.
TEST_F(MarketTest, TheWebServiceListsThisServersOwnSalesAtOnce) {
  const HttpRoutes routes = MarketRoutes();
  const auto others = [&](const std::string& nickname) {
    return Select(
        MarketApi::ReadItems(routes.at(MarketApi::kGetItems.path)({{MarketApi::kGetItems.parameter, nickname}}).body),
        &MarketItemDto::Owner);
  };
  const auto own = [&](const std::string& owner) {
    return MarketApi::ReadOnSaleItems(
        routes.at(MarketApi::kGetOnSaleItems.path)({{MarketApi::kGetOnSaleItems.parameter, owner}}).body);
  };
  // Both lists are asked for while the market is empty, so that the service already holds them and
  // has to notice the changes that follow.
  EXPECT_THAT(others("Bob"), IsEmpty());
  EXPECT_THAT(own("Ann").MarketSellCoinsDtos, IsEmpty());

  _ann.Local().CmdAddItemToMarket(0, 100, 1);
  const std::string id = OnlyListing();
  EXPECT_THAT(others("Bob"), ElementsAre("Ann"));
  EXPECT_THAT(own("Ann").MarketItemDtos, testing::SizeIs(1));

  _bob.Local().CmdBuyMarketItem(id);
  _server.Settle();
  EXPECT_THAT(others("Bob"), IsEmpty());
  EXPECT_THAT(own("Ann").MarketItemDtos, IsEmpty());
  // One purchase touches both lists: the listing leaves and its price appears as proceeds.
  EXPECT_THAT(Select(own("Ann").MarketSellCoinsDtos, &MarketSellCoinsDto::Amount), ElementsAre(100));

  _ann.Local().CmdTakeMarketSellsCoins();
  _server.Settle();
  EXPECT_THAT(own("Ann").MarketSellCoinsDtos, IsEmpty());
}

TEST(MarketWebServiceTest, ItTakesThePortAfterTheGamesAndFailsTheStartWithoutIt) {
  // Takes a free port and keeps it. With the game's port set to one below, the market's service
  // comes out at exactly this one.
  const HttpServer squatter({}, {});
  const LogCapture log;
  TestServer server({.configure = [&](World& world) {
    world.Shared<ServerSettings>().marketService = true;
    world.Shared<ServerSettings>().port = squatter.Port() - 1;
  }});
  // The whole start fails, and the log names the address and the setting to change, instead of a
  // server running without its market list.
  EXPECT_TRUE(server.GetWorld().HasFailed());
  EXPECT_TRUE(
      log.Has(fmt::format("The market's web service: Cannot listen on 127.0.0.1:{}: Address already in use. "
                          "Set server.market_port",
                          squatter.Port())));
}

}  // namespace
}  // namespace morvane
