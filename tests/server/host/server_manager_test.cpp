/*
 * Checks how the server loads and what its town boards answer. Loading goes through fixed stages,
 * and the tests stall it, break it or feed it damaged documents, then look at the log, the stage
 * reached and whether the network is active. The configuration and the market are read from the
 * database during loading, so tests that change them restart the server before they look. The
 * board tests send requests from a connected client and judge the replies.
 */
#include "server/host/server_manager.h"

#include <gtest/gtest.h>

#include "database/database_settings.h"
#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "platform/net/network_server.h"
#include "server/compose.h"
#include "server/economy/market_manager.h"
#include "server/server_settings.h"
#include "shared/model/collections.h"
#include "shared/network/board_messages.h"
#include "shared/network/notice_messages.h"
#include "support/test_server.h"

namespace morvane {
namespace {

TEST(ServerLoad, WalksItsStagesInOrderOnTheShippedWorld) {
  LogCapture log;
  TestServer server({.shippedWorld = true});
  const std::vector<std::string> stages = {"Start loading server", "Loading database context",
                                           "Load player template", "Register handlers",
                                           "Load items data",      "Load server configuration",
                                           "Load market items",    "Loading maps",
                                           "Starting server",      "Server started",
                                           "Server fully loaded"};
  // Other log lines are filtered out, but a stage that is missing, repeated or out of order makes
  // the lists differ.
  EXPECT_EQ(Where(log.lines, [&](const std::string& line) { return Contains(stages, line); }), stages);
  EXPECT_LT(server.GetWorld().Time(), 1.0);
  EXPECT_TRUE(server.GetWorld().Server().IsActive());
}

TEST(ServerLoad, GivesUpOnTheDatabaseAfterTwentySeconds) {
  LogCapture log;
  TestWorld world;
  ComposeServer(world);
  // No database context is created here, so loading has to wait until it gives up, between 19.5
  // and 21 seconds in.
  world.Create<ServerManager>();
  world.Run(19.5);
  EXPECT_FALSE(world.HasFailed());
  world.Run(1.5);
  EXPECT_TRUE(world.HasFailed());
  EXPECT_EQ(log.Count("Fail to load database context"), 1);
  EXPECT_FALSE(log.Has("Register handlers"));
}

TEST(ServerLoad, GoesOnOnceALateDatabaseIsThere) {
  LogCapture log;
  TestWorld world;
  // The context created further down finds its store here. It arrives 5 seconds in, within the
  // twenty that the server waits.
  world.Shared<DatabaseSettings>().store = OpenMemoryStore();
  ComposeServer(world);
  world.Create<ServerManager>();
  world.Run(5);
  world.Create<MongoDbDataContext>();
  world.Run(1.2);
  EXPECT_TRUE(log.Has("Register handlers"));
}

TEST(ServerLoad, AFailingStageEndsTheProgramBeforeItListens) {
  LogCapture log;
  // The server knows no such region, so the configuration stage fails. Loading stops there, and
  // the network, which starts in a later stage, stays inactive.
  TestServer server({.configure = [](World& world) { world.Shared<ServerSettings>().region = "Atlantis"; }});
  EXPECT_TRUE(server.GetWorld().HasFailed());
  EXPECT_TRUE(log.Has("serverType"));
  EXPECT_EQ(ServerManager::Singleton()->Stage(), LoadingServerState::ServerConfiguratoin);
  EXPECT_FALSE(server.GetWorld().Server().IsActive());
}

TEST(ServerLoad, TakesItsAddressAndExperienceBonusFromTheDatabase) {
  TestServer server({.configure = [](World& world) { world.Shared<ServerSettings>().region = "Asia"; }});
  ServerConfiguration configuration = ServerConfigurationRepository::Get();
  // The region set above selects which address is used, here the one for Asia; a player who joins
  // is stored with it.
  configuration.AsiaServerIp = "asia.example.org";
  configuration.ExperienceBonus = 2.5f;
  ServerConfigurationRepository::Update(configuration);
  server.Restart();
  server.Join();
  EXPECT_EQ(server.Stored("Hero").Server, "asia.example.org");
  EXPECT_EQ(ServerManager::Singleton()->ExperienceBonus(), 2.5f);
}

// As an operator's mistake or a half-done migration would leave it: a field of the wrong type.
ObjectId Damage(DocumentStore& store, std::string_view collection, const ObjectId& id, std::string_view field) {
  // The document has to exist, as at(0) throws on an empty result.
  Document damaged = store.Find(collection, {{kIdElement, id}}).at(0);
  damaged.Set(field, "unreadable");
  store.Write(StoreWrite::Replace(collection, damaged));
  return id;
}

TEST(ServerLoad, SetsAsideAndNamesADocumentItCannotReadAndGoesOn) {
  LogCapture log;
  TestServer server;
  MarketItem kept = StoredItemMapper::ToListing(TestItem("Potion"), "Ann", 5);
  // Copied before either is created, so that each listing gets an Id of its own.
  MarketItem lost = kept;
  MarketItemRepository::Create(kept);
  MarketItemRepository::Create(lost);
  Damage(*server.store, "MarketItem", lost.Id, "Price");
  const ObjectId configuration = ServerConfigurationRepository::Get().Id;
  // An unreadable configuration does not stop the loading either: the defaults take over, with an
  // experience bonus of 1.
  Damage(*server.store, "ServerConfiguration", configuration, "ExperienceBonus");

  server.Restart();
  EXPECT_TRUE(server.GetWorld().Server().IsActive());
  EXPECT_TRUE(log.Has("Cannot read MarketItem " + lost.Id.ToString()));
  EXPECT_TRUE(log.Has("Cannot read ServerConfiguration " + configuration.ToString()));
  EXPECT_TRUE(MarketManager::Singleton()->Find(kept.Id.ToString()));
  EXPECT_EQ(ServerManager::Singleton()->ExperienceBonus(), 1.0f) << "a new database's";
  EXPECT_EQ(server.Join().OnServer().Nickname(), "Hero");
}

TEST(TownBoards, ListThePlayersOnline) {
  TestServer server;
  TestClient& ann = server.Join({.name = "Ann", .level = 3});
  server.Join({.name = "Bob", .level = 7, .position = {90, -70}});
  const auto reply = ann.Ask<OnlinePlayersBoardResponseMessage>(OnlinePlayersBoardRequestMessage{}).value();
  EXPECT_EQ(reply.onlinePlayerBoardEntities, (std::vector<OnlinePlayerBoardEntity>{{"Ann", 3}, {"Bob", 7}}));
}

// A connection that asks as fast as the server reads is answered at the boards' rate and told so once, and the list
// that it gets stands for a moment before it is made again.
TEST(TownBoards, AnswerAConnectionAtTheirRateAndTellItOnceBeyond) {
  TestServer server;
  TestClient& ann = server.Join({.name = "Ann"});
  // Taken from the settings so that the numbers below follow them; the checks need a burst of no
  // more than 100.
  const Rate rate = server.GetWorld().Shared<ServerSettings>().rates.board;
  const auto& lists = ann.Collect<OnlinePlayersBoardResponseMessage>();
  const auto& told = ann.Collect<GameCommunicateMessage>();
  for (int asked = 0; asked < 100; ++asked) ann.Send(OnlinePlayersBoardRequestMessage{});
  // Both kinds of request share one allowance and one notice: with a limit for each, a second
  // notice would come.
  for (int asked = 0; asked < 100; ++asked) ann.Send(HuntingBoardRequestMessage{"Elsewhere"});
  server.Settle();
  EXPECT_EQ(lists.size(), static_cast<size_t>(rate.burst));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].message, kTooOften);

  server.Join({.name = "Bob"});
  // Long enough to earn one request back. The list is made anew by then, so Bob is in it.
  server.Run(1 / rate.perSecond);
  ann.Send(OnlinePlayersBoardRequestMessage{});
  server.Settle();
  ASSERT_EQ(lists.size(), static_cast<size_t>(rate.burst) + 1);
  EXPECT_EQ(lists.back().onlinePlayerBoardEntities->size(), 2u);
  EXPECT_EQ(told.size(), 1u);
  EXPECT_TRUE(ann.IsConnected());
}

TEST(TownBoards, ListTheNineBossesOfTheValleyOnly) {
  TestServer server({.shippedWorld = true});
  TestClient& client = server.Join();
  // A name the server does not know gets no reply, while the right one gets its bosses in the
  // fixed order below.
  EXPECT_FALSE(client.Ask<HuntingBoardResponseMessage>(HuntingBoardRequestMessage{"ValleyOfZaverScene"}));
  const auto rows = client.Ask<HuntingBoardResponseMessage>(HuntingBoardRequestMessage{"ValleyOfZaver"})
                        .value()
                        .huntingBoardModels.value();
  EXPECT_EQ(Select(rows, &HuntingBoardModel::monsterName),
            (std::vector<std::string>{"Eikthyrnir", "Cerber", "Odin", "Baba Yaga", "Beholder", "Ifrit", "Phoenix",
                                      "Wurgoth", "Lich"}));
  EXPECT_FALSE(rows.at(0).isAlive) << "waits for an invasion";
  // The fifth row, Beholder, does not wait for an invasion and is alive from the start.
  EXPECT_TRUE(rows.at(4).isAlive);
}

}  // namespace
}  // namespace morvane
