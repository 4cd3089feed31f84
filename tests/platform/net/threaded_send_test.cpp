#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/random.h"
#include "platform/net/memory_transport.h"
#include "platform/net/network_client.h"
#include "platform/net/network_object.h"
#include "platform/net/network_server.h"
#include "support/recording_transport.h"
#include "support/test_world.h"

namespace morvane {
namespace {

struct Join {
  int number;
  MORVANE_MESSAGE(Join, number)
};

class Walker : public NetworkObject {
 public:
  Synced<int> hp{*this};
  Synced<int> purse{*this, Audience::Owner};
  SyncedList<int> bag{*this};
  SyncedFacing facing{*this, {1, 0}};
};

constexpr int kPlayers = 24, kWalkers = 200, kSteps = 250;

// A crowd whose members walk, turn, stop, change, jump out of sight and back, and are replaced, all by one script of
// chance; what each client was sent of it, byte for byte.
std::vector<Bytes> PlayTheCrowd(size_t threads) {
  const auto content = ShippedContent();
  content->Overlay("templates/walker.json", R"({"Walker": {"type": "Walker"}})");
  const auto transport = std::make_shared<RecordingTransport>(std::make_shared<MemoryTransport>());
  World server(Role::Server, content, 7);
  server.SetThreads(threads);
  server.Types().Register<Walker>("Walker");
  NetworkServer& net = server.Server();
  net.Configure(transport, "127.0.0.1", 0);
  SceneObject& host = server.Create<SceneObject>();
  std::vector<Handle<Walker>> walkers;
  size_t players = 0;
  net.RegisterHandler<Join>(
      host,
      [&](ConnectionId connection, const Join& join) {
        auto& player = server.Instantiate<Walker>("Walker", {static_cast<float>(join.number % 6), 0});
        net.Authenticate(connection);
        net.AddPlayer(connection, player);
        walkers.emplace_back(&player);
        ++players;
      },
      Access::Anyone);
  net.Start();
  for (int made = 0; made < kWalkers; ++made) {
    auto& walker = server.Instantiate<Walker>("Walker", server.GetRandom().InsideUnitCircle() * 15.0f);
    walker.Spawn();
    walkers.emplace_back(&walker);
  }

  std::deque<World> clients;
  for (int number = 0; number < kPlayers; ++number) {
    World& client = clients.emplace_back(Role::Client, content);
    client.Types().Register<Walker>("Walker");
    client.Client().Configure(transport);
    client.Client().Connect("127.0.0.1", net.Port());
    client.Client().Send(Join{number});
  }

  Random& chance = server.GetRandom();
  for (int step = 0; step < kSteps; ++step) {
    for (Handle<Walker>& handle : walkers) {
      Walker* walker = handle.Get();
      if (!walker || chance.Chance(1, 3)) continue;
      switch (chance.Range(0, 8)) {
        case 0: walker->hp = walker->hp + 1; break;
        case 1: walker->purse = chance.Range(0, 1000); break;
        case 2: walker->bag.Add(chance.Range(0, 9)); break;
        case 3: walker->Teleport(chance.Chance(50) ? Vec2{200, 0} : Vec2{0, 0}); break;
        case 4: walker->facing.Set({chance.Range(-1.0f, 1.0f), 1}); break;
        default: walker->SetPosition(walker->Position() + Vec2{chance.Range(-0.1f, 0.1f), chance.Range(-0.1f, 0.1f)});
      }
    }
    if (step % 20 == 10) {
      for (size_t place = 0; place + players < walkers.size(); place += 37) {
        if (Walker* walker = walkers[place].Get()) walker->Destroy();
        auto& replacement = server.Instantiate<Walker>("Walker", chance.InsideUnitCircle() * 15.0f);
        replacement.Spawn();
        walkers[place] = Handle<Walker>(&replacement);
      }
    }
    server.Step(World::kFixedStep);
    for (World& client : clients) client.Step(World::kFixedStep);
  }
  for (World& client : clients) EXPECT_TRUE(client.Client().LocalPlayer());
  std::vector<Bytes> received;
  for (const auto& record : transport->received) received.push_back(*record);
  return received;
}

// The news of the objects is encoded, and handed to each peer, on several threads; what each client is sent must be
// what one thread sends.
TEST(ThreadedSend, EveryClientIsSentTheSameBytesByOneThreadAsBySeveral) {
  const std::vector<Bytes> byOne = PlayTheCrowd(1);
  ASSERT_EQ(byOne.size(), size_t{kPlayers});
  for (const Bytes& received : byOne) EXPECT_GT(received.size(), 100'000u);
  for (const size_t threads : {2, 8}) {
    const std::vector<Bytes> bySeveral = PlayTheCrowd(threads);
    ASSERT_EQ(bySeveral.size(), byOne.size());
    for (size_t client = 0; client < byOne.size(); ++client) {
      EXPECT_TRUE(bySeveral[client] == byOne[client]) << "client " << client << " with " << threads << " threads";
    }
  }
}

}  // namespace
}  // namespace morvane
