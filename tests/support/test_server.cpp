/*
 * Runs a complete server world and its client worlds in one process, on simulated time that moves
 * only when a test steps it. Start builds the server for the constructor, Restart and Crash alike,
 * and waits until its scene has loaded. Join stores a character, then connects, logs in and enters
 * through real messages. A request sent by a client is answered only while the worlds are stepped,
 * so the waiting methods all come down to Run or Skip.
 */
#include "support/test_server.h"

#include <fmt/format.h>

#include "database/database_settings.h"
#include "database/mappers/stored_item_mapper.h"
#include "database/repositories.h"
#include "platform/core/version.h"
#include "platform/net/network_server.h"
#include "server/compose.h"
#include "server/host/server_manager.h"
#include "server/lobby/new_character.h"
#include "shared/items/game_item_mapper.h"
#include "shared/model/collections.h"
#include "shared/network/account_messages.h"
#include "shared/network/character_messages.h"
#include "shared/player/game_formula.h"
#include "shared/skills/shared_types.h"
#include "support/test_database.h"

namespace morvane {
namespace {

// Wide enough for the beach and the whole town.
constexpr int kGroundLeft = -40, kGroundTop = 40, kGroundWidth = 160, kGroundHeight = 130;

// Replaces the starting scene with flat ground. Of the shipped objects only those with
// `npcPositions` or `objectPooler` are kept, added after the test's own. `objects` is a copy, so
// the caller's list does not grow.
void LayOpenGround(Content& content, std::vector<std::string> objects) {
  static const std::string kGround =
      MapFromRows(std::vector(kGroundHeight, std::string(kGroundWidth, '.')), kGroundLeft, kGroundTop);
  const std::string scene = fmt::format("scenes/{}.json", BaseConstants::StartingMap);
  for (const Properties& object : content.ReadJson(scene).Get<std::vector<Properties>>("objects")) {
    if (object.Has("npcPositions") || object.Has("objectPooler")) objects.push_back(object.Dump());
  }
  content.Overlay("maps/open_ground.json", kGround);
  content.Overlay(scene,
                  fmt::format(R"({{"maps": ["maps/open_ground.json"], "objects": [{}]}})", fmt::join(objects, ",")));
}

Player& Required(Player* player) {
  if (!player) throw std::logic_error("The test's client has no player");
  return *player;
}

}  // namespace

GameItem TestItem(std::string_view name, uint8_t amount, uint8_t itemLevel) {
  GameItem item = GameItemMapper::MapByName(name, itemLevel);
  item.amount = amount;
  return item;
}

TestClient::TestClient(TestServer& server)
    : _server(server), _world(Role::Client, server.content), _owner(_world.Create<SceneObject>()) {
  RegisterSharedTypes(_world);
  _world.Client().Configure(server.Network());
  _world.Client().Connect(server.Host(), server.Port());
}

Player& TestClient::Local() { return Required(Player::LocalPlayer(_world)); }
// Looks the player up by the id noted in Enter, not through the connection, so it still works
// after a disconnect for as long as the player stays in the world. Before a successful Enter the
// id is 0.
Player& TestClient::OnServer() { return Required(FindSpawned<Player>(_server.GetWorld(), _playerId)); }
void TestClient::Settle() { _server.Settle(); }

void TestClient::AwaitOrSettle(const std::function<bool()>& expected) {
  // A real socket takes its own time, which steps that take next to none outrun, so what is expected is waited for
  // however many steps it takes; the bound only ends a test that would otherwise never end.
  constexpr double kMostSeconds = 20'000;
  // With the network in memory this wait is skipped, so a reply that never comes costs one Settle.
  if (_server.Network() != _server.transport) _server.RunUntil(expected, kMostSeconds);
  Settle();
}

std::string TestClient::Login(const std::string& login) {
  const auto reply = Ask<LoginResponseMessage>(LoginMessage{login, kTestPassword, std::string(ProgramVersion())});
  if (!reply) return "no reply";
  if (reply->isSuccess) _world.Client().Authenticate();
  return reply->message.value_or("");
}

bool TestClient::Enter(const std::string& characterName) {
  Send(ClientSceneLoadedMessage{characterName});
  AwaitOrSettle([&] { return IsInWorld(); });
  // The id is read from the client's copy and serves OnServer to find the server's copy of the
  // same player.
  if (IsInWorld()) _playerId = Local().GetNetId();
  return IsInWorld();
}

void TestClient::Logout() {
  Send(LogoutMessage{});
  Settle();
  // Passes the whole logout time, so that the player is gone when this returns.
  _server.Skip(BaseConstants::LogoutTimeInSeconds);
}

// Members are initialised in the order of their declaration, so `store` and `content` read
// `options` before `_options` moves it away. Declaring `_options` first would leave them an
// emptied object. The FaultyStore is there even around a shared database, so a test can make
// either kind fail.
TestServer::TestServer(TestServerOptions options)
    : store(options.database ? std::make_shared<FaultyStore>(options.database) : std::make_shared<FaultyStore>()),
      content(options.content),
      _options(std::move(options)) {
  // Laid once, since `content` outlives each world and a restarted server finds the same ground.
  if (!_options.shippedWorld) LayOpenGround(*content, _options.objects);
  Start();
}

// A test may end with the store still failing, and the last saves are not what it is about.
TestServer::~TestServer() { store->Recover(); }

void TestServer::Start() {
  // The old world goes first, so that two server worlds never exist side by side.
  _world.reset();
  _world = std::make_unique<TestWorld>(Role::Server, content);
  _world->Shared<DatabaseSettings>().store = store;
  AwaitAnswersEachStep(*_world, store);
  // Port 0 asks the system for any free port, which Port() reports afterwards. It can differ after
  // a restart.
  _world->Server().Configure(Network(), Host(), _options.network ? 0 : kPort);
  // Runs after the store is set and before composing, so a test can still replace settings that
  // ComposeServer reads.
  if (_options.configure) _options.configure(*_world);
  ComposeServer(*_world);
  _world->LoadSceneAdditive("ServerScene");
  // A failed load ends the wait too, instead of using up the 60 seconds, and the ServerManager is
  // then not asked.
  RunUntil([&] { return _world->HasFailed() || !ServerManager::Singleton()->IsLoading(); });
  Settle();
}

uint16_t TestServer::Port() const { return _world->Server().Port(); }

// Earlier clients stay in `_clients` without a connection; Rejoin brings a character back with a
// new client.
void TestServer::Restart() {
  _world->Shutdown();
  Start();
}

void TestServer::Crash() {
  _world->Abandon();
  Start();
}

TestClient& TestServer::Join(const TestCharacter& character) { return Rejoin(Store(character).Name); }

TestClient& TestServer::Rejoin(const std::string& name) {
  TestClient& client = Connect();
  // Login sends kTestPassword, so the character's account must have been stored with that
  // password.
  const std::string refusal = client.Login(AccountRepository::Get(Stored(name).AccountId).value().Login);
  // Enter is tried only after a login without refusal. An error that ends right after the colon
  // therefore means that the login worked and entering did not.
  if (!refusal.empty() || !client.Enter(name)) throw std::runtime_error(name + " could not enter: " + refusal);
  return client;
}

Character TestServer::Store(const TestCharacter& wanted) {
  Character character = NewCharacter(StoreAccount(wanted.name).Id, wanted.name, wanted.weapon.Id, "male_1");
  character.Level = wanted.level;
  // Level 20 asks for the experience to level 19, and level 1 for that to level 0.
  character.Experience = GameFormula::ExperienceToLevel(wanted.level - 1);
  character.X = wanted.position.x;
  character.Y = wanted.position.y;
  character.Gold = wanted.coins;
  // The inventory replaces the new character's whole, even when it is empty, whereas equipment
  // slots that the test leaves out keep what NewCharacter put there.
  character.Inventory = Select(wanted.inventory, StoredItemMapper::ToRow);
  for (const auto& [slot, item] : wanted.equipment)
    character.Equipment.at(slot.Id) = StoredItemMapper::ToSlot(item, slot);
  if (wanted.edit) wanted.edit(character);
  return CharacterRepository::Create(character);
}

// A list never moves its elements, so references to earlier clients stay valid as more connect.
TestClient& TestServer::Connect() { return _clients.emplace_back(*this); }

void TestServer::Run(double seconds) {
  // Gathered anew on each call, because Start replaces the server's world and Connect adds
  // clients.
  std::vector<World*> worlds = {_world.get()};
  for (TestClient& client : _clients) worlds.push_back(&client.GetWorld());
  worlds.insert(worlds.end(), _others.begin(), _others.end());
  StepWorlds(worlds, seconds);
}

bool TestServer::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The limit counts the server world's time. The condition is tested before each step, so one
  // that already holds costs no time, and once more at the end.
  const double end = _world->Time() + mostSeconds;
  while (!condition() && _world->Time() < end) Run(World::kFixedStep);
  return condition();
}

void TestServer::Skip(double seconds) {
  constexpr double kLongFrame = 0.25;
  // Skip(0.6) steps frames of 0.25, 0.25 and 0.1, and Settle then adds its 0.2. The worlds take
  // each frame in turn, server first.
  for (; seconds > 0; seconds -= kLongFrame) {
    const double frame = std::min(seconds, kLongFrame);
    _world->Step(frame);
    for (TestClient& client : _clients) client.GetWorld().Step(frame);
    for (World* world : _others) world->Step(frame);
  }
  Settle();
}

// Reads the database, so it shows what was last saved and not the live player's state.
Character TestServer::Stored(const std::string& name) { return CharacterRepository::GetByName(name).value(); }

AccountStorage TestServer::StoredStorage(const std::string& characterName) {
  return AccountStorageRepository::GetByAccountId(Stored(characterName).AccountId).value();
}

Vec2 TestServer::PositionOf(NpcType npc) { return ZaverSceneMapController::Singleton(*_world)->NpcPositions().at(npc); }

}  // namespace morvane
