/*
 * Floods the server with commands to check that each allowance lets its burst through, refuses the
 * rest with one message, and refills with time, without dropping the connection. The chat test
 * counts the lines that Bob hears. The market test counts the potions gone from Ann's inventory
 * and the failed reads, since each admitted collection leaves exactly one of those.
 */
#include "server/economy/economy_test.h"
#include "server/player/player_session.h"
#include "server/server_settings.h"
#include "shared/network/notice_messages.h"
#include "support/log_capture.h"

namespace morvane {
namespace {

constexpr char kTooFast[] = "You are doing that too often. Wait a moment.";

// Ann floods, in one send, what an honest client sends a few of; Bob stands beside her.
class RatesTest : public EconomyTest {
 protected:
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const GameCommunicateMessage& told : _told) texts.push_back(told.message.value_or(""));
    return texts;
  }

  // A copy, so it keeps the rates as they were when the fixture was built even after a test
  // changes the settings.
  const CommandRates _rates = _server.GetWorld().Shared<ServerSettings>().rates;
  TestClient& _ann = JoinAt(NpcType::Marketplace, {.name = "Ann", .inventory = {TestItem("Potion", 20)}});
  TestClient& _bob = JoinAt(NpcType::Marketplace, {.name = "Bob"});
  // Must stay below _ann, because members are initialised in the order they are declared.
  const std::vector<GameCommunicateMessage>& _told = _ann.Collect<GameCommunicateMessage>();
};

TEST_F(RatesTest, ChatBeyondItsRateIsRefusedWithAMessageAndTheConnectionStays) {
  std::vector<std::string> heard;
  Player& annAtBob = *FindSpawned<Player>(_bob.GetWorld(), _ann.OnServer().GetNetId());
  annAtBob.RpcShowLocalChatMessage.Serve(_bob.Owner(),
                                         [&](const std::string&, const std::string& line) { heard.push_back(line); });
  for (int line = 0; line < 100; ++line) _ann.Local().CmdSendChatMessage(fmt::format("line {}", line));
  // By now the chat allowance is used up, and the trade lines bring no second warning: one message
  // answers the whole flood.
  for (int line = 0; line < 100; ++line) _ann.Local().CmdAddTradeChatMessage("and more");
  _server.Settle();
  EXPECT_EQ(std::ssize(heard), static_cast<int>(_rates.chat.burst));
  EXPECT_EQ(heard.back(), fmt::format("line {}", static_cast<int>(_rates.chat.burst) - 1));
  EXPECT_THAT(Messages(), ElementsAre(kTooFast));

  // This is the time in which a single line is earned back.
  _server.Run(1 / _rates.chat.perSecond);
  _ann.Local().CmdSendChatMessage("later");
  _server.Settle();
  EXPECT_EQ(heard.back(), "later");
  EXPECT_TRUE(_ann.IsConnected());
  EXPECT_TRUE(_bob.IsConnected());
}

TEST_F(RatesTest, EachCommandThatReachesTheDatabaseHasARateOfItsOwn) {
  const LogCapture failures;
  // Below the ten listings that one may have on sale.
  const Rate rate{.perSecond = 1, .burst = 3};
  _server.GetWorld().Shared<ServerSettings>().rates.costlyCommand = rate;
  const int burst = static_cast<int>(rate.burst);
  // Each is sent once the one before has been answered, which holds Ann's goods until then.
  const auto send = [&](const std::function<void()>& command) {
    // The client's step sends the command off and the server's step takes it in. Only after that
    // does the wait for the goods to be released mean anything.
    command();
    _ann.GetWorld().Step(0);
    _server.Run(World::kFixedStep);
    _server.RunUntil([&] { return !_ann.OnServer().Get<PlayerSession>().AreGoodsHeld(); });
  };
  // Nine listings are tried and three admitted, so 17 of the 20 potions remain.
  for (int listing = 0; listing < 3 * burst; ++listing) send([&] { _ann.Local().CmdAddItemToMarket(0, 10, 1); });
  _server.Settle();
  // Reads fail from here on, which turns each admitted collection into a refusal that can be
  // counted. Three of them, although the listings had spent their burst, show that the two
  // allowances are separate.
  _server.store->FailReads();
  for (int collection = 0; collection < 3 * burst; ++collection) send([&] { _ann.Local().CmdTakeMarketSellsCoins(); });
  _server.Settle();
  _server.store->Recover();
  EXPECT_EQ(InventoryOf(_ann), std::vector<std::string>{fmt::format("Potion x{}", 20 - burst)});
  EXPECT_EQ(_refusals, std::vector<std::string>(burst, "Server is busy, try again")) << "each collection reads";
  EXPECT_THAT(Messages(), ElementsAre(kTooFast, kTooFast)) << "once for the listings, once for the collections";

  // One second earns one listing back, so a fourth potion leaves and 16 remain.
  _server.Run(1 / rate.perSecond);
  _ann.Local().CmdAddItemToMarket(0, 10, 1);
  EXPECT_EQ(InventoryOf(_ann), std::vector<std::string>{fmt::format("Potion x{}", 19 - burst)});
  EXPECT_TRUE(_ann.IsConnected());
}

}  // namespace
}  // namespace morvane
