/*
 * Plays an administrator's panel against a test server: a client logs in, receives a key and shows
 * it again when it kicks, bans, lists the players or shuts the server down. The messages for the
 * arena's test monsters carry no key and depend on the connection that sends them. Tests send
 * messages, let the server work with Settle, Run or Skip, and then look at the connections, the
 * world, the log or the stored players. Clients share one address, so failed logins by one of them
 * can slow the next login of another.
 */
#include <gmock/gmock.h>

#include "server/admin/admin_handlers.h"
#include "shared/monsters/monster.h"
#include "shared/network/notice_messages.h"
#include "support/admin_server.h"
#include "support/log_capture.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A refused login gets no reply at all, and that shows here as an empty key.
Text LogIn(TestClient& panel, Text login = kAdminLogin, Text password = kAdminPassword) {
  const auto reply = panel.Ask<LoginAdminResponseMessage>(LoginAdminRequestMessage{login, password});
  return reply ? reply->key : std::nullopt;
}

class AdminTest : public testing::Test {
 protected:
  std::vector<Monster*> Monsters() { return server.GetWorld().FindAll<Monster>(); }
  size_t AdminCount() { return ServerManager::Singleton()->Get<AdminHandlers>().Admins().size(); }

  // The order matters: the clients belong to the server, and the key comes from a login through
  // the panel. Each test therefore starts with Ann in the world and the panel logged in.
  TestServer server{WithAdmin()};
  TestClient& ann = server.Join({.name = "Ann", .level = 7, .position = {12.5f, -3}});
  TestClient& panel = server.Connect();
  Text key = LogIn(panel);
};

TEST_F(AdminTest, OnlyTheExactCredentialsAreAnswered) {
  // Near misses: a check that trimmed spaces, ignored case, swapped the two or compared them
  // joined together would let one of these through.
  const std::pair<Text, Text> guesses[] = {
      {kAdminLogin, "seven"},      {kAdminLogin, "seven keys "},  {"Warden", kAdminPassword},
      {kAdminLogin, std::nullopt}, {kAdminPassword, kAdminLogin}, {"wardenseven keys", ""},
  };
  TestClient& stranger = server.Connect();
  for (const auto& [login, password] : guesses) EXPECT_FALSE(LogIn(stranger, login, password));

  ASSERT_TRUE(key);
  // The guesses have slowed the address that the panel shares with the stranger.
  server.Skip(30);
  // Logging in again on the same connection gives a new key but doesn't add a second
  // administrator.
  EXPECT_NE(LogIn(panel), key);
  EXPECT_EQ(AdminCount(), 1);
}

TEST_F(AdminTest, EachGuessBeyondTheFirstFewDelaysTheNextLoginLonger) {
  const LogCapture log;
  TestClient& stranger = server.Connect();
  // Collecting starts after the fixture's own login, so only the keys that this test asks for are
  // counted.
  const auto& keys = panel.Collect<LoginAdminResponseMessage>();
  for (int guess = 0; guess < 3; ++guess) stranger.Send(LoginAdminRequestMessage{kAdminLogin, "guess"});
  server.Settle();
  panel.Send(LoginAdminRequestMessage{kAdminLogin, kAdminPassword});
  // Three failed guesses make the next login wait a second, even with the right password: no key
  // after 0.8 seconds, one after 1.2.
  server.Run(0.8);
  EXPECT_THAT(keys, IsEmpty());
  server.Run(0.4);
  EXPECT_THAT(keys, SizeIs(1));

  // The success takes back only its own count, so the address still has three. The stranger's next guess waits a
  // second and fails, the rest are dropped while it waits, and the panel, which came later, waits two more.
  for (int guess = 0; guess < 4; ++guess) stranger.Send(LoginAdminRequestMessage{kAdminLogin, "guess"});
  server.Settle();
  panel.Send(LoginAdminRequestMessage{kAdminLogin, kAdminPassword});
  // The stranger's guess takes one second and the panel's login two more, so the key is due after
  // about three: not yet at 2, but before 3.5.
  server.Run(2);
  EXPECT_THAT(keys, SizeIs(1));
  EXPECT_TRUE(server.RunUntil([&] { return keys.size() == 2; }, 1.5));

  server.Skip(60);
  // Held back are the panel's two logins and one guess of the stranger. Of the last four guesses
  // three were dropped, and the refused ones are the first three and the one that waited.
  ASSERT_EQ(log.Count("From memory in the last minute:"), 1);
  EXPECT_THAT(log.lines,
              testing::Contains(testing::HasSubstr("3 administrator logins dropped, 3 administrator logins held back, "
                                                   "4 refused administrator logins")));
}

// Each act is logged with the administrator's login and the address that it came from, and no secret is.
TEST_F(AdminTest, EachActIsLoggedWithWhoAndFromWhere) {
  const LogCapture log;
  // The password is sent in the place of the login, so a refusal that logged the login as typed
  // would be caught by the search for the password at the end.
  EXPECT_FALSE(LogIn(server.Connect(), kAdminPassword, kAdminLogin));
  server.Skip(30);
  TestClient& second = server.Connect();
  const Text secondKey = LogIn(second);
  panel.Send(KickRequestMessage{key, "Ann"});
  panel.Send(BanRequestMessage{key, "Nobody"});
  panel.Send(SpawnArenaTestMonstersMessage{});
  server.Run(2);
  panel.Send(ClearArenaTestMonstersMessage{});
  panel.Send(TurnOffServerRequestMessage{key});
  // This is the panel's key. The second connection has a valid key of its own, but one
  // administrator's key is wrong on another's connection.
  second.Send(KickRequestMessage{key, "Ann"});
  server.Settle();

  // The number of the connection is left open. MatchesRegex compares the whole line, so extra text
  // before or after it would fail.
  const std::string who = R"(The administrator warden from memory \(connection [0-9]+\) )";
  for (const std::string& line :
       {std::string(R"(Refused an administrator's login from memory \(connection [0-9]+\))"), who + "logged in",
        who + "kicked Ann", who + "asked for a ban, which kicked nobody: Nobody is not online",
        who + "sends the arena its test monsters", who + "clears the arena of its test monsters",
        who + "turns the server off in five minutes",
        who + "showed a wrong key, and loses the right and the connection"}) {
    EXPECT_THAT(log.lines, testing::Contains(testing::MatchesRegex(line))) << line;
  }
  for (const std::string& line : log.lines) EXPECT_THAT(line, testing::Not(testing::HasSubstr(kAdminPassword)));
  EXPECT_TRUE(secondKey);
}

TEST(AdminLoginTest, IsDisabledUnlessBothCredentialsAreSet) {
  // The login sends exactly what the server was set up with, so empty settings must not be matched
  // by empty input.
  for (const auto& [login, password] : {std::pair("", ""), std::pair("warden", ""), std::pair("", "secret")}) {
    TestServer server(WithAdmin(login, password));
    EXPECT_FALSE(LogIn(server.Connect(), login, password));
  }
}

TEST_F(AdminTest, ListsThePlayers) {
  const auto reply = panel.Ask<OnlinePlayersResponseMessage>(OnlinePlayersRequestMessage{key});
  // Only Ann is listed: the panel is connected too, but has no player.
  EXPECT_THAT(reply.value().onlinePlayersResponsePlayers.value(),
              ElementsAre(OnlinePlayersResponsePlayer{"Ann", 7, "ValleyOfZaverScene", 12.5f, -3}));
}

TEST_F(AdminTest, NeitherAStrangerNorAPlayerCanDoAnythingEvenWithTheKey) {
  const auto& notices = ann.Collect<ServerMessageMessage>();
  // One has only a connection, the other a player in the world. Both show the real key, an empty
  // one and none, and neither may gain anything by it.
  TestClient* const outsiders[] = {&server.Connect(), &server.Join({.name = "Bob"})};
  for (TestClient* outsider : outsiders) {
    for (const Text& shown : {key, Text(""), Text()}) {
      outsider->Send(KickRequestMessage{shown, "Ann"});
      outsider->Send(BanRequestMessage{shown, "Ann"});
      outsider->Send(TurnOffServerRequestMessage{shown});
      outsider->Send(SpawnArenaTestMonstersMessage{});
      EXPECT_FALSE(outsider->Ask<OnlinePlayersResponseMessage>(OnlinePlayersRequestMessage{shown}));
    }
  }
  EXPECT_TRUE(ann.IsConnected());
  // A shutdown would have announced itself to Ann, so no notice means that none was started.
  EXPECT_THAT(notices, IsEmpty());
  EXPECT_THAT(Monsters(), IsEmpty());

  // Clearing needs monsters to clear, so the panel brings in its 50 first, and all of them must
  // survive the outsiders' request.
  panel.Send(SpawnArenaTestMonstersMessage{});
  server.Run(2);
  for (TestClient* outsider : outsiders) outsider->Send(ClearArenaTestMonstersMessage{});
  server.Settle();
  EXPECT_THAT(Monsters(), SizeIs(50));
}

TEST_F(AdminTest, TheRightEndsWithAWrongKeyOrWithTheConnection) {
  // The new key is dropped on purpose. The one kept in the fixture is out of date from here on and
  // serves as the wrong key.
  LogIn(panel);
  panel.Send(KickRequestMessage{key, "Ann"});
  server.Settle();
  EXPECT_FALSE(panel.IsConnected());
  EXPECT_TRUE(ann.IsConnected());

  TestClient& second = server.Connect();
  LogIn(second);
  // Only the second connection counts, so the panel lost its right together with its connection.
  EXPECT_EQ(AdminCount(), 1);
  second.Disconnect();
  server.Settle();
  EXPECT_EQ(AdminCount(), 0);
}

TEST_F(AdminTest, AKickedPlayerIsSavedAndComesBackOnlyAfterThat) {
  TestClient& bob = server.Join({.name = "Bob"});
  // The coins are earned after joining, so they can be in the stored player only if the kick led
  // to a save.
  ann.OnServer().ServerAddCoins(77);
  panel.Send(KickRequestMessage{key, "Nobody"});
  panel.Send(KickRequestMessage{key, "Ann"});
  panel.Send(BanRequestMessage{key, "Bob"});
  server.Settle();
  EXPECT_FALSE(ann.IsConnected());
  EXPECT_FALSE(bob.IsConnected());
  EXPECT_THAT(Player::OnlinePlayers().All(), IsEmpty());
  // Both players are offline, but their characters stay in the world until the logout time is
  // over, and until then nobody can join as them.
  EXPECT_THROW(server.Rejoin("Ann"), std::runtime_error);
  EXPECT_THAT(server.GetWorld().FindAll<Player>(), SizeIs(2));

  server.Skip(BaseConstants::LogoutTimeInSeconds);
  EXPECT_EQ(server.Stored("Ann").Gold, 77);
  // The ban request ended Bob's connection just as a kick does, so he can join again after the
  // logout time.
  EXPECT_TRUE(server.Rejoin("Bob").IsInWorld());
}

TEST_F(AdminTest, ShutdownCountsDownFiveMinutesOnceAndThenQuits) {
  const auto& notices = ann.Collect<ServerMessageMessage>();
  panel.Send(TurnOffServerRequestMessage{key});
  server.Skip(100);
  // The second request must not start the countdown again. After 100 + 199 seconds the server
  // still runs, and at 302 the five minutes of the first request are over.
  panel.Send(TurnOffServerRequestMessage{key});
  server.Skip(199);
  EXPECT_FALSE(server.GetWorld().IsQuitting());
  server.Skip(3);
  EXPECT_TRUE(server.GetWorld().IsQuitting());

  ASSERT_THAT(notices, SizeIs(11));
  EXPECT_EQ(notices.front().message, "Server will be turn off in 5 minutes.");
  EXPECT_EQ(notices.back().message, "Server will be turn off in 1 second.");
}

TEST_F(AdminTest, TestMonstersComeAndGoInBatchesThatDoNotCross) {
  panel.Send(SpawnArenaTestMonstersMessage{});
  server.Run(0.6);
  // This request comes while the first batch is still appearing and is carried out as well, which
  // makes 100 monsters in the end.
  panel.Send(SpawnArenaTestMonstersMessage{});
  server.Run(0.6);
  // The first batch is complete by now, the second is not.
  panel.Send(ClearArenaTestMonstersMessage{});
  server.Run(1);
  // The clearing was asked for while the second batch was still on its way and is ignored, so both
  // batches are complete.
  ASSERT_THAT(Monsters(), SizeIs(100));
  for (const Monster* monster : Monsters()) {
    EXPECT_TRUE(monster->IsSpawned());
    // Each appears within a few units of its post.
    EXPECT_NEAR(monster->Position().x, 19, 12);
    EXPECT_NEAR(monster->Position().y, 255, 12);
  }

  panel.Send(ClearArenaTestMonstersMessage{});
  server.Run(1);
  // Clearing takes time too: after a second about half of the 100 are gone, with some room for the
  // exact step.
  EXPECT_NEAR(Monsters().size(), 50, 3);
  // Asked for while the clearing is under way, this batch is ignored, and the arena ends up empty.
  panel.Send(SpawnArenaTestMonstersMessage{});
  server.Run(3);
  EXPECT_THAT(Monsters(), IsEmpty());
}

}  // namespace
}  // namespace morvane
