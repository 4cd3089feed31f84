// The real server, killed, stopped or cut off from its database while bots play on it. These tests run in real time,
// but wait only for conditions and assert no time.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/ledger.h"
#include "app/trader.h"
#include "database/mappers/stored_item_mapper.h"
#include "load/bot_group.h"
#include "load/habits.h"
#include "load/load_database.h"
#include "load/roster.h"
#include "load/server_process.h"
#include "platform/core/temporary_folder.h"
#include "platform/store/sqlite_connection.h"
#include "platform/store/sqlite_store.h"
#include "shared/model/collections.h"
#include "support/stored_dates.h"
#include "support/test_mongodb.h"

namespace morvane {
namespace {

using namespace load;

// MORVANE_TEST_THREADS gives the server that many threads, through a settings file beside its database.
std::vector<std::string> ThreadsArguments(const std::filesystem::path& folder) {
  const char* threads = std::getenv("MORVANE_TEST_THREADS");
  if (!threads) return {};
  const std::filesystem::path file = folder / "threads.toml";
  std::ofstream(file) << fmt::format("[server]\nthreads = {}\n", threads);
  return {"--config", file.string()};
}
using testing::AllOf;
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
  void Seed(std::vector<Character> hunters = {}) {
    for (int i = 0; i < Bazaar::kTraders; ++i) _traders.push_back(Bazaar::MakeTrader(i));
    for (Character& hunter : hunters) hunter.Name += "H";
    _hunters = hunters;
    hunters.insert(hunters.end(), _traders.begin(), _traders.end());
    StoreRoster(_database, hunters);
  }

  void Connect(BotGroup& group, const std::set<std::string>& later = {}) {
    for (const Character& trader : _traders) {
      if (!later.contains(trader.Name)) group.Add(trader.Name, Trader(_bazaar));
    }
    for (const Character& hunter : _hunters) group.Add(hunter.Name, Looter(_bazaar, hunter));
  }

  // Every date stored must have been taken in this run.
  Ledger ReadLedger() const {
    const auto snapshot = _database.connectionString.empty() ? SnapshotOf(_database.EmbeddedFile()) : _database.Open();
    EXPECT_THAT(DatesOutside(*snapshot, _started, WallClock()), testing::IsEmpty());
    return Ledger(snapshot);
  }

  static StoredTime WallClock() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  }

  // Lets the bots play for a moment, then tells them what is on sale. Audits what a kill now would leave.
  void PlayOn(BotGroup& group, double seconds = 0.1) {
    group.RunUntil([] { return false; }, seconds);
    const Ledger ledger = ReadLedger();
    _bazaar.listings = Select(
        ledger.listings, [](const MarketItem& listing) { return std::pair(listing.Owner, listing.Id.ToString()); });
    ASSERT_NO_FATAL_FAILURE(Audit(ledger));
  }

  std::set<Transfer> Done() const {
    std::set<Transfer> done;
    for (const auto& [name, journal] : _bazaar.journals) done.insert(journal.Done().begin(), journal.Done().end());
    return done;
  }

  void PlayUntilEveryTransferIsSeen(BotGroup& group) {
    const double from = group.Now();
    while (Done().size() < kTransfers && group.Now() < 300) ASSERT_NO_FATAL_FAILURE(PlayOn(group));
    _longestToSeeAll = std::max(_longestToSeeAll, group.Now() - from);
    std::vector<std::string_view> missing;
    for (int i = 0; i < kTransfers; ++i) {
      if (!Done().contains(Transfer(i))) missing.push_back(NameOf(Transfer(i)));
    }
    ASSERT_THAT(missing, testing::IsEmpty()) << "never shown as done in this life";
  }

  // Each bot's goods must be stored as it was shown them at some moment, and no earlier than the last transfer that it
  // was shown stored. Only the one transfer that it still awaited may be stored unseen. Besides, every item and coin
  // must be where the rules say: the totals of the life's start, and what the rules made in the states stored.
  void Audit(const Ledger& ledger) const {
    Counts expected = _lifeStart.totals;
    for (const auto& [name, journal] : _bazaar.journals) {
      SCOPED_TRACE(name);
      const Holdings stored = ledger.HoldingsOf(name);
      if (!journal.HasBegun()) {
        EXPECT_EQ(stored, _lifeStart.HoldingsOf(name)) << "changed before it entered";
        continue;
      }
      const auto& entries = journal.Entries();
      EXPECT_EQ(entries.front().holdings, _lifeStart.HoldingsOf(name)) << "entered with other goods than stored";
      EXPECT_THAT(journal.Unexplained(), testing::IsEmpty()) << "shown changes that it did not ask for";
      const auto match = std::ranges::find(entries.rbegin(), entries.rend(), stored, &Journal::Entry::holdings);
      if (match != entries.rend() && static_cast<size_t>(entries.rend() - match - 1) >= journal.LastStoredAtOnce()) {
        Add(expected, match->made);
        continue;
      }
      // The outcome of the transfer awaited may be stored, and look like an earlier state.
      const Journal::Entry& last = entries.back();
      Counts change = stored.Count();
      Add(change, last.holdings.Count(), -1);
      if (!journal.awaited || !CanChange(*journal.awaited, change)) {
        ADD_FAILURE() << (match == entries.rend() ? "stored what it was never shown" : "shown as stored, then lost")
                      << fmt::format(": {} {}+{}\nawaiting {}, shown:\n", stored.inventory, stored.coins,
                                     stored.storageCoins, journal.awaited ? NameOf(*journal.awaited) : "nothing")
                      << journal.Story();
        continue;
      }
      Add(expected, last.made);
      if (FollowsOwnRules(*journal.awaited)) Add(expected, change);
    }
    Counts surplus = ledger.totals;
    Add(surplus, expected, -1);
    EXPECT_THAT(surplus, testing::IsEmpty()) << "made (+) or lost (-) against the rules";
  }

  const StoredTime _started = WallClock();
  const TemporaryFolder _folder;
  DatabaseSettings _database{.dataFolder = _folder.Path()};
  std::vector<Character> _traders, _hunters;
  Bazaar _bazaar;
  Ledger _lifeStart{OpenMemoryStore()};
  double _longestToSeeAll = 0;
};

// Where in a life the kill may fall; the last two take a while to reach.
struct Moments {
  int logins = 0, leaves = 0, quits = 0, finalSaves = 0, periodicSaves = 0;
};

// MORVANE_TEST_KILLS asks for more kills. Every twentieth life waits for the final saves of those who left, and every
// fiftieth for the first periodic saves.
TEST_F(Traders, NothingIsDuplicatedOrLostHoweverOftenTheServerIsKilled) {
  using Clock = std::chrono::steady_clock;
  const char* wanted = std::getenv("MORVANE_TEST_KILLS");
  const int kills = wanted ? std::stoi(wanted) : 2;
  Random chance(std::random_device{}());
  Seed(FieldAdventurers(12));
  Moments moments;

  for (int killed = 0; killed <= kills; ++killed) {
    SCOPED_TRACE(fmt::format("after {} kills", killed));
    ServerProcess server(_folder.Path(), {}, ThreadsArguments(_folder.Path()));
    const auto born = Clock::now();
    const Ledger ledger = ReadLedger();
    if (killed > 0) {
      ASSERT_NO_FATAL_FAILURE(Audit(ledger));
    }
    if (killed == kills) break;
    _lifeStart = ledger;
    _bazaar = {};
    // Those who never enter are audited too.
    for (const Character& trader : _traders) _bazaar.journals[trader.Name];
    for (const Character& hunter : _hunters) _bazaar.journals[hunter.Name];

    // A few enter only as the end comes near.
    std::set<std::string> later;
    while (later.size() < 2) later.insert(fmt::format("Bot{}", chance.Range(0, Bazaar::kTraders)));
    BotGroup group(server.Port(), chance.Range(0, INT32_MAX));
    Connect(group, later);
    ASSERT_TRUE(group.RunUntil([&] { return group.HaveAllEntered(); })) << server.Output();
    ASSERT_NO_FATAL_FAILURE(PlayUntilEveryTransferIsSeen(group));

    // The moment is measured from another thread, so that it has nothing to do with the bots' frames.
    const bool waitsForFinalSaves = killed % 20 == 19, waitsForPeriodicSaves = killed % 50 == 49;
    const bool quits = killed % 3 == 1 && !waitsForFinalSaves && !waitsForPeriodicSaves;
    std::chrono::duration<double> life(chance.Range(0.0f, 2.0f));
    if (waitsForFinalSaves)
      life = std::chrono::duration<double>(BaseConstants::LogoutTimeInSeconds + chance.Range(0.0f, 1.5f));
    if (waitsForPeriodicSaves) {
      life = std::chrono::duration<double>(120 + chance.Range(0.0f, 0.6f)) - (Clock::now() - born);
    }
    const auto killAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(life);
    const std::jthread killer([&] {
      std::this_thread::sleep_until(killAt);
      server.Signal(SIGKILL);
    });
    const double end = group.Now() + life.count();
    for (const Character& trader : _traders) {
      if (!later.contains(trader.Name) && chance.Range(0, 4) == 0) _bazaar.leaving.insert(trader.Name);
    }
    const double leaveAt = waitsForFinalSaves ? group.Now() : end - chance.Range(0.0f, 2.0f);
    const double enterAt = end - chance.Range(0.0f, 0.5f), quitAt = end - chance.Range(0.0f, 0.3f);
    std::set<std::string> leaving = std::exchange(_bazaar.leaving, {});
    bool hasQuit = false, haveEntered = false;
    // What can be read at any instant is what a kill at that instant would leave. Reading after the kill would
    // recover the database, which is left to the next server.
    while (group.Now() < end - 0.3) {
      if (group.Now() >= leaveAt) _bazaar.leaving = leaving;
      if (group.Now() >= enterAt && !std::exchange(haveEntered, true)) {
        for (const std::string& name : later) group.Add(name, Trader(_bazaar));
      }
      if (quits && group.Now() >= quitAt && !std::exchange(hasQuit, true)) server.Signal(SIGTERM);
      ASSERT_NO_FATAL_FAILURE(PlayOn(group, std::min(0.1, end - group.Now())));
    }
    if (!haveEntered)
      for (const std::string& name : later) group.Add(name, Trader(_bazaar));
    if (quits && !hasQuit) server.Signal(SIGTERM);
    ASSERT_TRUE(group.RunUntil([&] { return std::ranges::all_of(group.Bots(), &Bot::IsDisconnected); }));
    moments.logins +=
        std::ranges::any_of(later, [&](const std::string& name) { return !_bazaar.journals[name].HasBegun(); });
    moments.leaves += !_bazaar.leaving.empty();
    moments.quits += quits;
    moments.finalSaves += waitsForFinalSaves;
    moments.periodicSaves += waitsForPeriodicSaves;
    ASSERT_THAT(server.Output(), Not(HasSubstr(" error: ")));
  }
  std::printf(
      "%d kills: %d during logins, %d while some left, %d during a quit, %d at the end of the leave, %d at the "
      "first periodic saves. Each life showed every transfer done within %.1f s.\n",
      kills, moments.logins, moments.leaves, moments.quits, moments.finalSaves, moments.periodicSaves,
      _longestToSeeAll);
}

TEST_F(Traders, AStopUnderLoadLosesNothing) {
  Seed(FieldAdventurers(18));
  ServerProcess server(_folder.Path());
  _lifeStart = ReadLedger();
  const auto kills = std::make_shared<KillCounter>();
  BotGroup group(server.Port(), 0, kills);
  Connect(group);
  ASSERT_NO_FATAL_FAILURE(PlayUntilEveryTransferIsSeen(group));
  ASSERT_TRUE(group.RunUntil([&] { return kills->Count() >= 5; }));

  // The traders stop, so that what they know is exact; the hunters fight to the last.
  for (int i = 0; i < Bazaar::kTraders; ++i) group.Bots()[i].habit = {};
  ASSERT_TRUE(Settle(group));
  server.Signal(SIGTERM);
  ASSERT_TRUE(group.RunUntil([&] { return std::ranges::all_of(group.Bots(), &Bot::IsDisconnected); }));
  ASSERT_EQ(server.Wait(), 0) << server.Output();

  const Ledger ledger = ReadLedger();
  ASSERT_NO_FATAL_FAILURE(Audit(ledger));
  EXPECT_THAT(ledger.accounts, Each(Field(&Account::IsLogged, false)));
  for (const Bot& bot : group.Bots()) {
    SCOPED_TRACE(bot.Name());
    const Player& seen = bot.Self();
    const Character& stored = *std::ranges::find(ledger.characters, bot.Name(), &Character::Name);
    EXPECT_FALSE(stored.Online);
    if (bot.habit) {
      // Only a death takes experience away.
      EXPECT_TRUE(stored.Experience >= seen.Experience() || stored.Hp <= 0);
      continue;
    }
    EXPECT_EQ(ledger.HoldingsOf(bot.Name()), Holdings::Shown(seen));
  }
}

// A server of its own region on the shared database, which takes a claim for gone after `lapseSeconds`.
std::vector<std::string> RegionArguments(const std::filesystem::path& folder, std::string_view region,
                                         int lapseSeconds) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "region.toml";
  std::ofstream(file) << fmt::format("[server]\nregion = \"{}\"\nclaim_lapse_seconds = {}\n", region, lapseSeconds);
  return {"--config", file.string()};
}

// Two servers on one MongoDB database 40 ms away. The first is killed while its players are in; they log in on the
// second as soon as the first's claims have lapsed, with what was stored of their goods, and keep them when the first
// comes back.
TEST_F(Traders, ThePlayersOfAKilledServerLogInOnAnotherOnceItsClaimsLapse) {
  using Clock = std::chrono::steady_clock;
  constexpr int kLapseSeconds = 6;
  const TestMongoDb mongo(TestMongoDb::StandInOnly{});
  const LoadDatabase database(mongo.ConnectionString(), std::chrono::milliseconds(40));
  _database.connectionString = mongo.ConnectionString();
  Seed();
  _lifeStart = ReadLedger();
  for (const Character& trader : _traders) _bazaar.journals[trader.Name];
  const auto europe = _folder.Path() / "europe", asia = _folder.Path() / "asia";
  std::optional<ServerProcess> killed(std::in_place, europe, database.ServerEnvironment(),
                                      RegionArguments(europe, "Europe", kLapseSeconds));
  const ServerProcess other(asia, database.ServerEnvironment(), RegionArguments(asia, "Asia", kLapseSeconds));
  {
    BotGroup group(killed->Port(), 1);
    Connect(group);
    ASSERT_TRUE(group.RunUntil([&] { return group.HaveAllEntered(); })) << killed->Output();
    while (Done().size() < kTransfers / 2 && group.Now() < 120) {
      group.RunUntil([] { return false; }, 0.2);
      _bazaar.listings = Select(ReadLedger().listings, [](const MarketItem& listing) {
        return std::pair(listing.Owner, listing.Id.ToString());
      });
    }
    // Their deals are over, so that the kill tests the claims alone.
    for (Bot& bot : group.Bots()) bot.habit = {};
    ASSERT_TRUE(Settle(group));
    killed->Signal(SIGKILL);
    killed->Wait();
  }
  const auto killedAt = Clock::now();
  killed.reset();

  // Until then a login there is refused as "already logged in".
  const auto lapsed = [&] {
    return std::ranges::all_of(ReadLedger().accounts, [&](const Account& account) {
      return WallClock() - account.ClaimRenewed > std::chrono::seconds(kLapseSeconds);
    });
  };
  while (!lapsed() && Clock::now() - killedAt < std::chrono::seconds(kLapseSeconds + 10)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  BotGroup elsewhere(other.Port(), 2);
  for (const Character& trader : _traders) elsewhere.Add(trader.Name);
  ASSERT_TRUE(elsewhere.RunUntil([&] { return elsewhere.HaveAllEntered(); }, kLapseSeconds + 10)) << other.Output();
  const auto took = std::chrono::duration<double>(Clock::now() - killedAt).count();
  const Ledger ledger = ReadLedger();
  ASSERT_NO_FATAL_FAILURE(Audit(ledger));
  for (const Bot& bot : elsewhere.Bots()) {
    SCOPED_TRACE(bot.Name());
    EXPECT_EQ(Holdings::Shown(bot.Self()), ledger.HoldingsOf(bot.Name())) << "entered with other goods than stored";
  }
  // The killed server comes back: it holds none of them now, and writes nothing of theirs.
  killed.emplace(europe, database.ServerEnvironment(), RegionArguments(europe, "Europe", kLapseSeconds));
  elsewhere.RunUntil([] { return false; }, 2 * kLapseSeconds);
  const Ledger later = ReadLedger();
  for (const Bot& bot : elsewhere.Bots()) EXPECT_EQ(later.HoldingsOf(bot.Name()), ledger.HoldingsOf(bot.Name()));
  const std::string holder = ledger.accounts.at(0).ClaimedBy;
  EXPECT_THAT(later.accounts, Each(AllOf(Field(&Account::ClaimedBy, holder), Field(&Account::IsLogged, true))));
  EXPECT_THAT(killed->Output() + other.Output(), Not(HasSubstr(" error: ")));
  std::printf("All %zu players were in on the other server %.1f s after the kill.\n", _traders.size(), took);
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
  const auto goods = bot.Self().Inventory().Items();
  const auto offerLastItem = [&](Bot&) { bot.Send(&Player::CmdAddItemToMarket, goods.size() - 1, 100, 1); };

  // Two hundred time-outs in a row would outlast the wait below. The first listing holds the goods while it waits for
  // the database, and the others are refused meanwhile.
  setFailing(true);
  for (int i = 0; i < 200; ++i) offerLastItem(bot);
  const Vec2 goal = bot.Position() + Vec2{-1, 0};
  bot.Send(&Player::CmdMouseMove, goal);
  ASSERT_TRUE(group.RunUntil([&] { return Distance(bot.Position(), goal) < 0.5f; })) << server.Output();
  EXPECT_EQ(bot.Self().Inventory().Items(), goods);
  ASSERT_TRUE(group.RunUntil([&] { return server.Output().find(" error: ") != std::string::npos; })) << server.Output();
  offerLastItem(bot);
  ASSERT_TRUE(group.RunUntil([&] { return server.Output().find("still unreachable") != std::string::npos; }))
      << server.Output();
  EXPECT_EQ(bot.Self().Inventory().Items(), goods);

  setFailing(false);
  bot.habit = offerLastItem;
  ASSERT_TRUE(group.RunUntil([&] { return bot.Self().Inventory().size() < goods.size(); })) << server.Output();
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
