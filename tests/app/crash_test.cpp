// The real server, killed, stopped or cut off from its database while bots play on it. These tests run in real time,
// but wait only for conditions and assert no time.
#include <csignal>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "app/ledger.h"
#include "app/trader.h"
#include "database/mappers/stored_item_mapper.h"
#include "load/bot_group.h"
#include "load/habits.h"
#include "load/roster.h"
#include "load/server_process.h"
#include "platform/core/temporary_folder.h"
#include "platform/store/sqlite_connection.h"
#include "shared/model/collections.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

using namespace load;
using testing::Each;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

// Afterwards the bots know the outcome of everything that any of them has sent.
bool Settle(BotGroup& group) {
  for (int trip = 0; trip < 2; ++trip) {
    for (Bot& bot : group.Bots()) bot.BeginRoundTrip();
    if (!group.RunUntil([&] { return std::ranges::all_of(group.Bots(), &Bot::IsRoundTripOver); })) return false;
  }
  return true;
}

class Traders : public testing::Test {
 protected:
  void Seed(std::vector<Character> others = {}) {
    for (int i = 0; i < Bazaar::kTraders; ++i) _traders.push_back(Bazaar::MakeTrader(i));
    others.insert(others.end(), _traders.begin(), _traders.end());
    StoreRoster(_database, others);
  }

  void Connect(BotGroup& group) {
    for (const Character& trader : _traders) group.Add(trader.Name, Trader(_bazaar));
  }

  Ledger ReadLedger() const { return Ledger(SnapshotOf(_database.EmbeddedFile())); }

  // Lets the bots play for a moment, then tells them what is on sale and notes which transfers have been stored.
  Ledger PlayOn(BotGroup& group) {
    group.RunUntil([] { return false; }, 0.1);
    Ledger ledger = ReadLedger();
    _bazaar.listingIds = Select(ledger.listings, [](const MarketItem& listing) { return listing.Id.ToString(); });

    if (_bazaar.tradesSeen > 0) _unseen.erase("trade");
    if (!ledger.listings.empty()) _unseen.erase("list");
    if (!ledger.proceeds.empty()) _unseen.erase("buy");
    const auto waiting = std::exchange(_waiting, Select(ledger.proceeds, [](const auto& each) { return each.Id; }));
    if (std::ranges::any_of(waiting, [&](ObjectId id) { return !Contains(_waiting, id); })) _unseen.erase("collect");
    for (const AccountStorage& storage : ledger.storages) {
      if (storage.Coins > 0 && !storage.AccountStorageItems.empty()) _unseen.erase("store");
    }
    return ledger;
  }

  void PlayUntilEveryTransferIsSeen(BotGroup& group) {
    while (!_unseen.empty() && group.Now() < 300) PlayOn(group);
    ASSERT_THAT(_unseen, testing::IsEmpty());
  }

  const TemporaryFolder _folder;
  const DatabaseSettings _database{.dataFolder = _folder.Path()};
  std::vector<Character> _traders;
  Bazaar _bazaar;
  std::set<std::string> _unseen{"trade", "list", "buy", "collect", "store"};
  std::vector<ObjectId> _waiting;
};

// MORVANE_TEST_KILLS asks for more kills.
TEST_F(Traders, NothingIsDuplicatedOrLostHoweverOftenTheServerIsKilled) {
  const char* wanted = std::getenv("MORVANE_TEST_KILLS");
  const int kills = wanted ? std::stoi(wanted) : 4;
  Random chance(std::random_device{}());
  Seed();
  const auto totals = ReadLedger().totals;

  for (int killed = 0; killed <= kills; ++killed) {
    SCOPED_TRACE(fmt::format("after {} kills", killed));
    ServerProcess server(_folder.Path());
    ASSERT_EQ(ReadLedger().totals, totals);

    BotGroup group(server.Port(), chance.Range(0, INT32_MAX));
    Connect(group);
    ASSERT_TRUE(group.RunUntil([&] { return group.HaveAllEntered(); })) << server.Output();
    ASSERT_NO_FATAL_FAILURE(PlayUntilEveryTransferIsSeen(group));

    // From another thread, so that the moment has nothing to do with the bots' frames.
    const std::chrono::duration<float> life(chance.Range(0.0f, 2.0f));
    const std::jthread killer([&] {
      std::this_thread::sleep_for(life);
      server.Signal(SIGKILL);
    });
    // What can be read at any instant is what a kill at that instant would leave. Reading after the kill would
    // recover the database, which is left to the next server.
    for (const double end = group.Now() + life.count() - 0.3; group.Now() < end;)
      ASSERT_EQ(PlayOn(group).totals, totals);
    ASSERT_TRUE(group.RunUntil([&] { return group.Bots().front().IsDisconnected(); }));
    ASSERT_THAT(server.Output(), Not(HasSubstr(" error: ")));
  }
}

TEST_F(Traders, AStopUnderLoadLosesNothing) {
  std::vector<Character> hunters = FieldAdventurers(18);
  for (Character& hunter : hunters) hunter.Name += "H";
  Seed(hunters);
  ServerProcess server(_folder.Path());
  const auto kills = std::make_shared<KillCounter>();
  BotGroup group(server.Port(), 0, kills);
  Connect(group);
  for (const Character& hunter : hunters) group.Add(hunter.Name, Hunter({hunter.X, hunter.Y}, *hunter.Region));
  ASSERT_NO_FATAL_FAILURE(PlayUntilEveryTransferIsSeen(group));
  ASSERT_TRUE(group.RunUntil([&] { return kills->Count() >= 5; }));

  // The traders stop, so that what they know is exact; the hunters fight to the last.
  for (int i = 0; i < Bazaar::kTraders; ++i) group.Bots()[i].habit = {};
  ASSERT_TRUE(Settle(group));
  server.Signal(SIGTERM);
  ASSERT_TRUE(group.RunUntil([&] { return std::ranges::all_of(group.Bots(), &Bot::IsDisconnected); }));
  ASSERT_EQ(server.Wait(), 0) << server.Output();

  const Ledger ledger = ReadLedger();
  EXPECT_THAT(ledger.accounts, Each(Field(&Account::IsLogged, false)));
  for (const Bot& bot : group.Bots()) {
    SCOPED_TRACE(bot.Name());
    const Player& seen = bot.Self();
    const Character& stored = *std::ranges::find(ledger.characters, bot.Name(), &Character::Name);
    const AccountStorage& storage = *std::ranges::find(ledger.storages, stored.AccountId, &AccountStorage::AccountId);
    EXPECT_FALSE(stored.Online);
    if (bot.habit) {
      // Only a death takes experience away.
      EXPECT_TRUE(stored.Experience >= seen.Experience() || stored.Hp <= 0);
      continue;
    }
    EXPECT_EQ(stored.Gold, seen.Coins());
    EXPECT_EQ(stored.Inventory, Select(seen._inventory, StoredItemMapper::ToRow));
    EXPECT_EQ(storage.Coins, seen.StorageCoins());
    EXPECT_EQ(storage.AccountStorageItems, Select(seen._storage, StoredItemMapper::ToRow));
  }
}

// `setFailing` makes the database stop answering, and answer again.
void PlayThroughAnOutage(const DatabaseSettings& database, const std::function<void(bool)>& setFailing) {
  std::vector<Character> roster{Bazaar::MakeTrader(1)};
  StoreRoster(database, roster);
  const auto totals = Ledger(database.Open()).totals;
  ServerProcess server(database.dataFolder, {"MORVANE_CONNECTION_STRING=" + database.connectionString});
  BotGroup group(server.Port());
  Bot& bot = group.Add(roster[0].Name);
  ASSERT_TRUE(group.RunUntil([&] { return bot.HasEntered(); })) << server.Output();
  const auto goods = bot.Self()._inventory.Items();
  const auto offerLastItem = [&](Bot&) { bot.Send(&Player::CmdAddItemToMarket, goods.size() - 1, 100, 1); };

  // Two hundred time-outs in a row would outlast the wait below.
  setFailing(true);
  for (int i = 0; i < 200; ++i) offerLastItem(bot);
  const Vec2 goal = bot.Position() + Vec2{-1, 0};
  bot.Send(&Player::CmdMouseMove, goal);
  ASSERT_TRUE(group.RunUntil([&] { return Distance(bot.Position(), goal) < 0.5f; })) << server.Output();
  EXPECT_EQ(bot.Self()._inventory.Items(), goods);
  EXPECT_THAT(server.Output(), HasSubstr("error: The database is still unreachable."));

  setFailing(false);
  bot.habit = offerLastItem;
  ASSERT_TRUE(group.RunUntil([&] { return bot.Self()._inventory.size() < goods.size(); })) << server.Output();
  server.Signal(SIGTERM);
  ASSERT_EQ(server.Wait(), 0);
  const Ledger ledger(database.Open());
  EXPECT_EQ(ledger.totals, totals);
  EXPECT_EQ(ledger.listings.size(), 1U);
  EXPECT_NEAR(ledger.characters.at(0).X, goal.x, 0.5f);
  EXPECT_FALSE(ledger.characters.at(0).Online);
}

TEST(Outage, PlayGoesOnWhileTheEmbeddedDatabaseIsLocked) {
  const TemporaryFolder folder;
  const DatabaseSettings database{.dataFolder = folder.Path()};
  std::optional<SqliteConnection> intruder;
  PlayThroughAnOutage(database, [&](bool failing) {
    failing ? intruder.emplace(database.EmbeddedFile()).Script("PRAGMA busy_timeout = 60000; BEGIN IMMEDIATE")
            : intruder.reset();
  });
}

TEST(Outage, PlayGoesOnWhileMongoDbHangs) {
  const TemporaryFolder folder;
  const TestMongoDb mongo(TestMongoDb::StandInOnly{});
  PlayThroughAnOutage({mongo.ConnectionString(), folder.Path()}, [&](bool failing) { mongo.SetFrozen(failing); });
}

}  // namespace
}  // namespace morvane
