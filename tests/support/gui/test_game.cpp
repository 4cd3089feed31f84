#include "support/gui/test_game.h"

#include <gmock/gmock.h>

#include "client/compose.h"

namespace morvane {
namespace {

TestClient& ConnectComposed(TestServer& server, DisplayOptions display) {
  TestClient& client = server.Connect();
  World& world = client.GetWorld();
  world.Shared<DisplayOptions>() = std::move(display);
  ComposeClient(world);
  world.LoadSceneAdditive(BaseConstants::StartingMap);
  return client;
}

}  // namespace

GameClient::GameClient(TestServer& server, const TestCharacter& character, DisplayOptions display)
    : client(ConnectComposed(server, std::move(display))),
      screen(client.GetWorld(), [&server] { server.Run(World::kFixedStep); }),
      _server(server) {
  server.Store(character);
  if (!client.Login(character.name).empty() || !client.Enter(character.name)) {
    throw std::runtime_error(character.name + " could not enter");
  }
}

void GameClient::Click(std::string_view path) {
  screen.Click(path);
  _server.Settle();
}

void GameClient::Press(char capital) {
  screen.Press(capital);
  _server.Settle();
}

void GameClient::Look(std::string_view name) {
  screen.Screenshot(name);
  EXPECT_THAT(screen.ClippedTexts(), testing::IsEmpty()) << name;
}

}  // namespace morvane
