/*
 * Tests the admin panel by filling its fields, clicking its buttons and reading its texts, while a
 * server runs alongside in the same process. The fixture joins a client world to a test server
 * through the server's own transport, and each step of the screen also runs the server. Its tests
 * cover the commands, a lost connection and an absent server. The last test leaves the fixture and
 * uses real TCP and TLS on the loopback address, to see which reason the panel gives for each
 * failed connection.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "client/client_settings.h"
#include "client/compose.h"
#include "platform/net/network_server.h"
#include "platform/net/tcp_transport.h"
#include "shared/monsters/monster.h"
#include "shared/network/admin_messages.h"
#include "support/admin_server.h"
#include "support/gui/screen.h"
#include "support/test_certificate.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The members depend on each other in order: the world takes its content from the server, and the
// screen shows the world. Declaring them otherwise would use one before it is built.
class AdminPanelTest : public testing::Test {
 protected:
  // The transport is set before the scene is loaded, and the server settles last, so a test body
  // starts with the login panel ready for LogIn.
  AdminPanelTest() {
    world.Client().Configure(server.transport);
    ComposeClient(world);
    world.LoadSceneAdditive("ManagementScene");
    server.StepAlong(world);
    server.Settle();
  }

  void LogIn(std::string_view password = kAdminPassword) {
    screen.Fill("login", kAdminLogin);
    screen.Fill("password", password);
    screen.Click("logIn");
    server.Settle();
  }

  TestServer server{WithAdmin()};
  World world{Role::Client, server.content};
  Screen screen{world, [this] { server.Run(World::kFixedStep); }};
};

TEST_F(AdminPanelTest, ListsKicksSpawnsClearsAndShutsDown) {
  TestClient& ann = server.Join({.name = "Ann", .level = 7, .position = {12.5f, -3}});
  server.Join({.name = "Bob", .level = 31, .position = {82, -62.5f}});
  server.Join({.name = "Cid", .level = 2, .position = {545.2062f, -493.95975f}});
  // A wrong password has to leave the login panel up; the right one then hides it.
  LogIn("guess");
  EXPECT_TRUE(screen.IsShown("loginPanel"));
  screen.Screenshot("admin_login");
  LogIn();
  EXPECT_FALSE(screen.IsShown("loginPanel"));
  server.Run(2);
  // Coordinates are rounded to one decimal and a trailing zero is dropped: 545.2062 reads 545.2,
  // and -493.95975 reads -494.
  EXPECT_THAT(screen.Texts("players"),
              ElementsAre("Ann [7] MAP ValleyOfZaverScene [12.5:-3]", "Bob [31] MAP ValleyOfZaverScene [82:-62.5]",
                          "Cid [2] MAP ValleyOfZaverScene [545.2:-494]"));
  screen.Look("admin_panel");

  screen.Fill("playerName", "Ann");
  screen.Click("kick");
  EXPECT_EQ(screen.Text("kickOutcome"), "Ann was kicked.");
  screen.Click("spawn");
  EXPECT_EQ(screen.Text("monstersOutcome"), "Fifty straw knights are called to the proving ground.");
  // The outcome texts come at once, but the list, the connection and the monsters are looked at
  // only after the server has run on.
  server.Run(2);
  EXPECT_FALSE(ann.IsConnected());
  EXPECT_THAT(screen.Texts("players"), ElementsAre(testing::StartsWith("Bob"), testing::StartsWith("Cid")));
  EXPECT_THAT(server.GetWorld().FindAll<Monster>(), SizeIs(50));
  // The field still holds Ann, who is gone by now, so the same click has to be answered
  // differently.
  screen.Click("kick");
  EXPECT_EQ(screen.Text("kickOutcome"), "Ann is not online.");
  // The server looks for the name as sent, so one typed with a space is nobody that is online.
  screen.Fill("playerName", " Bob");
  screen.Click("kick");
  EXPECT_EQ(screen.Text("kickOutcome"), " Bob is not online.");

  screen.Click("clear");
  EXPECT_EQ(screen.Text("monstersOutcome"), "The proving ground is being cleared of test monsters.");
  // The shutdown cannot be called off, so it is asked for twice.
  screen.Click("turnOff");
  screen.Click("cancelTurnOff");
  // Time passes here so that a countdown started in spite of the cancelling would have shown
  // itself.
  server.Skip(1);
  EXPECT_FALSE(screen.IsShown("countdown"));
  screen.Click("turnOff");
  EXPECT_TRUE(screen.IsShown("confirmTurnOff"));
  screen.Click("confirmTurnOff");
  EXPECT_EQ(screen.Text("countdown"), "The server turns off in 5:00. Its players are being warned.");
  // Five minutes are 300 seconds, and 300 - 61 = 239, which reads 3:59.
  server.Skip(61);
  EXPECT_EQ(screen.Text("countdown"), "The server turns off in 3:59. Its players are being warned.");
  EXPECT_FALSE(screen.Find("turnOff").IsEnabled());
  screen.Look("admin_shutting_down");
  // 61 + 242 = 303 seconds, just past the end of the countdown.
  server.Skip(242);
  EXPECT_THAT(server.GetWorld().FindAll<Monster>(), IsEmpty());
  EXPECT_TRUE(server.GetWorld().IsQuitting());
}

TEST_F(AdminPanelTest, AfterALostConnectionItAsksForTheLoginAgainAndKeepsOneTimer) {
  server.Join();
  LogIn();
  server.Run(2);
  EXPECT_FALSE(screen.IsShown("loginNotice"));
  server.Restart();
  EXPECT_TRUE(world.Client().IsConnected());
  EXPECT_TRUE(screen.IsShown("loginPanel"));
  EXPECT_EQ(screen.Text("loginNotice"), "The connection to the server was lost. Log in again.");
  EXPECT_EQ(List(screen.Find("players")).Count(), 0);

  int refreshes = 0;
  // Counts the panel's requests for the player list. It is open to anyone, so that requests sent
  // without a login would be counted too.
  server.GetWorld().Server().RegisterHandler<OnlinePlayersRequestMessage>(
      server.GetWorld().Create<SceneObject>(), [&refreshes] { ++refreshes; }, Access::Anyone);
  server.Run(5);
  EXPECT_EQ(refreshes, 0);

  LogIn();
  // This second login goes straight to the server, past the screen. If its answer started another
  // timer, the count below would come out at about twice the three expected.
  world.Client().Send(LoginAdminRequestMessage{kAdminLogin, kAdminPassword});
  server.Run(7);
  EXPECT_EQ(refreshes, 3);
}

TEST_F(AdminPanelTest, KeepsTryingAnAbsentServerWithoutFloodingTheLog) {
  // Capturing starts before the server stops, so the first lost connection is counted as well.
  const LogCapture log;
  server.GetWorld().Server().Stop();
  server.Run(3);
  EXPECT_EQ(screen.Text("status"), "Connecting to localhost:7272");
  EXPECT_LE(log.Count("Closing the connection"), 2);

  // Nothing is clicked after this: the panel has to find the server again by itself.
  server.Restart();
  EXPECT_EQ(screen.Text("status"), "Connected to localhost:7272");
}

// A socket on a port of 127.0.0.1 that takes connections and never accepts one, or, closed, leaves the port free.
class Socket {
 public:
  // A failed ::socket gives -1, which bind then refuses, so the one check below covers that too.
  explicit Socket(bool listening) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system choose a free one; getsockname below reads back which it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    // Bound but not listening, the port refuses connections, and stays taken while the object
    // lives. Listening, the system completes connections by itself, and the caller then waits for
    // an answer that never comes.
    if (bind(_socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || (listening && listen(_socket, 8) != 0) ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("No socket on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
  }
  // A copy would close the same descriptor a second time.
  Socket(const Socket&) = delete;
  ~Socket() { ::close(_socket); }

  uint16_t port;

 private:
  int _socket;
};

// Over the real network, as an operator meets it, with the TLS that a public server speaks.
TEST(AdminPanelOverTheNetwork, SaysOnTheScreenWhyItCannotConnect) {
  const TemporaryFolder folder;
  const TestCertificate certificate(folder);
  const auto content = ShippedContent();
  World server{Role::Server, content};
  server.Server().Configure(MakeTcpTransport({certificate.file, certificate.keyFile}), "127.0.0.1", 0);
  server.Server().Start();
  const Socket unused(false), deaf(true);

  // The last two cases reach the same server. Without an authority its self-signed certificate is
  // rejected; with that certificate as the authority it is accepted, and the check fails on the
  // name localhost instead.
  const std::tuple<uint16_t, std::string, std::string, std::string> cases[] = {
      {unused.port, "127.0.0.1", "", "connection refused"},
      {deaf.port, "127.0.0.1", "", "it timed out, with no answer for 30 seconds"},
      {server.Server().Port(), "127.0.0.1", "", "certificate verify failed: self-signed certificate"},
      {server.Server().Port(), "localhost", certificate.file, "certificate verify failed: hostname mismatch"},
  };
  for (const auto& [port, host, authority, reason] : cases) {
    // Each case gets a new panel, so no failure text is left over from the case before. The
    // address is set before the scene is loaded.
    World panel{Role::Client, content};
    panel.Shared<ClientSettings>().adminServer = host;
    panel.Shared<ClientSettings>().port = port;
    panel.Client().Configure(MakeTcpTransport({.connectSecurely = true, .authorityFile = authority}));
    ComposeClient(panel);
    panel.LoadSceneAdditive("ManagementScene");
    // Both worlds run on this thread, so the server has to be stepped here, or it would never
    // answer the handshake.
    Screen screen{panel, [&] {
                    server.Step(World::kFixedStep);
                    panel.Step(World::kFixedStep);
                  }};
    const LogCapture log;
    // The limit ends the loop even if no failure is ever shown; the text check below then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 10'000 && !screen.IsShown("connectionFailure"); ++frame) screen.Step();
    EXPECT_EQ(screen.Text("connectionFailure"),
              fmt::format("Cannot connect to the server: {}. The panel tries again by itself.", reason));
    // The status still says connecting, since the panel goes on trying while it shows the reason.
    EXPECT_EQ(screen.Text("status"), fmt::format("Connecting to {}:{}", host, port));
    if (reason.ends_with("self-signed certificate")) screen.Look("admin_untrusted_certificate");
  }
}

}  // namespace
}  // namespace morvane
