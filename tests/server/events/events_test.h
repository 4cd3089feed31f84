// The shipped world with players who note what the server announces and what the end panels show.
#pragma once

#include <gmock/gmock.h>

#include "shared/entities/events_info_provider.h"
#include "shared/monsters/monster.h"
#include "support/event_stage.h"

namespace morvane {

class EventsTest : public testing::Test {
 protected:
  struct Goer {
    TestClient& client;
    Player& player;
    std::vector<std::string> heard;
    std::vector<int32_t> endPanels;

    Player& Local() { return client.Local(); }
    bool IsHome() const {
      return player.MapRegion() == CharacterMapRegion::ValleyOfZaver && player.Position() == player.SpawnPosition();
    }
  };

  explicit EventsTest(int hour = 0, int minute = 0) : server(ShippedWorldAt(hour, minute)) {}

  Goer& Join(const std::string& name, int level = 30) {
    TestClient& client = server.Join(EventGoer(name, level));
    Goer& goer = _goers.emplace_back(Goer{client, client.OnServer()});
    Shield(goer.player);
    const auto showPanel = [&goer](int32_t experience) { goer.endPanels.push_back(experience); };
    goer.Local().TargetRpcShowServerMessage.Serve(client.Owner(),
                                                  [&goer](const std::string& text) { goer.heard.push_back(text); });
    goer.Local().TargetRpcShowDevilArenaEndPanel.Serve(client.Owner(), showPanel);
    goer.Local().TargetRpcShowChaosCastleDungeonEndPanel.Serve(client.Owner(), showPanel);
    return goer;
  }

  // Opens the entry of that hour's event for its last minute.
  void OpenEntry(int hour) {
    world.SetUtcNow(TomorrowAt(world, hour, 29));
    server.Skip(1.5);
  }

  // Ends a few seconds after the start, when the first monsters are all there.
  void AwaitStart() {
    const auto& flags = *world.Find<EventsInfoProvider>();
    while (flags.IsDevilArenaAvaiable() || flags.IsChaosCastleDungeonAvaiable()) server.Skip(0.5);
    server.Run(3);
  }

  std::vector<Monster*> Monsters() { return OnEventGrounds<Monster>(world); }

  TestServer server;
  World& world = server.GetWorld();

 private:
  std::list<Goer> _goers;
};

}  // namespace morvane
