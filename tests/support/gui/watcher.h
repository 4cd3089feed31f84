// A player on a TestServer whose client shows the world and nothing else: no lobby and no heads-up display.
#pragma once

#include "client/world/compose_world.h"
#include "client/world/player_targeting.h"
#include "support/gui/screen_client.h"

namespace morvane {

class Watcher : public ScreenClient {
 public:
  Watcher(TestServer& server, const TestCharacter& character = {}, DisplayOptions display = {})
      : ScreenClient(server, ComposeWorldViews, character, std::move(display)) {}

  GameEntity* Selected() { return Own().Targeting().ClientSelectedTarget(); }
  // This client's copy of an object of the server.
  template <class T>
  T& CopyOf(const T& object) {
    return *Handle<T>(FindSpawned<T>(GetWorld(), object.GetNetId()));
  }
};

}  // namespace morvane
