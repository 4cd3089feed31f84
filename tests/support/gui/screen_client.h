// A player in a TestServer's world, with a screen of their own.
#pragma once

#include "client/world/client_player.h"
#include "support/gui/screen.h"
#include "support/test_server.h"

namespace morvane {

class ScreenClient {
 public:
  World& GetWorld() { return client.GetWorld(); }
  Player& Local() { return client.Local(); }
  Player& OnServer() { return client.OnServer(); }
  ClientPlayer& Own() { return *ClientPlayer::Of(GetWorld()); }

  TestClient& client;
  Screen screen;

 protected:
  // `compose` gives the client as much of the game as it is to show.
  ScreenClient(TestServer& server, void (*compose)(World&), const TestCharacter& character, DisplayOptions display);
};

}  // namespace morvane
