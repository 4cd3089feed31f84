/*
 * Tests the market window against the real market service, which runs on a local port and reads
 * listings that the tests write straight into the repositories. A click sends a request through
 * the client's HttpClient, the service works out its answer, and the hook from Routes may change
 * or delay that answer before the window turns it into rows. Answers come from another thread, so
 * AwaitRows has to follow whatever causes a request, and the fixture's own Click and Open do that.
 * A test that wants an answer to stay outstanding uses the game's Click instead.
 */
#include <atomic>
#include <latch>

#include "client/client_settings.h"
#include "client/ui/economy/economy_game.h"
#include "client/ui/economy/market_request.h"
#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "platform/http/http_client.h"
#include "server/economy/market_web_service.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/scripted_items_data.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;

class MarketWindowTest : public testing::Test {
 protected:
  MarketWindowTest() {
    // The service is the last member and so already has its port when this body runs.
    _game.GetWorld().Shared<ClientSettings>().apiAddress = fmt::format("http://127.0.0.1:{}", _service.Port());
    // Both clocks must agree, because the hours left on a listing are worked out from the time it
    // was added.
    _game.GetWorld().SetUtcNow(_game.server.GetWorld().UtcNow());
  }

  // The real service, behind a hook that may change or hold up its answers.
  HttpRoutes Routes() {
    // This runs while the last member is being built. The handlers use the counter and the hook,
    // which are declared before it and therefore exist already.
    HttpRoutes routes = MarketRoutes();
    for (auto& [path, handler] : routes) {
      // The capture copies the old handler before the assignment replaces it, so the new one can
      // still call the real one.
      handler = [this, real = handler](const HttpQuery& query) {
        HttpResponse response = real(query);
        // The real handler has finished by now, so tampering changes only what the client hears
        // and not what the service did. The first request has number 1.
        _tamper(++_requests, response);
        return response;
      };
    }
    return routes;
  }

  // Age moves the date of the offer back. A listing lasts 168 hours, so one aged 5 hours has 163
  // left and one aged 168 has expired.
  void Offer(const std::string& owner, const GameItem& item, uint64_t price, std::chrono::hours age = 0h) {
    MarketItem listing = StoredItemMapper::ToListing(item, owner, price);
    listing.AddDate -= age;
    MarketItemRepository::Create(listing);
  }

  void AwaitRows() {
    ASSERT_TRUE(_game.server.RunUntil([&] {
      // The wait is inside the loop, so a request that follows from an earlier answer is waited
      // for as well.
      _game.GetWorld().Shared<HttpClient>().Wait();
      return !_screen.IsShown("market/loading");
    }));
    // One more step lets the window bring its widgets up to date with the answer.
    _screen.Step();
  }

  void Open() {
    _game.TalkTo("Marketplace");
    AwaitRows();
  }

  // Unlike the game's Click this returns only when the rows have arrived, so it would never come
  // back while a test holds up the answer.
  void Click(std::string_view path) {
    _game.Click(path);
    AwaitRows();
  }

  std::vector<std::string> Offered() { return NamesIn(_screen, "buyPage/rows"); }

  TownGame _game{{.coins = 1000, .inventory = {TestItem("Mace"), TestItem("Potion", 20), TestItem("Bow", 1, 2)}}};
  Screen& _screen = _game.screen;
  // Counted on the service's threads and read by the test, hence atomic.
  std::atomic<int> _requests = 0;
  std::function<void(int request, HttpResponse&)> _tamper = [](int, HttpResponse&) {};
  // Kept last so that it is destroyed first, before the counter and the hook that its handlers
  // use.
  HttpServer _service{{}, Routes()};
};

TEST_F(MarketWindowTest, BuysFromTheLastPageAndFallsBackToTheOneBefore) {
  const auto gear = ScriptedItemsData::Instance().GetNormalEquipmentWithLimitedDropLevel(0, 200);
  // The window opens with the weapons filter on, so other gear would not count towards the pages.
  const auto weapons =
      Where(Select(gear, [](const Item* item) { return GameItemMapper::Map(*item); }), &GameItem::IsWeapon);
  // Prices run from 1500 to 45000, and the remainders vary owner, level and rarity. These 30
  // offers fill the first page exactly.
  for (int i = 0; i < 30; ++i) {
    Offer(i % 3 ? "Brannoch" : "Isolde", WithRarity(weapons.at(i).Update(i % 4), RarityType::FromId(i % 5)),
          1500 * (i + 1));
  }
  // The player's own offer and the expired one are not for him to buy, so the Short Bow is the
  // 31st and stands alone on the second page.
  Offer("Hero", TestItem("Mace"), 1);
  Offer("Isolde", TestItem("Mace"), 1, 168h);
  Offer("Isolde", TestItem("Short Bow"), 400);
  Open();
  EXPECT_THAT(Dropdown(_screen.Find("pages")).Options(), ElementsAre("1", "2"));
  EXPECT_EQ(_screen.Text("market/ownCoins"), "1000");
  _game.Look("market-buy");

  EXPECT_FALSE(_screen.Find("market/previous").IsEnabled());
  Click("market/next");
  EXPECT_THAT(_screen.Rows("buyPage/rows"), ElementsAre(ElementsAre("Short Bow", "Bow", "400", "Isolde")));
  EXPECT_FALSE(_screen.Find("market/next").IsEnabled());
  Click("buyPage/rows/0");
  EXPECT_TRUE(_screen.Shows("Cost: 400 coins"));
  Click("itemInfo/buy");
  EXPECT_EQ(_game.Local().Coins(), 600u);
  EXPECT_EQ(_screen.Text("market/ownCoins"), "600");
  // The purchase empties the second page, so the window turns to the first with its 30 rows. The
  // 400 coins leave 600 of 1000.
  EXPECT_EQ(Offered().size(), 30u);
  EXPECT_EQ(_screen.Text("pages"), "1");
  // With one page, the pager has nowhere to go.
  for (const char* pager : {"market/previous", "market/next", "pages"})
    EXPECT_FALSE(_screen.Find(pager).IsEnabled()) << pager;
}

TEST_F(MarketWindowTest, FiltersWithOneRequestForEachChange) {
  const auto isHeavy = [](const GameItem& item) { return item.ArmorSubType() == ArmorSubType::Heavy; };
  const auto all =
      Select(ScriptedItemsData::Instance().GetAll(), [](auto* item) { return GameItemMapper::Map(*item); });
  GameItem plate = SingleOrDefault(all, isHeavy);
  Offer("Bob", plate, 1);
  // The plain plate is on offer already, and now a second one with the option joins it, so the
  // filters below can tell the two apart.
  plate.SetAdditionalOption(AdditionalOption::AdditionalHp);
  GameItem twoOptions = TestItem("Bow"), oneOption = TestItem("Mace");
  // The Bow has both options and the Mace only 14. Critical damage therefore finds both and adding
  // critical rate leaves the Bow, since an item needs every option chosen.
  twoOptions.SetOptions(OptionIds(OptionIds::Bytes{1, 14}));
  oneOption.SetOptions(OptionIds(OptionIds::Bytes{14}));
  for (const GameItem& item : {plate, twoOptions, oneOption, TestItem("Feather"), TestItem("Potion", 3)})
    Offer("Bob", item, 1);
  Open();

  Click("filter/mace");
  EXPECT_THAT(Offered(), ElementsAre("Mace"));
  // A second click on a chip takes its filter off again.
  Click("filter/mace");
  Click("filter/criticalDamage");
  EXPECT_THAT(Offered(), ElementsAre("Bow", "Mace"));
  Click("filter/criticalRate");
  EXPECT_THAT(Offered(), ElementsAre("Bow"));

  const int requestsBefore = _requests;
  Click("filter/armors");
  // Going to armours also drops the weapon options chosen before, and still only one request may
  // be sent for it.
  EXPECT_EQ(_requests, requestsBefore + 1);
  Click("filter/heavy");
  Click("filter/maxHpHeavy");
  EXPECT_THAT(Offered(), ElementsAre(plate.FullName()));
  _game.Look("market-armour");
  Click("filter/light");
  Click("filter/heavy");
  // Leaving heavy for light has dropped the hp option, so on the way back both plates are shown.
  EXPECT_EQ(Offered().size(), 2u);

  Click("filter/usable");
  EXPECT_THAT(Offered(), ElementsAre("Potion x3"));
  // The rarity stays when the category changes. The Bow with its two options counts as Rare, while
  // the Mace with one does not.
  _screen.Choose("filter/rarityType", "Rare");
  Click("filter/weapons");
  EXPECT_THAT(Offered(), ElementsAre("Bow"));
}

TEST_F(MarketWindowTest, PutsOnSaleWhatWasChosen) {
  Open();
  // Nothing is offered, so there is no page to turn to.
  EXPECT_THAT(Dropdown(_screen.Find("pages")).Options(), IsEmpty());
  for (const char* pager : {"market/previous", "market/next", "pages"})
    EXPECT_FALSE(_screen.Find(pager).IsEnabled()) << pager;
  // The Weapons chip is lit, and so only weapons are listed.
  Click("sellTab");
  EXPECT_THAT(NamesIn(_screen, "sellPage/rows"), ElementsAre("Mace", "Bow +2"));
  _game.Look("market-sell");
  Click("sellPage/rows/1");
  Click("itemInfo/sell");
  // Taking the Mace moves the Bow to another place while its sale is being prepared, so the
  // details close rather than refer to the wrong entry.
  _game.OnServer().ServerTakeEntry(0);
  _game.server.Settle();
  EXPECT_FALSE(_screen.IsShown("sellDetails"));
  EXPECT_THAT(NamesIn(_screen, "sellPage/rows"), ElementsAre("Bow +2"));

  Click("filter/usable");
  Click("sellPage/rows/0");
  Click("itemInfo/sell");
  // Each entry holds a field, what is typed and what it becomes. The amount is kept between 1 and
  // the 20 potions held, and the price between 1 and the largest signed 32-bit number. The last
  // value of each field is what goes on sale below.
  const std::array<const char*, 3> corrections[] = {{"amount", "30", "20"},
                                                    {"amount", "0", "1"},
                                                    {"amount", "8", "8"},
                                                    {"price", "0", "1"},
                                                    {"price", "2147483648", "2147483647"}};
  for (const auto& [field, typed, shown] : corrections) {
    _screen.Fill(fmt::format("sellDetails/{}", field), typed);
    EXPECT_EQ(_screen.Text(fmt::format("sellDetails/{}", field)), shown);
  }
  _game.Look("market-sell-details");
  Click("putOnSale");
  Click("onSaleTab");
  EXPECT_THAT(_screen.Rows("onSalePage/rows"), ElementsAre(ElementsAre("Potion", "168", "8", "2147483647")));
}

TEST_F(MarketWindowTest, CollectsCoinsIntoAFullInventoryButTakesNoItemBack) {
  Offer("Hero", TestItem("Short Bow"), 70, 5h);
  // At 200 hours this is past the 168 a listing lasts, so the owner sees it as expired.
  Offer("Hero", TestItem("Mace", 1, 1), 90, 200h);
  // The two sums are shown as a single row of 350 coins.
  for (const uint64_t amount : {100, 250}) {
    MarketSellCoins proceeds;
    proceeds.Owner = "Hero";
    proceeds.Amount = amount;
    MarketSellCoinsRepository::Create(proceeds);
  }
  while (_game.OnServer().InventoryHaveSlots(1)) _game.OnServer().ServerAddEntry(TestItem("Mace"));
  Open();
  Click("onSaleTab");
  EXPECT_THAT(_screen.Rows("onSalePage/rows"),
              ElementsAre(ElementsAre("Coins", "350"), ElementsAre("Mace +1", "Expired", "1", "90"),
                          ElementsAre("Short Bow", "163", "1", "70")));
  EXPECT_EQ(Image(_screen.Find("onSalePage/rows/0/itemImage")).SpritePath(), "ItemIcons/Coins");
  _game.Look("market-on-sale");

  Click("onSalePage/rows/0");
  Click("itemInfo/removeFromMarket");
  // Coins take no slot, so the full inventory does not matter: 1000 and 350 make 1350.
  EXPECT_EQ(_game.Local().Coins(), 1350u);
  EXPECT_EQ(_screen.Text("market/ownCoins"), "1350");
  // The coins are gone, so the first row is now the expired Mace.
  Click("onSalePage/rows/0");
  Click("itemInfo/removeFromMarket");
  EXPECT_TRUE(_screen.Shows("There is no space in inventory"));
  _game.OnServer().ServerTakeEntry(0);
  _game.server.Settle();
  // The refusal left both the listing and its details open, so the same button works once a slot
  // is free.
  Click("itemInfo/removeFromMarket");
  EXPECT_THAT(NamesIn(_screen, "onSalePage/rows"), ElementsAre("Short Bow"));
}

TEST_F(MarketWindowTest, AFailedOrUnreadableAnswerLeavesTheRows) {
  Offer("Bob", TestItem("Mace"), 1);
  Open();
  const LogCapture log;
  // An error status, a body that is no JSON, and valid JSON with an item id that cannot be used
  // must all end the same way.
  for (const HttpResponse& answer :
       {HttpResponse{503}, HttpResponse{200, "<html>"}, HttpResponse{200, R"([{"ScriptedItemId": 99999}])"}}) {
    // The hook is replaced only while no request is under way, because the service's threads read
    // it. The answer is copied in, as the hook is still set after this round of the loop.
    _tamper = [answer](int, HttpResponse& response) { response = answer; };
    Click("filter/orbs");
  }
  _game.GetWorld().Shared<ClientSettings>().apiAddress = "nonsense://";
  Click("filter/orbs");
  // A proper answer to the orbs filter would not contain the Mace, so seeing it means the old rows
  // were kept. Three bad answers and one unusable address make the four log entries.
  EXPECT_THAT(Offered(), ElementsAre("Mace"));
  EXPECT_EQ(log.Count("Received: "), 4);
}

TEST_F(MarketWindowTest, AnOvertakenAnswerIsNeverShown) {
  Offer("Bob", TestItem("Mace"), 1);
  Offer("Bob", TestItem("Bow"), 1);
  Open();
  // One latch tells the test that the slow request has reached the service, and the other keeps
  // its answer back until a newer one has been shown.
  std::latch isHeldUp(1), mayAnswer(1);
  // The next request is the slow one. Its number is captured by value here, while the counter goes
  // on rising.
  _tamper = [&, slow = _requests + 1](int request, HttpResponse& response) {
    if (request != slow) return;
    isHeldUp.count_down();
    mayAnswer.wait();
    response.body = "[]";
  };
  Click("buyPage/rows/0");
  // The game's own Click is needed here, since waiting for the rows would wait for the very answer
  // that is held up.
  _game.Click("itemInfo/buy");
  _game.server.Settle();
  // Without this the filter's request might arrive first and be taken for the slow one.
  isHeldUp.wait();
  _game.Click("filter/bow");
  while (_screen.IsShown("market/loading")) _screen.Step();
  // The held answer is an empty list, so if it were shown the Bow would vanish from the rows.
  mayAnswer.count_down();
  AwaitRows();
  EXPECT_THAT(Offered(), ElementsAre("Bow"));
}

TEST_F(MarketWindowTest, TheMainQuestsVisitComesBeforeTheMarket) {
  _game.SetQuest(CharacterMainQuest::TalkToMarketplace, true, true);
  // While the quest asks for this visit, talking opens the quest's page, and only the talk after
  // completing it opens the market.
  _game.TalkTo("Marketplace");
  _game.Look("market-quest");
  _game.Click("marketQuest/complete");
  Open();
  EXPECT_EQ(_game.Own().Interactions().BlockSource, BlockSource::MarketPanel);

  // This replaces the settings as a whole, including the address from the constructor, so the
  // market address now has to follow from tls alone.
  _game.GetWorld().Shared<ClientSettings>() = {.tls = true};
  EXPECT_EQ(MarketApiAddress(_game.GetWorld()), "https://localhost:7273");
}

}  // namespace
}  // namespace morvane
