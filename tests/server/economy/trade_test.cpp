/*
 * Runs trades between two joined players, Ann and Bob, from invitation through offers and
 * acceptances to the exchange or its refusal. Open brings both into a trade, ComposeOffers fills
 * in the standard offers, Accept sends one side's acceptance, and the second acceptance either
 * moves everything or ends the trade with nothing moved. ExpectEnded then checks that neither side
 * keeps any trade state. The remaining tests cover who may invite or accept, the trade chat, and
 * the ways a trade is broken off.
 */
#include "server/economy/economy_test.h"
#include "server/server_settings.h"
#include "shared/network/notice_messages.h"
#include "support/test_state.h"

namespace morvane {
namespace {

class TradeTest : public EconomyTest {
 protected:
  // Settles between the two commands because the invitation has to reach the invited player before
  // it can be accepted. It checks nothing itself, so tests also use it for invitations that must
  // fail.
  void Open(TestClient& inviter, TestClient& invited) {
    inviter.Local().CmdSendTradeInvitation(invited.Local().Nickname());
    _server.Settle();
    invited.Local().CmdTradeRequestAccept();
    _server.Settle();
  }

  // The first Settle lets earlier offer changes from either client arrive; one handled after the
  // acceptance would withdraw it. ComposeOffers relies on this, as it ends without settling its
  // own commands.
  void Accept(TestClient& client) {
    _server.Settle();
    client.Local().CmdSetTradeStatus(TradeStatus::Accepted);
    _server.Settle();
  }

  // Ann's bow and potions and 30 coins for Bob's ether and 5 coins.
  void ComposeOffers() {
    Open(_ann, _bob);
    // Only the bow at 0 and the potions at 2 end up offered. The second 2 is a duplicate, 3 is the
    // quest item, and 9 lies past Ann's four entries.
    for (const uint8_t index : {0, 2, 2, 3, 9}) _ann.Local().CmdAddTradeOfferItem(index);
    _ann.Local().CmdSetTradeCoins(30);
    _bob.Local().CmdAddTradeOfferItem(1);
    _bob.Local().CmdSetTradeCoins(5);
  }

  // With the standard offers Ann ends at 75 if the trade went through, 100 - 30 + 5, and at 100 if
  // it did not. Bob's coins and the items are left to the caller.
  void ExpectEnded(uint64_t annsCoins) {
    for (TestClient* client : {&_ann, &_bob}) {
      const Player& player = client->OnServer();
      EXPECT_FALSE(player.IsTrading());
      EXPECT_EQ(player.TradeRequestFrom(), "");
      EXPECT_TRUE(player.TradeOfferItems().empty() && player.TradeChatMessages().empty());
    }
    EXPECT_EQ(_ann.OnServer().Coins(), annsCoins);
  }

  TestClient& _ann = _server.Join({.name = "Ann",
                                   .coins = 100,
                                   .inventory = {TestItem("Bow"), TestItem("Mace"), TestItem("Potion", 3),
                                                 TestItem("Orb of Divine (Quest item)")}});
  TestClient& _bob = _server.Join(
      {.name = "Bob", .position = {2, 0}, .coins = 5, .inventory = {TestItem("Potion"), TestItem("Ether")}});
};

TEST_F(TradeTest, TheSecondAcceptanceMovesEverythingAndSurvivesACrash) {
  ComposeOffers();
  _ann.Local().CmdAddTradeChatMessage("deal?");
  _ann.Local().CmdAddTradeChatMessage(" ");
  Accept(_ann);
  EXPECT_THAT(_ann.OnServer().TradeChatMessages().Items(), ElementsAre("deal?"));
  // Ann has accepted, so her own offer is now fixed and these two commands are ignored. Had they
  // counted, Bob would get neither the 30 coins nor the bow.
  _ann.Local().CmdSetTradeCoins(0);
  _ann.Local().CmdRemoveTradeOfferItem(0);
  Accept(_bob);
  ExpectEnded(75);

  // Nobody logs out first, so what the players find on rejoining must have been written when the
  // trade completed.
  _server.Crash();
  EXPECT_THAT(InventoryOf(_server.Rejoin("Ann")), ElementsAre("Mace", "Orb of Divine (Quest item)", "Ether"));
  EXPECT_THAT(InventoryOf(_server.Rejoin("Bob")), ElementsAre("Potion x4", "Bow"));
  EXPECT_EQ(_server.Stored("Bob").Gold, 30u);
}

TEST_F(TradeTest, AFailedWriteEndsItWithNothingMoved) {
  ComposeOffers();
  Accept(_ann);
  const LogCapture log;
  // Writes start to fail only after Ann's acceptance, so the failure falls on the acceptance that
  // would complete the trade.
  _server.store->FailWrites();
  Accept(_bob);
  ExpectEnded(100);
  EXPECT_THAT(InventoryOf(_bob), ElementsAre("Potion", "Ether"));
}

TEST_F(TradeTest, AnyChangeWithdrawsThePartnersAcceptance) {
  ComposeOffers();
  const std::function<void()> changes[] = {
      [&] { _ann.Local().CmdSetTradeCoins(1); }, [&] { _ann.Local().CmdRemoveTradeOfferItem(2); },
      [&] { _ann.Local().CmdAddTradeOfferItem(1); }, [&] { _ann.OnServer().ServerTakeEntry(0); }};
  // The changes build on each other within one trade, and Bob accepts afresh before each of them.
  for (const auto& change : changes) {
    Accept(_bob);
    change();
    _server.Settle();
    EXPECT_EQ(_bob.Local().TradeStatus(), TradeStatus::Free);
  }
  // By the last change Ann offers the bow and the mace, since the potions were removed and the
  // mace added. Taking the bow from her inventory clears her whole offer, not just that entry,
  // while Bob's ether stays on his side.
  EXPECT_TRUE(_ann.Local().TradeOfferItems().empty());
  EXPECT_EQ(_bob.Local().TradeOfferItems().Count(), 1);
}

TEST_F(TradeTest, ItEndsWhenCoinsOrRoomAreLacking) {
  ComposeOffers();
  // Bob owns 5 coins. The offer of 6 is not turned down here but ends the trade at the second
  // acceptance; had it been ignored, his earlier 5 would stand and Ann would finish with 75.
  _bob.Local().CmdSetTradeCoins(6);
  Accept(_ann);
  Accept(_bob);
  ExpectEnded(100);
  // Also when the side that lacks them accepted first.
  ComposeOffers();
  _bob.Local().CmdSetTradeCoins(6);
  Accept(_bob);
  Accept(_ann);
  ExpectEnded(100);

  // Bob would gain 30 - 5 = 25 coins net, which is one more than his purse can still take.
  TestState::Coins(_bob.OnServer()) = Player::kMaxCoins - 24;
  ComposeOffers();
  Accept(_ann);
  Accept(_bob);
  ExpectEnded(100);

  // His coins fit again, so only room is at issue. Maces are added until two more entries no
  // longer fit, while Ann offers two, the bow and the potions. The ether Bob gives away does not
  // count as room for them.
  TestState::Coins(_bob.OnServer()) = 5;
  while (_bob.OnServer().InventoryHaveSlots(2)) _bob.OnServer().ServerAddEntry(TestItem("Mace"));
  // The reference is kept and read again after the second attempt, when the same list has grown
  // from one notice to two.
  const auto& told = _bob.Collect<GameCommunicateMessage>();
  ComposeOffers();
  Accept(_bob);
  Accept(_ann);
  ExpectEnded(100);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].message, "You don't have enough space in your inventory!");

  // The side that lacks room may also be the last to accept, whose acceptance completes the trade.
  ComposeOffers();
  Accept(_ann);
  Accept(_bob);
  ExpectEnded(100);
  EXPECT_EQ(told.size(), 2u);
}

// Each side takes a bow and 25 coins net, up to the last coin and the last slot it can hold, whichever accepts first.
TEST_F(TradeTest, EachSideReceivesUpToItsOwnLimitsWhoeverAcceptsFirst) {
  enum class Limit { Coins, Room };
  struct Case {
    bool annReceives, receiverFirst;
    Limit limit;
    bool over;
  };
  std::vector<Case> cases;
  for (const bool annReceives : {true, false}) {
    for (const bool receiverFirst : {true, false}) {
      for (const Limit limit : {Limit::Coins, Limit::Room}) {
        for (const bool over : {false, true}) cases.push_back({annReceives, receiverFirst, limit, over});
      }
    }
  }
  constexpr uint64_t kGiven = 30, kReturned = 5, kGiversCoins = 100;
  for (const Case& row : cases) {
    SCOPED_TRACE(fmt::format("{} receives, {} first, {} {} its limit", row.annReceives ? "Ann" : "Bob",
                             row.receiverFirst ? "she or he accepts" : "the giver accepts",
                             row.limit == Limit::Coins ? "coins" : "room", row.over ? "one past" : "at"));
    TestClient& receiver = row.annReceives ? _ann : _bob;
    TestClient& giver = row.annReceives ? _bob : _ann;
    // The bool counts as 0 or 1: one free slot for the bow at the limit, none when over it.
    const int receiversEntries = row.limit == Limit::Room ? BaseConstants::InventorySlots - 1 + row.over : 0;
    // At the limit the receiver starts at kMaxCoins - 25 and ends exactly at kMaxCoins; one coin
    // more would overshoot. In the room cases the purse holds just the 5 coins that are to be
    // returned.
    const uint64_t receiversCoins =
        row.limit == Limit::Coins ? Player::kMaxCoins - (kGiven - kReturned) + row.over : kReturned;
    // Both sides are reset for each row, because a completed trade in the row before has changed
    // their coins and items.
    TestState::Coins(giver.OnServer()) = kGiversCoins;
    TestState::Coins(receiver.OnServer()) = receiversCoins;
    TestState::Inventory(giver.OnServer()).Clear();
    TestState::Inventory(giver.OnServer()).Add(TestItem("Bow"));
    TestState::Inventory(receiver.OnServer()).Clear();
    for (const GameItem& item : FilledUp({}, static_cast<size_t>(receiversEntries)))
      TestState::Inventory(receiver.OnServer()).Add(item);

    Open(_ann, _bob);
    giver.Local().CmdAddTradeOfferItem(0);
    giver.Local().CmdSetTradeCoins(kGiven);
    receiver.Local().CmdSetTradeCoins(kReturned);
    Accept(row.receiverFirst ? receiver : giver);
    Accept(row.receiverFirst ? giver : receiver);

    for (TestClient* side : {&_ann, &_bob}) EXPECT_FALSE(side->OnServer().IsTrading());
    const Player& received = receiver.OnServer();
    if (row.over) {
      EXPECT_EQ(std::pair(received.Coins(), giver.OnServer().Coins()), std::pair(receiversCoins, kGiversCoins));
      EXPECT_EQ(received.Inventory().Count(), receiversEntries);
    } else {
      EXPECT_EQ(std::pair(received.Coins(), giver.OnServer().Coins()),
                std::pair(receiversCoins + kGiven - kReturned, kGiversCoins - kGiven + kReturned));
      EXPECT_EQ(received.Inventory().Count(), receiversEntries + 1);
      EXPECT_THAT(Listed(received.Inventory()), testing::Contains("Bow"));
      EXPECT_TRUE(giver.OnServer().Inventory().empty());
    }
  }
}

TEST_F(TradeTest, InvitationsNeedAFreePlayerNearby) {
  TestClient& cat = _server.Join({.name = "Cat", .position = {-2.1f, 0}});
  // Ann herself, an empty name and an unknown name lead to nothing, so only the last invitation
  // arrives.
  for (const char* name : {"Ann", "", "Nobody", "Bob"}) _ann.Local().CmdSendTradeInvitation(name);
  _server.Settle();
  cat.Local().CmdSendTradeInvitation("Bob");
  Open(_ann, cat);
  EXPECT_EQ(_bob.Local().TradeRequestFrom(), "Ann");
  EXPECT_EQ(cat.Local().TradeRequestFrom(), "");

  // The point (0, 0.5) is about 2.06 away from Bob at (2, 0), so an invitation made within reach
  // can no longer be accepted.
  _ann.OnServer().ForceMove({0, 0.5f}, 1, 0);
  _bob.Local().CmdTradeRequestAccept();
  _server.Run(0.06);
  ExpectEnded(100);
}

TEST_F(TradeTest, AnInvitationNeedsBothSidesFree) {
  TestClient& cat = _server.Join({.name = "Cat", .position = {1, 0}});
  const struct {
    const char* what;
    std::function<void()> before;
  } cases[] = {
      {"the inviter trades with another", [&] { Open(cat, _ann); }},
      {"the invited trades with another", [&] { Open(cat, _bob); }},
      {"the inviter is dead", [&] { _ann.OnServer().ServerSetStatus(Status::DEAD); }},
      {"the invited is dead", [&] { _bob.OnServer().ServerSetStatus(Status::DEAD); }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    row.before();
    _ann.Local().CmdSendTradeInvitation("Bob");
    _server.Settle();
    // Not compared with an empty name, because in the second case Bob is trading with Cat and the
    // field may name her.
    EXPECT_NE(_bob.OnServer().TradeRequestFrom(), "Ann");
    // Undoes whatever the row set up, whether a trade with Cat, a death or a pending invitation,
    // so that the next row starts with free players.
    cat.Local().CmdClearTrade();
    for (TestClient* side : {&_ann, &_bob}) side->OnServer().ServerSetStatus(Status::IDLE);
    _bob.Local().CmdTradeRequestReject();
    _server.Settle();
  }
  // The same invitation now works, which shows that the rows were refused for the players' state
  // and not for distance or name.
  _ann.Local().CmdSendTradeInvitation("Bob");
  _server.Settle();
  EXPECT_EQ(_bob.OnServer().TradeRequestFrom(), "Ann") << "both are free again";
}

// An invitation is accepted only while both sides are free: neither in another trade nor dead.
TEST_F(TradeTest, AnAcceptanceNeedsBothSidesStillFree) {
  TestClient& cat = _server.Join({.name = "Cat", .position = {-1, 0}});
  const struct {
    const char* what;
    std::function<void()> meanwhile;
  } cases[] = {
      {"the inviter trades with another", [&] { Open(cat, _ann); }},
      {"the inviter has died", [&] { _ann.OnServer().ServerSetStatus(Status::DEAD); }},
      {"the invited has died", [&] { _bob.OnServer().ServerSetStatus(Status::DEAD); }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    _ann.Local().CmdSendTradeInvitation("Bob");
    _server.Settle();
    row.meanwhile();
    // Read after the interruption, so one check covers both the trade with Cat and the death:
    // Bob's late acceptance must not alter either.
    const Status annsStatus = _ann.OnServer().Status();
    _bob.Local().CmdTradeRequestAccept();
    _server.Settle();
    EXPECT_NE(_bob.OnServer().Status(), Status::TRADING);
    EXPECT_EQ(_ann.OnServer().Status(), annsStatus);
    EXPECT_NE(_ann.OnServer().TradeRequestFrom(), "Bob");
    cat.Local().CmdClearTrade();
    for (TestClient* side : {&_ann, &_bob}) side->OnServer().ServerSetStatus(Status::IDLE);
    _server.Settle();
  }
}

TEST_F(TradeTest, AStaleInvitationCannotEndTheInvitersOtherTrade) {
  TestClient& cat = _server.Join({.name = "Cat", .position = {-2, 0}});
  _ann.Local().CmdSendTradeInvitation("Bob");
  _server.Settle();
  Open(cat, _ann);
  // Bob still holds Ann's old invitation. Clearing it may affect his side alone, not the trade Ann
  // has since begun with Cat.
  _bob.Local().CmdClearTrade();
  _server.Settle();
  EXPECT_TRUE(_ann.Local().IsTrading());
  EXPECT_EQ(_ann.Local().TradeRequestFrom(), "Cat");
}

TEST_F(TradeTest, ALateAnswerToTheInvitationLeavesItRunning) {
  ComposeOffers();
  // The trade is already open, so answering its invitation again neither resets the offers nor
  // ends it, and Ann still finishes with 75.
  _bob.Local().CmdTradeRequestAccept();
  _ann.Local().CmdTradeRequestReject();
  Accept(_ann);
  Accept(_bob);
  ExpectEnded(75);
}

TEST_F(TradeTest, ItsChatKeepsOnlyShortLinesAndOnlyTheLatest) {
  Open(_ann, _bob);
  // Raised so that the chat rate limit does not drop lines from this burst and spoil the count.
  _server.GetWorld().Shared<ServerSettings>().rates.chat = {.perSecond = 1000, .burst = 1000};
  for (int line = 0; line < 150; ++line) _ann.Local().CmdAddTradeChatMessage(std::to_string(line));
  for (const int length : {70, 71}) _ann.Local().CmdAddTradeChatMessage(std::string(length, 'x'));
  _server.Settle();
  const auto& lines = _ann.Local().TradeChatMessages().Items();
  // The 150 numbers and the line of 70 characters make 151 accepted lines; the one of 71 is
  // dropped. Keeping the latest 100 discards 0 to 50, so 51 comes first.
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.front(), "51");
  EXPECT_EQ(lines.back().size(), 70u);
}

TEST_F(TradeTest, ItsCommandsDoNothingOutsideATrade) {
  _ann.Local().CmdAddTradeOfferItem(0);
  _ann.Local().CmdSetTradeCoins(1);
  _ann.Local().CmdAddTradeChatMessage("anyone?");
  Accept(_ann);
  ExpectEnded(100);
  EXPECT_EQ(_ann.Local().TradeOfferCoins(), 0u);

  Open(_ann, _bob);
  // A status value that is not accepted must leave the current one as it was.
  _ann.Local().CmdSetTradeStatus(TradeStatus{7});
  _server.Settle();
  EXPECT_EQ(_ann.Local().TradeStatus(), TradeStatus::Free);

  // Ending a trade normally makes its players free again, but it must not bring a dead one back to
  // life.
  _ann.OnServer().ServerSetStatus(Status::DEAD);
  _ann.Local().CmdStopTrading();
  _bob.Local().CmdClearTrade();
  _server.Settle();
  ExpectEnded(100);
  EXPECT_EQ(_ann.Local().Status(), Status::DEAD);
}

TEST_F(TradeTest, ClosingDisconnectingOrBeingRemovedFreesThePartner) {
  Open(_ann, _bob);
  // Without this check the test could pass with no trade ever opened, since ExpectEnded also holds
  // for players who never traded.
  ASSERT_TRUE(_ann.Local().IsTrading() && _bob.Local().IsTrading());
  _bob.Local().CmdClearTrade();
  _server.Settle();
  ExpectEnded(100);

  Open(_ann, _bob);
  _bob.Disconnect();
  _server.Settle();
  ExpectEnded(100);

  // Bob has disconnected, so Cat takes his place as partner. ExpectEnded looks at Ann and Bob only
  // and does not touch the destroyed player.
  TestClient& cat = _server.Join({.name = "Cat"});
  Open(_ann, cat);
  cat.OnServer().Destroy();
  _server.Settle();
  ExpectEnded(100);
}

}  // namespace
}  // namespace morvane
