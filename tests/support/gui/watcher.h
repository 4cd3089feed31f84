// A player on a TestServer whose client shows the world and nothing else: no lobby and no heads-up display.
#pragma once

#include "client/world/client_player.h"
#include "client/world/player_targeting.h"
#include "support/gui/screen.h"
#include "support/test_server.h"

namespace morvane {

class Watcher {
 public:
  Watcher(TestServer& server, const TestCharacter& character = {}, DisplayOptions options = {});

  World& GetWorld() { return client.GetWorld(); }
  ClientPlayer& Own() { return *ClientPlayer::Of(GetWorld()); }
  GameEntity* Selected() { return Own().Targeting().ClientSelectedTarget(); }
  // This client's copy of an object of the server.
  template <class T>
  T& CopyOf(const T& object) {
    return *Handle<T>(FindSpawned<T>(GetWorld(), object.GetNetId()));
  }

  TestClient& client;
  Screen screen;
};

}  // namespace morvane
