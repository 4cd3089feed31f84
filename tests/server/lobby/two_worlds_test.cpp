// Two whole servers on one database, with players in their worlds: what one of them holds, the other never writes.
#include <gmock/gmock.h>

#include "database/mappers/game_market_item_mapper.h"
#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "server/economy/market_manager.h"
#include "server/server_settings.h"
#include "shared/network/character_messages.h"
#include "support/log_capture.h"
#include "support/test_server.h"
#include "support/test_state.h"

namespace morvane {
namespace {

TestServerOptions InRegion(const std::shared_ptr<DocumentStore>& database, std::string region) {
  return {.configure = [region](World& world) { world.Shared<ServerSettings>().region = region; },
          .database = database};
}

class TwoWorlds : public testing::Test {
 protected:
  const std::shared_ptr<DocumentStore> _database = OpenMemoryStore();
  TestServer _east{InRegion(_database, "Europe")};
  TestServer _west{InRegion(_database, "Asia")};
};

// A server that stalls past the lapse of its claims (a hung process, a lost link) is taken for gone. Its player may
// play on elsewhere, and what it would still save of him, periodically or as he leaves, is refused.
TEST_F(TwoWorlds, AServerTakenForGoneWritesNothingMoreOfTheAccountsItHeld) {
  TestClient& stalled = _east.Join({.name = "Ann", .coins = 100});
  TestState::Coins(stalled.OnServer()) = 1'000;
  _west.Skip(90);

  TestClient& ann = _west.Rejoin("Ann");
  EXPECT_EQ(ann.OnServer().Coins(), 100U);
  TestState::Coins(ann.OnServer()) = 7;
  ann.Logout();
  ASSERT_EQ(_west.Stored("Ann").Gold, 7U);

  const LogCapture log;
  _east.Skip(150);
  EXPECT_FALSE(stalled.IsInWorld());
  EXPECT_EQ(_west.Stored("Ann").Gold, 7U);
  EXPECT_FALSE(_west.Stored("Ann").Online);
  EXPECT_TRUE(log.Has("Ann is sent away: another server holds the account now"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_EQ(_west.Connect().Login("Ann"), "");
}

// A connection may still be in the lobby of a server taken for gone while the account plays on elsewhere: what it asks
// of the account's characters is refused there, and that server's market keeps the listings of the one it kept.
TEST_F(TwoWorlds, AServerTakenForGoneMakesAndDeletesNoCharacterOfTheAccountsItHeld) {
  _east.Store({.name = "Ann"});
  MarketItem listing = StoredItemMapper::ToListing(TestItem("Potion"), "Ann", 5);
  MarketItemRepository::Create(listing);
  MarketManager& market = *MarketManager::Singleton(_east.GetWorld());
  market.AddItem(GameMarketItemMapper::Map(listing));
  TestClient& lobby = _east.Connect();
  ASSERT_EQ(lobby.Login("Ann"), "");
  _west.Skip(90);
  TestClient& ann = _west.Rejoin("Ann");

  const LogCapture log;
  const auto made =
      lobby.Ask<CharacterCreateResponseMessage>(CharacterCreateMessage{"Bea", WeaponType::Ids::Sword, "female_2"});
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->isSuccess);
  EXPECT_EQ(made->message, "Cannot find connection in lobby");
  EXPECT_FALSE(CharacterRepository::GetByName("Bea")) << "created by a server that no longer holds the account";
  EXPECT_TRUE(lobby.Ask<DeleteCharacteResponseMessage>(DeleteCharacteMessage{"Ann"}));
  EXPECT_TRUE(CharacterRepository::GetByName("Ann")) << "deleted by a server that no longer holds it";
  EXPECT_TRUE(market.Find(listing.Id.ToString())) << "gone from the market of the server that did not delete Ann";
  EXPECT_TRUE(log.Has("Bea is not created: another server holds the account now"));
  EXPECT_TRUE(log.Has("Ann is not deleted: another server holds the account now"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  ann.Logout();
  EXPECT_FALSE(_west.Stored("Ann").Online);
}

}  // namespace
}  // namespace morvane
