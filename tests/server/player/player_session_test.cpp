/*
 * Follows characters through login, play, saving and leaving, and compares the live player with
 * the documents in the test store. A test joins a character, changes it through TestState, lets
 * time pass with Skip or Settle and then reads the stored documents or logs in again. The store
 * can be told to fail, hold or watch writes, which shows what a save does when only part of it
 * succeeds. Hero is the character a join creates when no name is given, and the fixture's helpers
 * look at that one.
 */
#include "server/player/player_session.h"

#include <atomic>

#include <gtest/gtest.h>

#include "database/repositories.h"
#include "platform/physics/physics.h"
#include "server/player/save_batch.h"
#include "shared/entities/loot.h"
#include "shared/network/account_messages.h"
#include "support/log_capture.h"
#include "support/test_server.h"
#include "support/test_state.h"

namespace morvane {
namespace {

// Away from the town where the fallen wake, so that a restored position cannot be mistaken for a
// place given at entry.
const Vec2 kAway{20, 5};

// As a character is after its first save.
void MarkPlayed(Character& character, int hp) {
  character.Hp = hp;
  character.CharacterMainQuest = CharacterMainQuest::BeachTutorial;
  // Friends is optional in the document: this stores an empty list, which is different from having
  // none.
  character.Friends.emplace();
}

// Needs at least one item in the inventory. The item is copied before it is taken, since index 0
// means another item afterwards.
void PutFirstItemInStorage(Player& player) {
  TestState::Storage(player).Add(player.Inventory()[0]);
  player.ServerTakeEntry(0);
  // The item goes in through TestState, so the flag is set by hand; a storage without changes is
  // not written.
  TestState::StorageRequiresSave(player) = true;
}

class Session : public testing::Test {
 protected:
  TestClient& JoinWithASword() { return _server.Join({.inventory = {TestItem("Short Sword")}}); }
  // How many items are stored in the inventory and in the storage.
  std::pair<int, int> StoredItems() {
    return {_server.Stored("Hero").Inventory.size(), _server.StoredStorage("Hero").AccountStorageItems.size()};
  }
  // Logs in over a new connection and returns the server's answer, which is "already logged in"
  // while the account is in use.
  std::string TryLogin() { return _server.Connect().Login("Hero"); }
  // Asks the register of online players, from which a player can be missing while it still has to
  // be saved.
  bool IsInWorld() { return Player::OnlinePlayers().Contains("Hero"); }

  TestServer _server;
};

TEST_F(Session, EverythingKeptComesBackAfterALogout) {
  GameItem ring = TestItem("Ring", 1, 3);
  ring.SetOptions(std::vector{EquipmentOptionType::GoldRateOption, EquipmentOptionType::ExperienceOption});
  ring.SetAdditionalOption(AdditionalOption::Amber);
  // Bob joins first and stays, so that Hero's friend entry can be filled in with his level, region
  // and presence.
  _server.Join({.name = "Bob", .level = 9});
  TestClient& client = _server.Join({.level = 12, .inventory = {ring, TestItem("Potion", 40)}});
  Player& player = client.OnServer();
  player.Teleport(kAway);
  // More than 32 bits can hold, so a narrower field on the way to the database and back would
  // show. The 70000 outlaw points below do the same for 16 bits.
  TestState::Coins(player) = 5'000'000'000;
  TestState::StorageCoins(player) = 77;
  // Moves the ring, which is first, and leaves the potions. The ring worn next is a second copy,
  // so storage and equipment are checked apart.
  PutFirstItemInStorage(player);
  player.ServerWear(CharacterEquipmentType::Ids::LeftRing, ring);
  TestState::Professions(player).Set(WeaponType::Ids::Axe, {0, 3, 300, 2});
  // The 100 at the end is the moment of the next use, not a time remaining. After 30 seconds away
  // it has to read 130, or the cooldown would have run on while the player was gone.
  TestState::Skills(player).Set(CharacterSkillType::Ids::RiseMorale,
                                {4, CharacterSkillType::Ids::RiseMorale, 1, 0, 100});
  TestState::SkillBars(player).Set(WeaponType::Ids::Sword, {Bytes{0, 0, CharacterSkillType::Ids::RiseMorale, 0, 0}});
  // Only the name is given; the level, region and presence expected below come from Bob himself.
  TestState::FriendsList(player).Set("Bob", {"Bob"});
  TestState::MainQuestProgress(player) = CharacterMainQuest::Ids::KillSnakes;
  TestState::MainQuestAccepted(player) = true;
  TestState::MainQuestFirstProgress(player) = 7;
  TestState::Attribute(player, Stat::Wisdom) = 31;
  player.SetOutlawPoints(70000);
  client.Logout();
  EXPECT_FALSE(client.IsConnected() || _server.Stored("Hero").Online);

  _server.Skip(30);
  // The checks read the client's copy, so each value has been stored, loaded and sent to the
  // client by then.
  Player& again = _server.Rejoin("Hero").Local();
  EXPECT_EQ(again.Position(), kAway);
  EXPECT_EQ(std::tuple(again.Coins(), again.StorageCoins()), std::tuple(5'000'000'000u, 77u));
  EXPECT_EQ(again.Inventory().Items(), std::vector{TestItem("Potion", 40)});
  EXPECT_EQ(again.Storage().Items(), std::vector{ring});
  EXPECT_EQ(again.Worn(CharacterEquipmentType::Ids::LeftRing), ring);
  EXPECT_EQ(again.Professions().At(WeaponType::Ids::Axe), (GameProfession{0, 3, 300, 2}));
  EXPECT_EQ(again.Skills().At(CharacterSkillType::Ids::RiseMorale).level, 4);
  EXPECT_NEAR(again.Skills().At(CharacterSkillType::Ids::RiseMorale).nextUse, 130, 2)
      << "a cooldown stands still meanwhile";
  EXPECT_EQ(again.ActiveSetOfSkills().At(2), CharacterSkillType::Ids::RiseMorale);
  EXPECT_EQ(again.FriendsList().At("Bob"), (GameFriend{"Bob", 9, CharacterMapRegion::Ids::ValleyOfZaver, true}));
  EXPECT_EQ(std::tuple(again.MainQuestProgress(), again.MainQuestIsAccepted(), again.MainQuestFirstProgress()),
            std::tuple(5, true, 7));
  EXPECT_EQ(std::tuple(again.Level(), again.Wisdom(), again.OutlawLevel()), std::tuple(12, 31, 3));
}

// A character with 0 health, or with more than it can have, wakes in town with full health. One
// saved in an event also wakes in town but keeps its health, and one alive elsewhere stays where
// it was.
TEST_F(Session, TheFallenAndThoseSavedInAnEventWakeInTown) {
  const Vec2 town{82, -62.5f};
  const struct {
    const char* name;
    int hp;
    CharacterMapRegion stored, region;
    Vec2 position;
  } cases[] = {
      {"Alive", 5, CharacterMapRegion::Jungle, CharacterMapRegion::Jungle, kAway},
      {"Dead", 0, CharacterMapRegion::Jungle, CharacterMapRegion::ValleyOfZaver, town},
      {"Swollen", 99999, CharacterMapRegion::CaveOne, CharacterMapRegion::ValleyOfZaver, town},
      {"Arena", 5, CharacterMapRegion::DevilArena, CharacterMapRegion::ValleyOfZaver, town},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto edit = [&](Character& character) {
      MarkPlayed(character, c.hp);
      character.Region = c.stored;
    };
    const Player& player = _server.Join({.name = c.name, .position = kAway, .edit = edit}).OnServer();
    EXPECT_EQ(player.Position(), c.position);
    EXPECT_EQ(player.MapRegion(), c.region);
    // Health is full exactly in the cases not stored with 5: Dead and Swollen are filled up, while
    // Alive and Arena keep their 5.
    EXPECT_EQ(player.Hp() == player.MaxHp(), c.hp != 5);
  }
}

TEST(Entry, AStoredPlaceInWaterOrAWallBecomesTheNearestOpenFloor) {
  // These places mean something only on the shipped map, so this test starts a server of its own
  // instead of using the fixture's.
  TestServer server{{.shippedWorld = true}};
  const Physics& physics = server.GetWorld().GetPhysics();
  const struct {
    const char* name;
    CharacterMapRegion region;
    Vec2 stored;
    bool blocked;
  } cases[] = {
      {"Pond", CharacterMapRegion::CaveOne, {215.5f, 192.5f}, true},
      {"Hall", CharacterMapRegion::ValleyOfZaver, {94.5f, -72.5f}, true},
      {"Road", CharacterMapRegion::ValleyOfZaver, {82, -62.5f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto edit = [&](Character& character) {
      // With 5 health the character is neither dead nor overfull, so it enters near its stored
      // place and is not sent to town.
      MarkPlayed(character, 5);
      character.Region = c.region;
    };
    const Player& player = server.Join({.name = c.name, .position = c.stored, .edit = edit}).OnServer();
    const float radius = player.BodyRadius();
    // Tests the map rather than the server: if the map changes and a spot is no longer blocked or
    // open as listed, the case would prove nothing.
    ASSERT_EQ(physics.IsBlocked(c.stored, radius), c.blocked) << "the case no longer stands where it says";
    EXPECT_FALSE(physics.IsBlocked(player.Position(), radius));
    if (!c.blocked) {
      EXPECT_EQ(player.Position(), c.stored);
    }
    // Open floor anywhere would pass the check above, so the place found must also be close to the
    // stored one.
    EXPECT_LT(Distance(player.Position(), c.stored), 4);
  }
}

TEST_F(Session, AFailedLoadSavesNothingAndFreesTheCharacter) {
  const Character before =
      _server.Store({.coins = 9,
                     .inventory = {TestItem("Potion"), TestItem("Ether"), TestItem("Spear")},
                     .edit = [](Character& character) { character.Inventory[1].ScriptedItemId = 999999; }});
  TestClient& client = _server.Connect();
  client.Login("Hero");
  LogCapture log;
  EXPECT_FALSE(client.Enter("Hero") || client.IsConnected());
  EXPECT_TRUE(log.Has("999999"));
  EXPECT_EQ(TryLogin(), "");
  EXPECT_TRUE(_server.GetWorld().FindAll<Player>().empty());
  // Stopping the server saves the players it still holds, so a half-loaded one left behind would
  // overwrite the stored character here.
  _server.Restart();
  EXPECT_EQ(_server.Stored("Hero").Inventory, before.Inventory);
  EXPECT_EQ(_server.Stored("Hero").Equipment, before.Equipment);
}

TEST_F(Session, ThePeriodicSaveStoresInventoryAndStorageTogetherOrNotAtAll) {
  PutFirstItemInStorage(JoinWithASword().OnServer());
  {
    LogCapture log;
    _server.store->FailWritesTo("AccountStorage");
    // 121 seconds are enough for a periodic save to fall due. Only the storage's write fails, yet
    // the inventory must stay as it was too: written alone, it would give (0, 0) and the sword
    // would be gone after a crash.
    _server.Skip(121);
    EXPECT_EQ(StoredItems(), std::pair(1, 0));
  }
  _server.store->Recover();
  // The failed save must not have cleared the mark on the storage, or this one would store the
  // inventory without it.
  _server.Skip(121);
  EXPECT_EQ(StoredItems(), std::pair(0, 1));
  EXPECT_TRUE(_server.Stored("Hero").Online);

  const int storageVersion = _server.StoredStorage("Hero").Version;
  // Another periodic save and the one at the quit both pass without raising the storage's version.
  _server.Skip(121);
  _server.Restart();
  EXPECT_EQ(_server.StoredStorage("Hero").Version, storageVersion) << "an unchanged storage is not written";
}

TEST_F(Session, PeriodicSavesThatFallDueTogetherTakeAFrameEach) {
  for (const char* name : {"Ann", "Bob", "Cid"}) _server.Join({.name = name});
  // The claims on the accounts are renewed meanwhile, in batches of their own.
  std::atomic<int> characters = 0;
  _server.store->FailWritesWhen([&](const StoreWrite& write) {
    characters += write.collection == Character::kCollectionName;
    // False lets the write through: the callback just counts the writes of characters.
    return false;
  });
  // One single step of 121 seconds makes all three saves due in the same frame.
  _server.GetWorld().Step(121);
  // The step itself does the first save and the next two frames one each. The second 3 shows that
  // nobody is saved twice.
  for (const int saved : {1, 2, 3, 3}) {
    EXPECT_EQ(characters, saved);
    _server.Run(World::kFixedStep);
  }
}

// The player leaves the world at once, but its final save is tried again until the store takes it.
// A login in between would load the old documents, with the sword still in the inventory, and so
// is refused.
TEST_F(Session, TheAccountStaysInUseUntilTheFinalSaveIsWritten) {
  TestClient& client = JoinWithASword();
  PutFirstItemInStorage(client.OnServer());
  LogCapture log;
  _server.store->FailWritesTo("AccountStorage");
  client.Logout();
  _server.Skip(12);
  EXPECT_FALSE(IsInWorld());
  EXPECT_TRUE(log.Has("Saving Hero failed"));
  EXPECT_EQ(TryLogin(), "already logged in");

  _server.store->Recover();
  _server.Skip(5);
  EXPECT_EQ(StoredItems(), std::pair(0, 1));
  EXPECT_EQ(TryLogin(), "");
}

TEST_F(Session, AFailingStepOfLeavingSkipsNeitherTheSaveNorTheOthers) {
  TestClient& client = _server.Join();
  PlayerSession& session = client.OnServer().Get<PlayerSession>();
  int laterSteps = 0;
  // The failing step is connected before the counting one, so that the count shows whether the
  // later step still runs.
  session.Leaving.Connect([] { throw std::runtime_error("a step failed"); });
  session.Leaving.Connect([&] { ++laterSteps; });
  TestState::Coins(client.OnServer()) = 42;
  LogCapture log;
  client.Logout();
  EXPECT_EQ(laterSteps, 1);
  EXPECT_EQ(_server.Stored("Hero").Gold, 42u);
  EXPECT_FALSE(IsInWorld());
}

TEST_F(Session, AStateThatCannotBeStoredStillFreesTheAccount) {
  TestClient& client = JoinWithASword();
  PutFirstItemInStorage(client.OnServer());
  // This progress cannot be stored however often it is tried, unlike a write the database refuses
  // for a while. The old documents stay, with the sword in the inventory, and the account is freed
  // instead of waiting forever.
  TestState::MainQuestProgress(client.OnServer()) = 200;
  LogCapture log;
  client.Logout();
  EXPECT_EQ(StoredItems(), std::pair(1, 0));
  EXPECT_EQ(TryLogin(), "");
}

TEST_F(Session, ActingCancelsALogoutHoweverOftenItWasAskedFor) {
  TestClient& client = _server.Join();
  client.Send(LogoutMessage{});
  client.Send(LogoutMessage{});
  // One second short of the countdown's 15. A single cancel has to end it although two requests
  // were made: a second countdown left running would remove the player within the next 20 seconds.
  _server.Skip(14);
  client.OnServer().Get<PlayerSession>().ServerStopDisconnectCouting();
  _server.Skip(20);
  EXPECT_TRUE(IsInWorld() && client.IsConnected());
}

TEST_F(Session, AKeyHeldDownKeepsAPlayerWhoAsksToLeaveThoughItsClientSentItOnce) {
  TestClient& client = _server.Join();
  // The client sends the direction once and the server holds it, so the player keeps acting for
  // the 20 seconds without another message.
  client.Local().CmdHandleInput({1, 0});
  client.Send(LogoutMessage{});
  _server.Skip(20);
  EXPECT_TRUE(IsInWorld());

  // The key is released before the new request, so nothing is left to cancel it and 16 seconds are
  // enough.
  client.Local().CmdHandleInput({0, 0});
  client.Send(LogoutMessage{});
  _server.Skip(16);
  EXPECT_FALSE(IsInWorld());
}

TEST_F(Session, ALostConnectionLeavesThePlayerFifteenSecondsWhateverItDoes) {
  TestClient& client = _server.Join();
  client.Disconnect();
  _server.Skip(13);
  // The player is still in the world 13 seconds after its connection was lost, so it can be asked
  // to cancel; for a lost connection that must change nothing.
  client.OnServer().Get<PlayerSession>().ServerStopDisconnectCouting();
  CharacterRepository::UpdateOne(_server.Stored("Hero").Id, &Character::Online, false);
  EXPECT_EQ(TryLogin(), "already logged in") << "whatever the database says";
  // 13 + 2 makes the 15 seconds: neither the cancel nor the edited Online has moved the end.
  _server.Skip(2);
  EXPECT_FALSE(IsInWorld());
  EXPECT_EQ(TryLogin(), "");
}

TEST_F(Session, ALostConnectionsPlayerLeavesEvenWhenItsAccountCannotBeLoggedOut) {
  TestClient& client = _server.Join();
  LogCapture log;
  // Fails just the writes that mention IsLogged; the character's own save goes through, as the
  // cleared Online shows.
  _server.store->FailWritesWhen([](const StoreWrite& write) { return write.content.Find("IsLogged"); });
  client.Disconnect();
  _server.Skip(16);
  EXPECT_FALSE(IsInWorld());
  EXPECT_FALSE(_server.Stored("Hero").Online);
}

TEST_F(Session, AQuitSavesEveryPlayerOnceEvenWhenAnotherSaveFails) {
  PutFirstItemInStorage(JoinWithASword().OnServer());
  Player& kicked = _server.Join({.name = "Kicked"}).OnServer();
  TestState::Coins(kicked) = 5;
  // Gone from the register but still in the world, so a quit that went by the register alone would
  // lose its 5 coins.
  Player::OnlinePlayers().Remove(kicked);
  const int version = _server.Stored("Kicked").Version;
  LogCapture log;
  // The first write of the quit fails and has to be tried again. The version going up by exactly
  // one shows that this did not save the other player twice.
  _server.store->FailNextWrites(1);
  _server.Restart();
  EXPECT_EQ(StoredItems(), std::pair(0, 1));
  EXPECT_EQ(_server.Stored("Kicked").Gold, 5u);
  EXPECT_EQ(_server.Stored("Kicked").Version, version + 1);
}

TEST_F(Session, AQuitThatCannotStoreEveryoneFails) {
  _server.Join();
  const LogCapture log;
  _server.store->FailWrites();
  // Shutdown is called on its own rather than through a restart, so that the same world can be
  // asked afterwards whether it failed.
  _server.GetWorld().Shutdown();
  EXPECT_TRUE(log.Has("Hero stays as it was last saved"));
  EXPECT_TRUE(_server.GetWorld().HasFailed());
}

TEST_F(Session, ACrashLosesOnlyWhatCameAfterTheLastSave) {
  Player& player = _server.Join().OnServer();
  TestState::Coins(player) = 1;
  player.Get<PlayerSession>().ServerSave();
  // Lets the write reach the database; without it the crash could come before the first save was
  // stored.
  _server.Settle();
  TestState::Coins(player) = 2;
  _server.Crash();
  EXPECT_EQ(_server.Rejoin("Hero").Local().Coins(), 1u);
}

// Tries one sale three times: with a claim on a token that does not exist, with a real one while a
// write fails, and with the real one again. The first two must leave the goods as they were, live
// and stored; the third moves the sword and takes 7 of the buyer's 10 coins.
TEST_F(Session, ABatchChangesGoodsOnlyOnceEverythingIsStored) {
  Player& seller = JoinWithASword().OnServer();
  Player& buyer = _server.Join({.name = "Buyer", .coins = 10}).OnServer();
  MarketSellCoins token;
  MarketSellCoinsRepository::Create(token);
  const auto live = [&] { return std::tuple(seller.Inventory().size(), buyer.Inventory().size(), buyer.Coins()); };
  const auto stored = [&] {
    return std::tuple(_server.Stored("Hero").Inventory.size(), _server.Stored("Buyer").Inventory.size(),
                      _server.Stored("Buyer").Gold);
  };
  const LogCapture log;
  std::vector<DealAnswer> answers;
  const auto sell = [&](ObjectId claimed) {
    SaveBatch batch;
    // The claim belongs to the same batch as the goods, so a failed write does not use up the
    // token and the third sale can still claim it.
    batch.Writes().Claim<MarketSellCoins>(claimed);
    batch.Save(seller, [](Goods& goods) { goods.inventory.RemoveAt(0); });
    batch.Save(buyer, [](Goods& goods) {
      goods.inventory.Add(TestItem("Short Sword"));
      goods.coins -= 7;
    });
    const auto before = live();
    batch.Commit([&](DealAnswer answer) { answers.push_back(answer); });
    // Commit returns before anything is stored, so the live goods may not have changed yet; Settle
    // then lets the write and its answer arrive.
    EXPECT_EQ(live(), before) << "shown before it is stored";
    _server.Settle();
  };

  sell(ObjectId::Generate());
  _server.store->FailNextWrites(1);
  sell(token.Id);
  EXPECT_EQ(live(), std::tuple(1u, 0u, 10u));
  EXPECT_EQ(stored(), live());

  sell(token.Id);
  EXPECT_EQ(live(), std::tuple(0u, 1u, 3u));
  EXPECT_EQ(stored(), live());
  EXPECT_THAT(answers, testing::ElementsAre(DealAnswer::Taken, DealAnswer::Failed, DealAnswer::Stored));
}

// A save is under way when the player leaves; the final save follows it, and clears Online last.
TEST_F(Session, ALeaveDuringAWriteInFlightIsStoredAfterIt) {
  TestClient& client = _server.Join({.coins = 5});
  Player& player = client.OnServer();
  // Keeps the first save from reaching the database, so that the coins change and the player
  // leaves while it is under way.
  _server.store->Hold();
  player.Get<PlayerSession>().ServerSave();
  TestState::Coins(player) = 9;
  client.Logout();
  EXPECT_FALSE(IsInWorld());

  std::vector<uint64_t> coins;
  std::vector<std::string> writes;
  // Installed before the release, so it sees both saves in their order. It refuses nothing and
  // only records.
  _server.store->FailWritesWhen([&](const StoreWrite& write) {
    if (const auto* gold = write.content["Gold"].As<int64_t>()) coins.push_back(static_cast<uint64_t>(*gold));
    const bool* online = write.content["Online"].As<bool>();
    // Writes to Account are left out, as freeing the account is not part of the order checked
    // here. A write that sets Online to false is noted as "offline", whatever its collection.
    if (write.collection != "Account") writes.push_back(online && !*online ? "offline" : write.collection);
    return false;
  });
  _server.store->Release();
  _server.Settle();
  // The first save keeps the 5 coins it was taken with, and the final one brings the 9; in the
  // other order the older state would win.
  EXPECT_EQ(coins, (std::vector<uint64_t>{5, 9}));
  // Should the database stop in the middle of the batch, the account stays in use rather than free on old documents.
  EXPECT_EQ(std::ranges::count(writes, "offline"), 1) << testing::PrintToString(writes);
  EXPECT_EQ(writes.back(), "offline");
  EXPECT_EQ(_server.Stored("Hero").Gold, 9u);
  EXPECT_FALSE(_server.Stored("Hero").Online);
}

}  // namespace
}  // namespace morvane
