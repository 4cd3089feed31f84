// The real server, composed and loaded, on a database and a network in memory, with clients that speak to it.
//
//   TestServer server;
//   TestClient& ann = server.Join({.name = "Ann", .level = 20, .inventory = {TestItem("Potion", 5)}});
//   ann.Local().CmdDropItem(0);
//   server.Settle();
//   EXPECT_TRUE(ann.OnServer().Inventory().empty());
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "database/documents/account.h"
#include "database/documents/character.h"
#include "platform/net/memory_transport.h"
#include "platform/net/network_client.h"
#include "shared/player/player.h"
#include "support/faulty_store.h"
#include "support/log_capture.h"
#include "support/test_world.h"

namespace morvane {

class TestServer;

// The Normal variant of the named item.
GameItem TestItem(std::string_view name, uint8_t amount = 1, uint8_t itemLevel = 0);

// A new character but for what is set here. Its account's login is its name, with the password kTestPassword.
struct TestCharacter {
  std::string name = "Hero";
  WeaponType weapon = WeaponType::Sword;
  int level = 1;  // with the experience at which that level begins
  Vec2 position{0, 0};
  uint64_t coins = 0;
  std::vector<GameItem> inventory;
  std::vector<std::pair<CharacterEquipmentType, GameItem>> equipment;
  std::function<void(Character&)> edit;  // runs last, before the document is stored
};

// A client without a window. It sees the spawned objects, and loads no scene.
class TestClient {
 public:
  explicit TestClient(TestServer& server);

  World& GetWorld() { return _world; }
  // The two copies of its player. Each throws when there is none.
  Player& Local();
  Player& OnServer();
  bool IsInWorld() { return Player::LocalPlayer(_world) != nullptr; }
  bool IsConnected() { return _world.Client().IsConnected(); }
  // Owns the handlers that a test gives this client: `client.Local().RpcDead.Serve(client.Owner(), ...)`.
  SceneObject& Owner() { return _owner; }

  template <class Message>
  void Send(const Message& message) {
    _world.Client().Send(message);
  }

  // The messages of one type that arrive from now on.
  template <class Message>
  const std::vector<Message>& Collect() {
    const auto received = std::make_shared<std::vector<Message>>();
    _collected.push_back(received);
    _world.Client().RegisterHandler<Message>(
        _owner, [received](const Message& message) { received->push_back(message); }, Access::Anyone);
    return *received;
  }

  // Sends the request and lets the server settle; none when no reply came.
  template <class Reply, class Request>
  std::optional<Reply> Ask(const Request& request) {
    const auto& replies = Collect<Reply>();
    Send(request);
    AwaitOrSettle([&] { return !replies.empty(); });
    return replies.empty() ? std::nullopt : std::optional(replies.back());
  }

  // The refusal, or the empty text for a success.
  std::string Login(const std::string& login);
  // Whether the client has a player afterwards.
  bool Enter(const std::string& characterName);
  // Drops the connection; the player stays in the world for the wait.
  void Disconnect() { _world.Client().Disconnect(); }
  // Asks to log out and waits until the player has left.
  void Logout();
  // Lets the server settle. Over real sockets the steps can outrun the connection, so there it first waits, up to a
  // few real seconds, for what is expected.
  void AwaitOrSettle(const std::function<bool()>& expected);

 private:
  void Settle();

  TestServer& _server;
  World _world;
  SceneObject& _owner;
  NetId _playerId = 0;
  std::vector<std::shared_ptr<void>> _collected;
};

struct TestServerOptions {
  // Otherwise the world is open ground without monsters, with the town's places where they really are.
  bool shippedWorld = false;
  // More objects for the open ground, as JSON: R"({"base": "Crab", "position": [5, 0]})".
  std::vector<std::string> objects;
  std::shared_ptr<Content> content = ShippedContent();
  // Runs on the server's world at every start, before it is composed: the place for settings, seed and clock.
  std::function<void(World&)> configure;
  // A real network for the server and every client in place of the one in memory; the server takes any free port.
  std::shared_ptr<Transport> network;
  // A database that another server shares, which `store` then passes on to; give each server a region of its own.
  std::shared_ptr<DocumentStore> database;
};

// The server's world is the current one, so a test may use repositories and singletons directly.
class TestServer {
 public:
  static constexpr uint16_t kPort = 7272;

  explicit TestServer(TestServerOptions options = {});
  ~TestServer();

  World& GetWorld() { return *_world; }

  // Stores the character with an account of its own, logs in and enters the world.
  TestClient& Join(const TestCharacter& character = {});
  // The same for a character that is stored already.
  TestClient& Rejoin(const std::string& name);
  // The first two steps of Join.
  Character Store(const TestCharacter& character);
  TestClient& Connect();

  // Steps the server and every client.
  void Run(double seconds);
  // Long enough for a request to be served and for its results to reach the clients.
  void Settle() { Run(0.2); }
  // False when the condition did not come true in time.
  bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 60);
  // Passes the time in long frames, for waits in which nothing needs to move precisely; then settles.
  void Skip(double seconds);
  // Has Run step a world of the test's own too, which must outlive the last Run.
  void StepAlong(World& world) { _others.push_back(&world); }

  // A new server on the same database, after a clean quit or after none. The clients lose their connections.
  void Restart();
  void Crash();

  Character Stored(const std::string& name);
  AccountStorage StoredStorage(const std::string& characterName);
  Vec2 PositionOf(NpcType npc);

  const std::shared_ptr<FaultyStore> store;
  const std::shared_ptr<MemoryTransport> transport = std::make_shared<MemoryTransport>();
  const std::shared_ptr<Content> content;
  // What the clients connect through, and where.
  std::shared_ptr<Transport> Network() const { return _options.network ? _options.network : transport; }
  uint16_t Port() const;
  std::string Host() const { return _options.network ? "127.0.0.1" : "localhost"; }

 private:
  void Start();

  TestServerOptions _options;
  std::unique_ptr<TestWorld> _world;
  std::list<TestClient> _clients;
  std::vector<World*> _others;
};

}  // namespace morvane
