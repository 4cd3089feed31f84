/*
 * Drives the lobby's character requests end to end: a test client sends messages to a test server
 * and the tests judge the replies, the stored characters and who is in the world. The fixture logs
 * one account in and wraps creating and listing; the crowd tests build their own server with many
 * clients. Tests steer timing through the server's store, which can be held, released or made to
 * fail. What is held or failed has to be set up before the request it is meant to catch, and
 * released or recovered before the outcome is read.
 */
#include "server/lobby/character_handlers.h"

#include <gmock/gmock.h>

#include "database/mongo_db_data_context.h"
#include "database/repositories.h"
#include "server/server_settings.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"
#include "shared/player/player.h"
#include "support/log_capture.h"
#include "support/test_database.h"
#include "support/test_server.h"

namespace morvane {
namespace {

class CharacterLobby : public testing::Test {
 protected:
  CharacterLobby() {
    // Most of these ask faster than a panel would.
    _server.GetWorld().Shared<ServerSettings>().rates.lobby = {.perSecond = 1000, .burst = 1000};
    // The account has to be stored before the login looks for it.
    StoreAccount("ann");
    _client.Login("ann");
  }

  // The refusal, "created" or "no reply".
  std::string Create(Text name, uint8_t weaponType = WeaponType::Ids::Sword, Text sprite = "female_2") {
    const auto reply = _client.Ask<CharacterCreateResponseMessage>(CharacterCreateMessage{name, weaponType, sprite});
    // The missing reply is tested first because the other two branches read through it. A refusal
    // without a text makes value() throw, so it fails the test instead of passing as some other
    // answer.
    return !reply ? "no reply" : reply->isSuccess ? "created" : reply->message.value();
  }

  // Both value() calls throw when nothing came, so this suits tests that expect a list. Those that
  // expect silence call Ask themselves and check for an empty result.
  std::vector<CharacterPacket> List() {
    return _client.Ask<LoadCharactersResponseMessage>(LoadCharactersMessage{}).value().characterPackets.value();
  }

  TestServer _server;
  // Initialised from _server, so it must stay declared after it: members are built in the order of
  // their declaration.
  TestClient& _client = _server.Connect();
};

TEST_F(CharacterLobby, CreatesListsSelectsAndDeletes) {
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Create("Ann"), "created");
  EXPECT_EQ(List(), (std::vector<CharacterPacket>{{"Ann", 1, "female_2"}}));
  const auto selected = _client.Ask<CharacterSelectResponseMessage>(CharacterSelectMessage{"Ann"}).value();
  EXPECT_TRUE(selected.isSuccess);
  EXPECT_EQ(selected.sceneName, "ValleyOfZaverScene");
  // The reply shows just that the request was answered, since LeavesOtherAccountsCharactersAlone
  // gets one for a character it may not delete. The empty list afterwards is what proves the
  // deletion.
  EXPECT_TRUE(_client.Ask<DeleteCharacteResponseMessage>(DeleteCharacteMessage{"Ann"}));
  EXPECT_TRUE(List().empty());
}

// The panel's requests wait for the database while the world goes on, and come back in the order they were sent.
TEST_F(CharacterLobby, WhileTheDatabaseHoldsThePanelWaitsAndItsAnswersComeInOrder) {
  const auto& lists = _client.Collect<LoadCharactersResponseMessage>();
  const auto& selections = _client.Collect<CharacterSelectResponseMessage>();
  const auto& creations = _client.Collect<CharacterCreateResponseMessage>();

  _server.store->Hold();
  _client.Send(CharacterCreateMessage{"Bea", WeaponType::Ids::Sword, "female_2"});
  // The refusal of this blank name has to wait its turn too: no creation may be answered while the
  // store is held, and afterwards it must come second, behind Bea's.
  _client.Send(CharacterCreateMessage{"", WeaponType::Ids::Sword, "female_2"});
  _client.Send(LoadCharactersMessage{});
  _client.Send(CharacterSelectMessage{"Bea"});
  _server.Run(1);
  EXPECT_EQ(creations.size() + lists.size() + selections.size(), 0u);
  // Sent before Bea exists in the store, so it can succeed only if it stays behind the creation
  // that was sent first.
  _client.Send(ClientSceneLoadedMessage{"Bea"});
  _server.Run(1);
  EXPECT_FALSE(_client.IsInWorld());

  _server.store->Release();
  _server.Settle();
  ASSERT_EQ(creations.size(), 2u);
  EXPECT_TRUE(creations[0].isSuccess);
  EXPECT_EQ(creations[1].message, "Character name cannot be empty!");
  ASSERT_EQ(lists.size(), 1u);
  // One character in the list shows that the creation was carried out before the list was read,
  // and the successful selection below shows the same.
  EXPECT_EQ(lists[0].characterPackets->size(), 1u);
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_TRUE(selections[0].isSuccess);
  _server.RunUntil([&] { return _client.IsInWorld(); }, 1);
  EXPECT_TRUE(_client.IsInWorld());
  EXPECT_TRUE(_server.Stored("Bea").Online);
}

// A client that does not wait for its answers, or asks faster than the lobby's rate, is refused with the rate's
// text: every request is answered, and the connection goes on.
TEST_F(CharacterLobby, RequestsBeyondTheWaitingBoundOrTheRateAreAnsweredAsTooOften) {
  // Slow enough that the steps of the asking refill nothing.
  const Rate rate = _server.GetWorld().Shared<ServerSettings>().rates.lobby = {.perSecond = 0.1, .burst = 10};
  const auto& lists = _client.Collect<LoadCharactersResponseMessage>();
  // A refused list request is answered with a LoginResponseMessage, while a refused creation has
  // its own response to carry the text, so the two are collected apart.
  const auto& notices = _client.Collect<LoginResponseMessage>();
  const auto& creations = _client.Collect<CharacterCreateResponseMessage>();
  for (int sent = 0; sent < 20; ++sent) _client.Send(LoadCharactersMessage{});
  _client.Send(CharacterCreateMessage{"Bea", WeaponType::Ids::Sword, "female_2"});
  _server.Settle();
  // Of the 20 list requests 8 may wait and 12 are refused. The refused ones cost nothing of the
  // burst of 10, which leaves 10 - 8 = 2. The creation is therefore refused because the waiting
  // places are full, not because of the rate.
  EXPECT_EQ(lists.size(), 8u);
  EXPECT_EQ(notices.size(), 12u);
  for (const LoginResponseMessage& notice : notices) EXPECT_EQ(notice.message, kTooOften);
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_EQ(creations[0].message, kTooOften);

  // The list and Bea's creation spend the two that were left, so Bob's first try meets the rate
  // itself.
  EXPECT_EQ(List().size(), 0u) << "two of the burst were left";
  EXPECT_EQ(Create("Bea"), "created");
  EXPECT_EQ(Create("Bob"), kTooOften);
  // At 0.1 a second this is 10 seconds, which brings back one request: enough for Bob's second
  // try.
  _server.Run(1 / rate.perSecond);
  EXPECT_EQ(Create("Bob"), "created");
  EXPECT_TRUE(_client.IsConnected());
}

TEST_F(CharacterLobby, RefusesBadNamesAndLooksAndASixthCharacter) {
  // Taken belongs to another account, as ann's list is still empty at the end of the refusals: a
  // name is unique across accounts.
  _server.Store({.name = "Taken"});
  EXPECT_EQ(Create("SixteenLettersXY"), "Character name is too long! (max 15 letters)");
  EXPECT_EQ(Create("Taken"), "Character with Taken name already exists!");
  for (const Text& blank : {Text(), Text(""), Text(" \t")}) EXPECT_EQ(Create(blank), "Character name cannot be empty!");
  // A tab at the edge is reported as a space, not as a control character, so the check of the
  // edges comes before that of the contents. The ideographic space U+3000 counts as a space as
  // well.
  for (const char* padded : {"Taken ", " Ann", "Ann\u3000", "\tAnn"}) {
    EXPECT_EQ(Create(padded), "Character name cannot begin or end with a space!") << padded;
  }
  // The length is given for the first name because a plain literal would end at its zero byte and
  // arrive as "A", which is a valid name.
  for (const std::string& held : {std::string("A\0n", 3), std::string("A\x1b[2Jn"), std::string("A\nn"),
                                  std::string("A\u0085n"), std::string("A\u2028n"), std::string("A\x7fn")}) {
    EXPECT_EQ(Create(held), "Character name cannot hold control characters!") << Log::Escape(held);
  }
  // Each would show as another name, or turn what follows it around; letters of any script are welcome.
  for (const char* hidden : {"C\u200Bat", "Cat\u200D", "\u202EtaC", "\u2066Cat\u2069", "\u200EAnn", "A\u00ADnn",
                             "An\uFEFFn", "A\u034Fnn", "Ann\U000E0041", "A\u2060nn"}) {
    EXPECT_EQ(Create(hidden), "Character name cannot hold invisible characters!") << Log::Escape(hidden);
  }
  for (const Text& look : {Text(), Text("male_0"), Text("male_99"), Text("../../Images/Grave")}) {
    EXPECT_EQ(Create("Ann", WeaponType::Ids::Sword, look), "Unknown appearance!");
  }
  EXPECT_TRUE(List().empty());

  // These five fill the account. "taken" passes beside "Taken", so names that differ in case are
  // different names; the umlauts take two bytes each in UTF-8, so the limit of 15 counts letters
  // and not bytes; and the Hindi name shows that combining marks are not taken for invisible
  // characters.
  for (const char* name : {"taken", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "Кот", "नमस्ते", "猫"}) EXPECT_EQ(Create(name), "created") << name;
  EXPECT_EQ(Create("F"), "You cannot have more than 5 characters!");
  EXPECT_EQ(List().size(), 5u);
}

// Another server creates the rival just before this one's write, after this one has looked.
TEST_F(CharacterLobby, ANameThatAnotherServerTakesMeanwhileIsRefusedByTheDatabase) {
  bool raced = false;
  _server.store->FailWritesWhen([&raced](const StoreWrite& write) {
    // StoreCharacter writes to the same collection and so comes back into this function. Setting
    // raced before the rival is stored lets that inner write through; without it the function
    // would call itself without end. It returns false on every path, so the refusal comes from the
    // database's own check and not from a simulated failure.
    if (write.collection != Character::kCollectionName || std::exchange(raced, true)) return false;
    StoreCharacter("Zed");
    return false;
  });
  EXPECT_EQ(Create("Zed"), "Character with Zed name already exists!");
  EXPECT_TRUE(raced);
  EXPECT_THAT(List(), testing::IsEmpty());
}

TEST_F(CharacterLobby, ANewCharacterStartsOnTheBeachWithItsClassAndFullPools) {
  Create("Mage", WeaponType::Ids::Staff);
  Create("Odd", WeaponType::Ids::Crossbow);
  // A crossbow has no starting class here: the character is created all the same, but with no
  // strength and an empty first slot.
  EXPECT_EQ(_server.Stored("Odd").Strength, 0);
  EXPECT_FALSE(_server.Stored("Odd").Equipment.at(0).HoldsItem());

  ASSERT_TRUE(_client.Enter("Mage"));
  Player& player = _client.Local();
  EXPECT_EQ(player.Position(), Vec2(-3.5f, -0.5f));
  EXPECT_EQ(player.Weapon().Name(), "Wooden Staff");
  EXPECT_EQ(std::tuple(player.Strength(), player.Agility(), player.Vitality(), player.Intelligence(), player.Wisdom()),
            std::tuple(18, 18, 15, 30, 12));
  EXPECT_EQ(std::tuple(player.Hp(), player.Mana()), std::tuple(player.MaxHp(), player.MaxMana()));
  EXPECT_EQ(std::tuple(player.Equipment().Count(), player.Professions().Count(), player.ActiveSetOfSkills().Count()),
            std::tuple(14, 8, 5));
  EXPECT_TRUE(_server.Stored("Mage").Online);
}

TEST_F(CharacterLobby, LeavesOtherAccountsCharactersAlone) {
  _server.Store({.name = "Bob"});
  EXPECT_FALSE(_client.Ask<CharacterSelectResponseMessage>(CharacterSelectMessage{"Bob"}).value().isSuccess);
  EXPECT_TRUE(_client.Ask<DeleteCharacteResponseMessage>(DeleteCharacteMessage{"Bob"}));
  // Enter has to stand first: it runs the attempt, and IsConnected then tells whether the attempt
  // ended the connection. Both must be false.
  EXPECT_FALSE(_client.Enter("Bob") || _client.IsConnected());
  EXPECT_FALSE(_server.Stored("Bob").Online);
}

TEST_F(CharacterLobby, AConnectionInTheWorldNeitherEntersAgainNorDeletes) {
  Create("One");
  Create("Two");
  // Sent without waiting for the outcome, so the entry of Two follows while that of One may still
  // be under way. One player online at the end shows that the second was ignored.
  _client.Send(ClientSceneLoadedMessage{"One"});
  _client.Enter("Two");
  EXPECT_FALSE(_client.Ask<DeleteCharacteResponseMessage>(DeleteCharacteMessage{"One"}));
  EXPECT_EQ(Player::OnlinePlayers().Count(), 1);
  EXPECT_TRUE(_server.Stored("One").Online);
  EXPECT_FALSE(_server.Stored("Two").Online);
}

// As when this server stalled past the lapse of its claim, and another took the account meanwhile.
TEST_F(CharacterLobby, NobodyEntersWhileAnotherServerHoldsTheAccount) {
  Create("One");
  Create("Two");
  // Stands for a character that the other server has in its world. The refused entry and the end
  // of its connection must leave this flag and the other server's claim as they are.
  CharacterRepository::UpdateOne(_server.Stored("One").Id, &Character::Online, true);
  const ObjectId account = _server.Stored("Two").AccountId;
  AccountRepository::UpdateOne(account, &Account::ClaimedBy, "10.0.0.9");
  LogCapture log;
  EXPECT_FALSE(_client.Enter("Two") || _client.IsConnected());
  EXPECT_TRUE(_server.Stored("One").Online);
  EXPECT_FALSE(_server.Stored("Two").Online);
  EXPECT_EQ(AccountRepository::Get(account)->ClaimedBy, "10.0.0.9");
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(CharacterLobby, AnEntryThatTheDatabaseFailsEndsTheConnectionAndMayBeTriedAgain) {
  Create("Ann");
  LogCapture log;
  // Set after the creation, so that the one failure falls on a write of the entry.
  _server.store->FailNextWrites(1);
  EXPECT_FALSE(_client.Enter("Ann") || _client.IsConnected());

  TestClient& again = _server.Connect();
  // An empty text means that the login was accepted: the failed entry has left the account free.
  EXPECT_EQ(again.Login("ann"), "");
  EXPECT_TRUE(again.Enter("Ann"));
}

TEST_F(CharacterLobby, AnUnknownItemKeepsItsCharacterOutAndNamesIt) {
  Create("Ann");
  Character ann = _server.Stored("Ann");
  ann.Inventory.assign(1, CharacterInventory{});
  ann.Inventory.front().ScriptedItemId = 411;
  ann.Inventory.front().Amount = 1;
  CharacterRepository::Update(ann);
  const LogCapture log;
  EXPECT_FALSE(_client.Enter("Ann"));
  EXPECT_THAT(log.lines, testing::ElementsAre("Ann cannot enter the world: the inventory holds the item 411, which "
                                              "cannot be loaded: NoMatch"));
  EXPECT_FALSE(_server.Stored("Ann").Online);
}

TEST_F(CharacterLobby, EveryRequestThatTheDatabaseFailsIsAnsweredAsBusy) {
  Create("Ann");
  const LogCapture log;
  const auto& notices = _client.Collect<LoginResponseMessage>();
  _server.store->FailReads();
  EXPECT_EQ(Create("Bob"), "Server is busy, try again");
  EXPECT_FALSE(_client.Ask<CharacterSelectResponseMessage>(CharacterSelectMessage{"Ann"}).value().isSuccess);
  EXPECT_TRUE(_client.Ask<DeleteCharacteResponseMessage>(DeleteCharacteMessage{"Ann"}));
  EXPECT_FALSE(_client.Ask<LoadCharactersResponseMessage>(LoadCharactersMessage{}));
  // Three notices for four requests: the creation's own reply carries the text, while the
  // selection, the deletion and the list are each told through a notice.
  ASSERT_EQ(notices.size(), 3u);
  for (const LoginResponseMessage& notice : notices) {
    EXPECT_EQ(std::pair(notice.isSuccess, notice.message), std::pair(false, Text("Server is busy, try again")));
  }
  EXPECT_TRUE(_client.IsConnected());
  _server.store->Recover();
  // Ann is still there, so the deletion that was answered had not been carried out, and Bob was
  // not created.
  EXPECT_EQ(List().size(), 1u);
}

TEST_F(CharacterLobby, AStrangerGetsNoListAndIsDroppedForAnythingElse) {
  TestClient& stranger = _server.Connect();
  EXPECT_FALSE(stranger.Ask<LoadCharactersResponseMessage>(LoadCharactersMessage{}));
  EXPECT_TRUE(stranger.IsConnected());
  stranger.Ask<CharacterSelectResponseMessage>(CharacterSelectMessage{"Ann"});
  EXPECT_FALSE(stranger.IsConnected());
}

TEST_F(CharacterLobby, LoggingOutOfTheLobbyTakesNoWait) {
  _client.Send(LogoutMessage{});
  _server.Settle();
  EXPECT_FALSE(_client.IsConnected());
  EXPECT_EQ(_server.Connect().Login("ann"), "");
}

// A crowd's waiting requests go to the database a few at a time, each connection's next one behind those of the
// others, so that they neither fill its queue before the logins nor keep a newcomer behind all of them.
TEST(LobbyShare, EachConnectionsRequestsTakeTheirTurnInTheDatabase) {
  TestServer server;
  constexpr int kCrowd = 20, kEach = 4;
  std::vector<TestClient*> crowd;
  std::vector<const std::vector<LoadCharactersResponseMessage>*> lists;
  // One client more than the crowd: the last becomes the newcomer, taken off crowd below while its
  // list stays at the back of lists.
  for (int i = 0; i <= kCrowd; ++i) {
    const std::string login = fmt::format("crowd{}", i);
    StoreAccount(login);
    crowd.push_back(&server.Connect());
    ASSERT_EQ(crowd.back()->Login(login), "");
    lists.push_back(&crowd.back()->Collect<LoadCharactersResponseMessage>());
  }
  TestClient& newcomer = *crowd.back();
  crowd.pop_back();

  server.store->Hold();
  for (TestClient* client : crowd) {
    for (int asked = 0; asked < kEach; ++asked) client->Send(LoadCharactersMessage{});
  }
  // One step brings the crowd's 80 requests to the server before the newcomer's one.
  server.Run(World::kFixedStep);
  newcomer.Send(LoadCharactersMessage{});
  server.Run(1);
  EXPECT_LE(MongoDbDataContext::Queue()->Waiting(), 8u);
  server.store->Release();
  // Stepping stops as soon as the newcomer is answered, so the counts below show how far the
  // others had come by then. Served in order of arrival, they would have had all 4 answers each.
  for (int step = 0; step < 100 && lists.back()->empty(); ++step) server.Run(World::kFixedStep);
  ASSERT_EQ(lists.back()->size(), 1u);
  for (int i = 0; i < kCrowd; ++i) EXPECT_LE(lists[i]->size(), 2u) << "connection " << i << " went before the newcomer";
  server.Settle();
  for (int i = 0; i < kCrowd; ++i) EXPECT_EQ(lists[i]->size(), static_cast<size_t>(kEach)) << i;
}

// A crowd whose entries are read in one step, as after a restart, goes in a few a step; those whose entries are read
// later wait behind it, and one whose connection ends while it waits stays out, offline, and holds up nobody.
TEST(CrowdEntry, GoesInAFewAStepInTurn) {
  TestServer server;
  constexpr int kCrowd = 4 * CharacterHandlers::kMostEntriesAStep + 2;
  std::vector<TestClient*> clients;
  // The letter stays within a to z only while i is below 26, which bounds kCrowd and with it
  // kMostEntriesAStep: 5 gives a kCrowd of 22, but 6 would give 26.
  const auto name = [](int i) { return "Hero" + std::string(1, static_cast<char>('a' + i)); };
  for (int i = 0; i <= kCrowd; ++i) {
    server.Store({.name = name(i)});
    clients.push_back(&server.Connect());
    ASSERT_EQ(clients.back()->Login(name(i)), "");
  }
  const PlayerRegistry& online = Player::OnlinePlayers(server.GetWorld());

  LogCapture log;
  server.store->Hold();
  // Sent while the store is held, so that the reads all finish together once it is released.
  for (int i = 0; i < kCrowd; ++i) clients[i]->Send(ClientSceneLoadedMessage{name(i)});
  clients[0]->Disconnect();
  server.Run(World::kFixedStep);
  server.store->Release();
  std::vector<int> inWorld = {0};
  bool lateSent = false;
  // The first client leaves and the latecomer joins, so the full count is again kCrowd.
  for (int step = 0; step < 50 && online.Count() < kCrowd; ++step) {
    server.Run(World::kFixedStep);
    inWorld.push_back(online.Count());
    // Sent once, after the first step that follows the release, so its entry is read later than
    // the crowd's.
    if (!std::exchange(lateSent, true)) clients[kCrowd]->Send(ClientSceneLoadedMessage{name(kCrowd)});
    EXPECT_TRUE(!online.Contains(name(kCrowd)) || online.Count() == kCrowd) << "the latecomer went first";
  }
  for (size_t step = 1; step < inWorld.size(); ++step) {
    EXPECT_LE(inWorld[step] - inWorld[step - 1], CharacterHandlers::kMostEntriesAStep) << "in step " << step;
  }
  EXPECT_EQ(online.Count(), kCrowd) << testing::PrintToString(inWorld);
  EXPECT_FALSE(online.Contains(name(0)));
  // Closing the game on its loading screen is no failure of the server's, and the error log is no player's to write.
  EXPECT_TRUE(log.Has(name(0) + " left before entering the world"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
  server.Settle();
  EXPECT_FALSE(server.Stored(name(0)).Online);
  for (int i = 1; i <= kCrowd; ++i) EXPECT_TRUE(clients[i]->IsInWorld()) << name(i);
}

// A character that stays in the world after its connection ended still keeps its account from a second login, even
// when no flag in the database says so any longer (another server's start clears them).
TEST(CrowdEntry, AnAccountWhoseCharacterIsInTheWorldIsRefused) {
  TestServer server;
  TestClient& ann = server.Join({.name = "Ann"});
  ann.Disconnect();
  server.Settle();
  AccountRepository::UpdateOne(server.Stored("Ann").AccountId, &Account::IsLogged, false);
  CharacterRepository::UpdateOne(server.Stored("Ann").Id, &Character::Online, false);
  // Without this the refusal below would prove nothing: with both flags cleared, the character in
  // the world is what keeps the account taken.
  ASSERT_TRUE(Player::OnlinePlayers(server.GetWorld()).Contains("Ann"));
  EXPECT_EQ(server.Connect().Login("Ann"), "already logged in");
}

}  // namespace
}  // namespace morvane
