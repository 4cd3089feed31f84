// A server and a player in its world, whose client shows that world with the heads-up display and all its windows.
//
//   TestGame game({.level = 20, .inventory = {TestItem("Potion", 5)}});
//   game.screen.Press('I');
//   game.Click("bag/items/0");
//   GameClient bob(game.server, {.name = "Bob"});  // a second player with a screen of their own
#pragma once

#include "client/ui/hud/character_ui_controller.h"
#include "support/gui/screen_client.h"

namespace morvane {

class GameClient : public ScreenClient {
 public:
  GameClient(TestServer& server, const TestCharacter& character = {}, DisplayOptions display = {});

  CharacterUIController& Hud() { return *CharacterUIController::Of(GetWorld()); }

  // As the screen's own, but they also wait for the server's answer.
  void Click(std::string_view path);
  void Press(char capital);

  void Look(std::string_view name) { screen.Look(name); }

 private:
  TestServer& _server;
};

// The server must be there before the client, and so is a base.
struct GameServer {
  explicit GameServer(TestServerOptions options) : server(std::move(options)) {}

  TestServer server;
};

class TestGame : public GameServer, public GameClient {
 public:
  explicit TestGame(const TestCharacter& character = {}, TestServerOptions options = {}, DisplayOptions display = {})
      : GameServer(std::move(options)), GameClient(server, character, std::move(display)) {}
};

// A small phone.
inline DisplayOptions TouchDisplay() { return {.touch = true, .width = 960, .height = 540}; }

}  // namespace morvane
