/*
 * Plays the lobby as a user would, clicking and typing through a Screen on a client World that
 * runs beside a TestServer in the same process. The path leads from the server list through the
 * login and register panels to the characters and into the world, and Connect, Submit and Create
 * each cover one stretch of it. They build on each other in that order, because each needs the
 * panel that the one before leaves open. Nothing runs on its own: time passes only when a test
 * runs, settles or clicks, so a check sees the state of exactly that moment.
 */
#include <gmock/gmock.h>

#include "app/startup_manager.h"
#include "client/client_settings.h"
#include "client/compose.h"
#include "client/world/client_player.h"
#include "platform/net/network_server.h"
#include "shared/monsters/monster.h"
#include "shared/network/character_messages.h"
#include "support/gui/screen.h"
#include "support/test_server.h"

namespace morvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A player's client from its very start, beside a server.
class Lobby : public testing::Test {
 protected:
  // The body runs once all members exist, although they are declared at the end of the class. The
  // website and the transport are set before StartUp, and StepAlong comes after it, so that from
  // then on running the server also moves the client.
  explicit Lobby(TestServerOptions options = {}) : server(std::move(options)) {
    client.Shared<ClientSettings>().website = "https://example.org";
    client.Client().Configure(server.transport);
    ComposeClient(client);
    StartUp(client, {});
    server.StepAlong(client);
    server.Settle();
  }

  // Row 4 is localhost, the one server that answers. The 1.1 seconds are enough for the outcome to
  // show: the login panel, or the failure message when the server is stopped.
  void Connect() {
    screen.Click("servers/4");
    server.Run(1.1);
  }

  // Each field is found by its path below the panel, such as loginPanel/login. The panel must be
  // open already, and after settling the server's answer can be read from the screen.
  void Submit(const std::string& panel, std::initializer_list<std::pair<const char*, const char*>> fields) {
    for (const auto& [field, text] : fields) screen.Fill(panel + "/" + field, text);
    screen.Click(panel + "/submit");
    server.Settle();
  }

  void RegisterAndLogIn() {
    Connect();
    screen.Click("register");
    Submit("registerPanel",
           {{"login", "ann"}, {"password", "sesame"}, {"rePassword", "sesame"}, {"email", "ann@example.org"}});
    EXPECT_TRUE(screen.IsShown("registered"));
    // The spaces around the name are deliberate: a login typed that way must still find the
    // account registered as ann.
    Submit("loginPanel", {{"login", " ann "}, {"password", "sesame"}});
  }

  // Starts from the character list and picks a class as well as a name, since the create button
  // needs both. On a refusal the create panel stays open, and the caller has to close it before
  // the next call.
  void Create(std::string_view name) {
    screen.Click("createNew");
    screen.Fill("createPanel/name", name);
    screen.Click("Sword");
    screen.Click("create");
    server.Settle();
  }

  // The order matters: the client is built from the server's content and the screen from the
  // client. Destruction goes the other way, so neither outlives what it refers to.
  TestServer server;
  World client{Role::Client, server.content};
  // Each step of the screen runs the server for one fixed step, so a click moves server and client
  // together.
  Screen screen{client, [this] { server.Run(World::kFixedStep); }};
};

class LobbyOfTheShippedWorld : public Lobby {
 protected:
  LobbyOfTheShippedWorld() : Lobby({.shippedWorld = true}) {}
};

TEST_F(LobbyOfTheShippedWorld, ANewcomerGetsFromTheServerListToAKilledMonsterAndBackWhenTheServerGoes) {
  RegisterAndLogIn();
  Create("Annika");
  screen.Click("slots/0/select");
  ASSERT_TRUE(server.RunUntil([&] { return Player::LocalPlayer(client); }));
  server.Settle();
  // This reference holds for the first session only. The restart below takes the player away, so
  // later steps ask LocalPlayer again.
  const Player& hero = *Player::LocalPlayer(client);
  EXPECT_EQ(hero.Position(), Vec2(-3.5, -0.5));
  EXPECT_THAT(screen.WorldTexts(), Contains("Annika"));

  // Near enough not to lie under the action bar.
  const auto crabInReach = [&]() -> Monster* {
    // Returns the first living monster closer than 4.5, which need not be the nearest, or null
    // when there is none.
    for (Monster* monster : client.FindAll<Monster>()) {
      if (!monster->IsDead() && Distance(monster->Position(), hero.Position()) < 4.5f) return monster;
    }
    return nullptr;
  };
  screen.Hold(Key{'S'});
  ASSERT_TRUE(server.RunUntil(crabInReach, 20));
  screen.Release(Key{'S'});
  // Gained experience is the sign of a kill. Each turn looks for a target afresh, because the
  // monster may have moved or died, and 30 turns of one second bound the fight.
  for (int turn = 0; turn < 30 && hero.Experience() == 0; ++turn) {
    if (const Monster* crab = crabInReach()) screen.ClickWorld(crab->TargetPoint());
    server.Run(1);
  }
  EXPECT_GT(hero.Experience(), 0);

  server.Restart();
  server.Settle();
  EXPECT_TRUE(screen.IsShown("serverPanel"));
  EXPECT_FALSE(Player::LocalPlayer(client));
  EXPECT_EQ(screen.Text("response"), "The server closed the connection.");

  // Leaving as one asked to says nothing.
  server.Run(6);
  Connect();
  // The account and its character outlast the restart: ann logs in without registering again, and
  // the first slot can be selected.
  Submit("loginPanel", {{"login", "ann"}, {"password", "sesame"}});
  screen.Click("slots/0/select");
  ASSERT_TRUE(server.RunUntil([&] { return Player::LocalPlayer(client); }));
  server.Run(6);
  Player::LocalPlayer(client)->Get<ClientPlayer>().ClientLogout();
  ASSERT_TRUE(server.RunUntil([&] { return !Player::LocalPlayer(client); }, 20));
  server.Settle();
  EXPECT_TRUE(screen.IsShown("serverPanel"));
  EXPECT_EQ(screen.Text("response"), "");
}

TEST_F(Lobby, OnlyAServerThatAnswersCanBeChosenAndAFailedAttemptLeadsBackToTheList) {
  // Only localhost has a time behind its name, because only it has answered a probe. A click on
  // one of the others starts no connection.
  EXPECT_THAT(screen.Rows("servers"), ElementsAre(ElementsAre("Europe"), ElementsAre("N-America"), ElementsAre("Asia"),
                                                  ElementsAre("ServerTest"), ElementsAre("localhost 0ms")));
  screen.Look("lobby_servers");
  screen.Click("servers/0");
  EXPECT_FALSE(client.Client().IsActive());

  // The row still counts as answering from the last probe, so it can be clicked although the
  // server has just stopped.
  server.GetWorld().Server().Stop();
  Connect();
  EXPECT_EQ(screen.Text("response"), "Connection failed: timeout");
  EXPECT_FALSE(screen.IsShown("loading"));
  server.Run(6);
  // The time is gone from the name, which shows that a later probe found no answer. In the same
  // six seconds the failure message has disappeared by itself.
  EXPECT_EQ(screen.Text("servers/4/name"), "localhost") << "the probes go on";
  EXPECT_FALSE(screen.IsShown("response"));
}

// A server that answers probes and leaves every real connection hanging.
struct StallingTransport : MemoryTransport {
  // A link that stays in the state it was built with. It drops what is sent and leaves the receive
  // buffer untouched, so nothing ever moves the attempt on.
  struct Stuck : Link {
    explicit Stuck(LinkState stuckIn) : state(stuckIn) {}
    LinkState State() const override { return state; }
    void Send(std::span<const uint8_t>) override {}
    void Receive(Bytes&) override {}
    size_t Backlog() const override { return 0; }
    std::string PeerAddress() const override { return {}; }

    LinkState state;
  };

  std::unique_ptr<Link> Connect(const std::string&, uint16_t) override {
    return std::make_unique<Stuck>(LinkState::Connecting);
  }
  std::unique_ptr<Link> Probe(const std::string&, uint16_t) override {
    return std::make_unique<Stuck>(LinkState::Open);
  }
};

TEST_F(Lobby, AnAttemptThatHangsIsGivenUpAfterThirtyChecksAndAnotherCanBeMade) {
  client.Client().Configure(std::make_shared<StallingTransport>());
  Connect();
  // Connect has already used 1.1 seconds, so the loading sign is checked at 30.6 seconds and the
  // failure at 32.6.
  server.Run(29.5);
  EXPECT_TRUE(screen.IsShown("loading"));
  server.Run(2);
  EXPECT_EQ(screen.Text("response"), "Connection failed: timeout");
  EXPECT_FALSE(client.Client().IsActive());

  // The same client goes back to the working transport, which proves that the abandoned attempt
  // leaves nothing in the way of a new one.
  client.Client().Configure(server.transport);
  Connect();
  EXPECT_TRUE(screen.IsShown("loginPanel"));
}

TEST_F(Lobby, RegistrationWaitsForAcceptableFields) {
  Connect();
  screen.Click("register");
  // Each entry holds a field, a text to refuse and a text to accept. "ab " has three characters
  // but only two without the space, and "open " differs from the password by its last space alone.
  const std::tuple<const char*, const char*, const char*> fields[] = {{"login", "ab ", "abc"},
                                                                      {"password", "    ", "open"},
                                                                      {"rePassword", "open ", "open"},
                                                                      {"email", "a@b.c", "<a@bb.cc>"}};
  // All fields start out acceptable, so in the loop below a single bad one decides whether submit
  // is enabled. Bad comes before good there, which leaves each field acceptable for the next
  // round.
  for (const auto& [name, bad, good] : fields) screen.Fill(fmt::format("registerPanel/{}", name), good);
  screen.Look("lobby_register");
  for (const auto& [name, bad, good] : fields) {
    const std::string field = fmt::format("registerPanel/{}", name);
    for (const char* text : {bad, good}) {
      screen.Fill(field, text);
      // This compares pointers, not characters, which works because text is a copy of either bad
      // or good.
      EXPECT_EQ(screen.Find("registerPanel/submit").IsEnabled(), text == good) << name;
      EXPECT_EQ(screen.Find(field).Get<bool>("invalid"), text == bad) << name;
    }
  }
}

TEST_F(Lobby, ARefusalIsShownAndOnlyTheLoginIsRemembered) {
  Connect();
  std::vector<std::string> links;
  Display::Of(client).LinkOpened.Connect([&](const std::string& link) { links.push_back(link); });
  screen.Click("resetPassword");
  EXPECT_THAT(links, ElementsAre("https://example.org/ResetPassword"));

  screen.Click("rememberMe");
  Submit("loginPanel", {{"login", "nobody"}, {"password", "sesame"}});
  EXPECT_EQ(screen.Text("response"), "invalid account");
  screen.Look("lobby_login");

  // Clearing the field makes sure that the name seen after reconnecting comes from what was
  // remembered and not from text left in the panel.
  screen.Fill("loginPanel/login", "");
  screen.Click("selectServer");
  Connect();
  EXPECT_EQ(screen.Text("loginPanel/login"), "nobody");
  EXPECT_EQ(screen.Text("loginPanel/password"), "");
}

TEST_F(Lobby, TheAccountPanelsOutlastTheServersWaitForALogin) {
  Connect();
  // The user idles here past the server's wait for a login. The panel has to stay, and a submit
  // afterwards must still get a proper answer.
  server.Run(15);
  EXPECT_TRUE(screen.IsShown("loginPanel"));
  Submit("loginPanel", {{"login", "nobody"}, {"password", "sesame"}});
  EXPECT_EQ(screen.Text("response"), "invalid account");

  screen.Click("register");
  server.Run(15);
  Submit("registerPanel",
         {{"login", "ann"}, {"password", "sesame"}, {"rePassword", "sesame"}, {"email", "ann@example.org"}});
  EXPECT_TRUE(screen.IsShown("registered"));
}

// The click comes in the last step before the server's deadline, so that the request leaves only after the server has
// closed the connection for lateness.
TEST_F(Lobby, ARequestThatLeavesAsTheServerClosesForLatenessGoesAgainOnANewConnection) {
  World& world = server.GetWorld();
  // The handler stays connected until the server is destroyed, which is after the locals of this
  // test are gone. It therefore shares ownership of the number instead of referring to a local.
  const auto arrival = std::make_shared<double>();
  world.Server().Connected.Connect([&world, arrival](ConnectionId) { *arrival = world.Time(); });
  const auto clickAtTheDeadline = [&](const std::string& panel) {
    // The arrival is read at each call, so the second use counts from the connection that the
    // repeated registration opened.
    const double deadline = *arrival + world.Server().limits.loginSeconds;
    // Stops at the first moment when one more fixed step would pass the deadline. The connection
    // is still open then, as the next check confirms.
    ASSERT_TRUE(server.RunUntil([&] { return world.Time() + World::kFixedStep > deadline; }));
    ASSERT_TRUE(client.Client().IsConnected());
    screen.Click(panel + "/submit");
    server.Settle();
  };

  Connect();
  screen.Click("register");
  // Submit would click at once, so the fields are filled by hand and the click is left for the
  // deadline. The first pair is spelled out because the type of the whole list is deduced from it.
  for (const auto& [field, text] :
       {std::pair("login", "ann"), {"password", "sesame"}, {"rePassword", "sesame"}, {"email", "ann@example.org"}}) {
    screen.Fill(std::string("registerPanel/") + field, text);
  }
  clickAtTheDeadline("registerPanel");
  ASSERT_TRUE(screen.IsShown("registered"));
  EXPECT_EQ(screen.Text("response"), "");

  screen.Fill("loginPanel/login", "ann");
  screen.Fill("loginPanel/password", "sesame");
  clickAtTheDeadline("loginPanel");
  EXPECT_TRUE(screen.IsShown("characterPanel"));
  EXPECT_EQ(screen.Text("response"), "");
}

TEST_F(Lobby, CharactersAreCreatedListedAndDeleted) {
  RegisterAndLogIn();
  screen.Click("createNew");
  // A class is chosen too, so the blank name alone keeps the button disabled.
  screen.Fill("createPanel/name", "   ");
  screen.Click("Staff");
  EXPECT_FALSE(screen.Find("create").IsEnabled());
  screen.Fill("createPanel/name", "Mirabel");
  screen.Click("female");
  for (int click = 0; click < 9; ++click) screen.Click("next");
  screen.Click("previous");
  screen.Look("lobby_create");
  screen.Click("create");
  server.Settle();
  // The look is checked on the new character's slot, so it has been to the server and back.
  EXPECT_EQ(Image(screen.Find("slots/0/portrait")).SpritePath(), "Sprites/Player/female_3");
  EXPECT_EQ(screen.Text("slots/0/level"), "1 lvl");

  // The next character starts from nothing: no name, class or look of the last one.
  screen.Click("createNew");
  EXPECT_EQ(screen.Text("createPanel/name"), "");
  EXPECT_FALSE(Button(screen.Find("Staff")).IsSelected());
  EXPECT_EQ(screen.Text("description"), "");
  EXPECT_TRUE(Button(screen.Find("male")).IsSelected());
  EXPECT_EQ(Image(screen.Find("looks/preview")).SpritePath(), "Sprites/Player/male_1");
  screen.Fill("createPanel/name", "Mirabel");
  // The name is filled in again but no class is chosen, and one without the other is not enough.
  EXPECT_FALSE(screen.Find("create").IsEnabled());
  screen.Click("createPanel/close");

  Create("Mirabel");
  EXPECT_EQ(screen.Text("response"), "Character with Mirabel name already exists!");
  screen.Click("createPanel/close");
  // With Mirabel these make five characters, which fills the list, so createNew disappears. The
  // run of W's gives the picture a very wide name.
  for (const char* name : {"Bo", "Cedric", "WWWWWWWWWWWWWWW", "Eir"}) Create(name);
  EXPECT_FALSE(screen.IsShown("createNew"));
  screen.Look("lobby_characters");

  screen.Click("slots/1/delete");
  EXPECT_EQ(screen.Text("question"), "Are you sure you want to delete Bo?");
  screen.Look("lobby_delete");
  screen.Click("yes");
  server.Run(0.5);
  // Cedric moves up from slot 2 to slot 1, and the last of the five slots goes away.
  EXPECT_EQ(screen.Text("slots/1/nickname"), "Cedric");
  EXPECT_FALSE(screen.IsShown("slots/4"));

  screen.Click("logout");
  server.Settle();
  EXPECT_TRUE(screen.IsShown("serverPanel"));
}

TEST_F(Lobby, AMalformedLookAndARefusedSelectionLeaveThePanelUsable) {
  RegisterAndLogIn();
  NetworkServer& net = server.GetWorld().Server();
  // The list is sent straight to the newest connection and matches nothing in the account.
  // "female_x" has no number to read, so the portrait falls back to male_1.
  net.Send(net.Connections().back(), LoadCharactersResponseMessage{{{{"Stranger", 3, "female_x"}}}});
  server.Settle();
  EXPECT_EQ(Image(screen.Find("slots/0/portrait")).SpritePath(), "Sprites/Player/male_1");

  // The account has no character at all, so the server refuses the selection. The loading sign has
  // to go again, or the panel would stay covered.
  screen.Click("slots/0/select");
  EXPECT_TRUE(screen.IsShown("loading"));
  server.Settle();
  EXPECT_FALSE(screen.IsShown("loading"));
}

}  // namespace
}  // namespace morvane
