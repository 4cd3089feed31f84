// Bytes from a server to a client that has logged in. The seeds are what a player is sent during honest play.
#include "fuzz/stage.h"
#include "shared/model/collections.h"
#include "shared/network/admin_messages.h"
#include "shared/network/board_messages.h"
#include "shared/network/character_messages.h"
#include "shared/network/notice_messages.h"
#include "shared/skills/shared_types.h"
#include "support/recording_transport.h"

namespace morvane::Fuzz {
namespace {

// The most bytes that arrive between two steps of the client's world. A frame may be split across
// steps.
constexpr size_t kBytesPerStep = 512;

// Connects through the real transport and wraps the link so that what arrives is also kept in
// received. Both are held by reference and must outlive this object and its links.
class RecordingTransport : public MemoryTransport {
 public:
  RecordingTransport(Transport& real, Bytes& received) : _real(real), _received(received) {}

  std::unique_ptr<Link> Connect(const std::string& host, uint16_t port) override {
    return std::make_unique<RecordingLink>(_real.Connect(host, port), _received);
  }

 private:
  Transport& _real;
  Bytes& _received;
};

// Plays a script and returns the bytes that reached the recorded client. The buffer is declared
// before the stage, so it outlives the links that write to it. The recording transport has to be
// in place before Connect, which is where the link is made.
Bytes SentToFirstPlayer(const Script& script) {
  Bytes received;
  Stage stage([&](TestClient& client) {
    NetworkClient& network = client.GetWorld().Client();
    network.Configure(std::make_shared<RecordingTransport>(network.GetTransport(), received));
    network.Connect("localhost", TestServer::kPort);
  });
  for (const Step& step : script) stage.Play(step);
  stage.server.Settle();
  return received;
}

// A message or call without a handler is skipped unread.
template <class... Message>
void Listen(SceneObject& owner) {
  (owner.GetWorld().Client().RegisterHandler<Message>(owner, [](const Message&) {}), ...);
}

// The handlers do nothing; they are there so that the arguments of these calls get decoded.
void ServeCalls(Player& player) {
  const auto ignore = [](const auto&...) {};
  player.TargetRpcChaosCastleRewardChestItemsCallback.Serve(player, ignore);
  player.RpcPlaySkillAnimationWithDurationAndDelay.Serve(player, ignore);
  player.RpcShowLocalChatMessage.Serve(player, ignore);
}

// What the windows work out from a player's state.
void ReadStatistics(const Player& player) {
  // The results are dropped. What counts is that the arithmetic runs on whatever numbers the input
  // has put into the player.
  player.ProcHp(), player.ProcMana(), player.ExperienceToLevel(), player.PreviousExperienceToLevel();
  player.DamageMin(), player.DamageMax(), player.SkillPower(), player.CountAttackCooldown(), player.WeaponRange();
  player.AttackRate(), player.Defense(), player.DefenceRate(), player.CriticalRate(), player.CanUseSkill();
  for (const auto& [weapon, profession] : player.Professions()) {
    profession.ActualExperience(), profession.ActualRequiredExperience();
  }
  for (const GameItem& item : player.Inventory()) item.FullName(), item.GetSellPrice(), player.CanEquip(item);
}

}  // namespace

std::vector<Bytes> Seeds() { return Select(HonestScripts(), SentToFirstPlayer); }

Bytes Mutate(Bytes input, Random& random) { return MutateFrames(std::move(input), random); }

// A server that lies gets a broken game or a closed connection, so only a crash is a finding here.
void Consume(Input input) {
  // Static, so the content is loaded once per process, while each input gets a new world.
  static const auto kContent = ShippedContent();
  TestWorld world(Role::Client, kContent);
  RegisterSharedTypes(world);
  // Set up before any byte arrives, so that every Player the input creates has its handlers from
  // the start.
  world.Types().Decorate<Player>(ServeCalls);
  Listen<LoadCharactersResponseMessage, HuntingBoardResponseMessage, OnlinePlayersBoardResponseMessage,
         OnlinePlayersResponseMessage, GameCommunicateMessage>(world.Create<SceneObject>());

  // The test plays the server itself: it listens in memory, lets the client connect and accepts
  // the link. Authenticate comes before the first byte, so the input meets a client that counts as
  // logged in.
  const auto transport = std::make_shared<MemoryTransport>();
  const auto listener = transport->Listen("localhost", TestServer::kPort);
  world.Client().Configure(transport);
  world.Client().Connect("localhost", TestServer::kPort);
  world.Client().Authenticate();
  const auto server = listener->Accept();

  // An input of 1300 bytes arrives as 512, 512 and 276, with one world step after each. The loop
  // ends early once the client has closed the connection.
  for (size_t sent = 0; sent < input.size() && world.Client().IsActive(); sent += kBytesPerStep) {
    server->Send(input.subspan(sent, std::min(kBytesPerStep, input.size() - sent)));
    world.Run(World::kFixedStep);
    // There is no local player until the input has brought one into the world.
    if (const Player* player = Player::LocalPlayer()) Guard([&] { ReadStatistics(*player); });
  }
}

}  // namespace morvane::Fuzz
