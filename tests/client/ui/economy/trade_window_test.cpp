/*
 * Drives a trade between two players: Ann plays through a real screen, while Bob sends his side as
 * direct commands. The fixture joins Bob to Ann's server, and the helpers settle that server after
 * his commands so that Ann's window can show them. A trade runs from invitation and acceptance
 * through offers, coins and chat to the moment both sides have accepted, and the tests check what
 * the window keeps, drops or resets along that path. Offers name positions in an inventory, so a
 * change to the inventory matters to them.
 */
#include "client/ui/economy/economy_game.h"
#include "server/server_settings.h"

namespace morvane {
namespace {

class TradeWindowTest : public testing::Test {
 protected:
  explicit TradeWindowTest(DisplayOptions display = {})
      : _ann({.name = "Ann", .coins = 300, .inventory = {TestItem("Mace", 1, 3), TestItem("Potion", 12)}}, {},
             std::move(display)) {}

  void Open() {
    _bob.Local().CmdSendTradeInvitation("Ann");
    _ann.server.Settle();
    _ann.Click("tradeRequest/accept");
  }

  void BobSays(const std::string& line) {
    _bob.Local().CmdAddTradeChatMessage(line);
    _ann.server.Settle();
  }

  // Positions index Bob's inventory and the offer keeps their order: {2, 0} lists Bow, then Ether.
  void BobOffers(std::initializer_list<uint8_t> positions) {
    for (const uint8_t position : positions) _bob.Local().CmdAddTradeOfferItem(position);
    _ann.server.Settle();
  }

  // Must come first: the screen reference and Bob's join below are initialised from it, in
  // declaration order.
  TestGame _ann;
  Screen& _screen = _ann.screen;
  TestClient& _bob = _ann.server.Join(
      {.name = "Bob",
       .position = {1, 0},
       .coins = 50,
       .inventory = {TestItem("Ether"), TestItem("Feather"), WithRarity(TestItem("Bow"), RarityType::Unique)}});
};

TEST_F(TradeWindowTest, LeadsFromTheRequestToTheExchange) {
  _bob.Local().CmdSendTradeInvitation("Ann");
  _ann.server.Settle();
  EXPECT_EQ(_screen.Text("tradeRequest/inviter"), "Bob");
  _ann.Look("trade-request");
  _ann.Click("tradeRequest/reject");
  EXPECT_FALSE(_screen.IsShown("tradeRequest/panel"));

  Open();
  EXPECT_TRUE(_ann.Own().IsBlocked());
  _ann.Click("trade/inventory/1/action");
  EXPECT_FALSE(_screen.Find("trade/inventory/1/action").IsEnabled());
  EXPECT_TRUE(_screen.Find("trade/inventory/0/action").IsEnabled());
  _ann.Click("trade/inventory/0/action");
  // The Potion was offered first, so row 0 takes it back and leaves the Mace on offer.
  _ann.Click("ownOffer/0/action");
  EXPECT_TRUE(_screen.Find("trade/inventory/1/action").IsEnabled());
  // More than the 300 owned. The exchange later gives away all 300, so 300 - 300 + 7 leaves 7
  // coins.
  _screen.Fill("ownCoins", "500");
  _ann.Click("trade/accept");
  EXPECT_EQ(_screen.Text("trade/accept"), "Unlock");
  // The offer is locked after accepting, so this click must not withdraw the Mace; its absence
  // from Ann's inventory after the exchange shows that it stayed on offer.
  _ann.Click("ownOffer/0/action");
  _ann.Look("trade-locked");

  // A change in Bob's offer undoes Ann's acceptance, which turns the button back from Unlock to
  // Accept.
  BobOffers({2, 0});
  EXPECT_EQ(_screen.Text("trade/accept"), "Accept");
  _bob.Local().CmdSetTradeCoins(7);
  _bob.Local().CmdSetTradeStatus(TradeStatus::Accepted);
  BobSays("A fine bow, never drawn.");
  EXPECT_TRUE(_screen.IsShown("partnerBlock"));
  EXPECT_EQ(_screen.Text("partnerCoins"), "7");
  _ann.Look("trade");
  _ann.Click("partnerOffer/0");
  EXPECT_EQ(_screen.Text("itemInfo/title"), "Bob item");
  EXPECT_EQ(_screen.Text("itemInfo/itemName"), "Bow");
  _ann.Click("itemInfo/close");

  _ann.Click("trade/accept");
  EXPECT_FALSE(_screen.IsShown("trade/window") || _ann.Own().IsBlocked());
  EXPECT_THAT(Listed(_ann.Local().Inventory()), ElementsAre("Potion x12", "Bow", "Ether"));
  EXPECT_EQ(_ann.Local().Coins(), 7u);
}

class TradeOnAPhone : public TradeWindowTest {
 protected:
  TradeOnAPhone() : TradeWindowTest(TouchDisplay()) {}
};

TEST_F(TradeOnAPhone, TheRequestAndTheExchangeFitTheSmallScreen) {
  _bob.Local().CmdSendTradeInvitation("Ann");
  _ann.server.Settle();
  _ann.Look("trade-request-touch");
  _ann.Click("tradeRequest/accept");
  _ann.Click("trade/inventory/0/action");
  _screen.Fill("ownCoins", "120");
  BobOffers({2, 0, 1});
  BobSays("A fine bow, never drawn.");
  EXPECT_THAT(NamesIn(_screen, "ownOffer"), ElementsAre("Mace +3"));
  EXPECT_THAT(NamesIn(_screen, "partnerOffer"), ElementsAre("Bow", "Ether", "Feather"));
  _ann.Look("trade-touch");
}

TEST_F(TradeWindowTest, ChatsAndStartsASecondTradeAfresh) {
  Open();
  BobOffers({1});
  BobSays("hello");
  BobSays("anyone?");
  EXPECT_EQ(_screen.Text("trade/unread"), "2");
  _ann.Click("trade/openChat");
  _screen.Type("here");
  _screen.Press(Key::Enter);
  _ann.server.Settle();
  EXPECT_FALSE(_screen.IsShown("trade/unread"));
  EXPECT_THAT(_screen.Texts("chatLines"), ElementsAre("Bob: hello", "Bob: anyone?", "Ann: here"));
  _ann.Look("trade-chat");

  _screen.Click("trade/close");
  // Steps one update at a time until the client learns that the trade is over; the window must not
  // come back in between.
  while (_ann.Local().IsTrading()) {
    EXPECT_FALSE(_screen.IsShown("trade/window"));
    _screen.Step();
  }

  Open();
  EXPECT_THAT(NamesIn(_screen, "partnerOffer"), IsEmpty());
  BobSays("again");
  _ann.Click("trade/openChat");
  EXPECT_THAT(_screen.Texts("chatLines"), ElementsAre("Bob: again"));
}

TEST_F(TradeWindowTest, ALongChatShowsItsLatestLines) {
  Open();
  // Lets 120 lines sent in one burst through the chat rate limit.
  _ann.server.GetWorld().Shared<ServerSettings>().rates.chat = {.perSecond = 1000, .burst = 1000};
  for (int line = 0; line < 120; ++line) _bob.Local().CmdAddTradeChatMessage(std::to_string(line));
  _ann.Click("trade/openChat");
  _screen.Type(std::string(80, 'x'));
  _ann.Click("trade/send");
  const std::vector<Widget> rows = List(_screen.Find("chatLines")).Rows();
  // 121 lines were sent and the last 100 are kept, so 0 to 20 are gone and the first row is 21.
  // Ann's 80 letters are cut to 70.
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(Label(rows.front()).Text(), "Bob: 21");
  EXPECT_EQ(Label(rows.back()).Text(), "Ann: " + std::string(70, 'x'));
}

TEST_F(TradeWindowTest, StartsAfreshWhenAnotherPartnerTakesOverWithinOneUpdate) {
  TestClient& cat = _ann.server.Join({.name = "Cat", .position = {-1, 0}});
  _ann.Local().CmdSendTradeInvitation("Cat");
  Open();
  BobOffers({2});
  _screen.Fill("ownCoins", "40");
  _ann.Click("partnerOffer/0");

  // Both commands are sent before the server settles, so Ann's client goes from Bob to Cat without
  // an update that has no partner. The coins and the open item card must not carry over.
  _bob.Local().CmdClearTrade();
  cat.Local().CmdTradeRequestAccept();
  _ann.server.Settle();
  ASSERT_EQ(_ann.Local().TradeRequestFrom(), "Cat");
  EXPECT_EQ(_screen.Text("partnerName"), "Cat");
  EXPECT_EQ(_screen.Text("ownCoins"), "0");
  EXPECT_FALSE(_screen.IsShown("trade/itemInfo"));
}

TEST_F(TradeWindowTest, ShowsTheCoinsThatWereAccepted) {
  Open();
  _screen.Fill("ownCoins", "50");
  // The acceptance covers 50 coins, and the field is changed to 5 before the result has come back.
  // Neither the offer nor the field may end with 5.
  _ann.Local().CmdSetTradeStatus(TradeStatus::Accepted);
  TextField(_screen.Find("ownCoins")).SetText("5");
  _ann.server.Settle();
  _ann.Click("trade/accept");
  EXPECT_EQ(_ann.Local().TradeOfferCoins(), 50u);
  EXPECT_EQ(_screen.Text("ownCoins"), "50");
}

TEST_F(TradeWindowTest, FollowsBothInventoriesAndOutlivesThePartner) {
  Open();
  BobOffers({1});
  // Taking the Ether moves the Feather from position 1 to 0, and the offer that named it is
  // emptied. From then on position 1 is the Bow.
  _bob.OnServer().ServerTakeEntry(0);
  _ann.OnServer().ServerTakeEntry(0);
  _ann.server.Settle();
  EXPECT_THAT(NamesIn(_screen, "partnerOffer"), IsEmpty());
  EXPECT_THAT(NamesIn(_screen, "trade/inventory"), ElementsAre("Potion"));

  BobOffers({1});
  EXPECT_THAT(NamesIn(_screen, "partnerOffer"), ElementsAre("Bow"));
  // With Bob 90 units away his side empties, yet Ann's window stays open.
  _bob.OnServer().Teleport({90, 0});
  _ann.server.Run(2);
  EXPECT_TRUE(_screen.IsShown("trade/window"));
  EXPECT_THAT(NamesIn(_screen, "partnerOffer"), IsEmpty());
}

}  // namespace
}  // namespace morvane
