/*
 * Connects a client, composes its game and brings a stored character into the world, so that a
 * finished object is ready to play.
 */
#include "support/gui/screen_client.h"

namespace morvane {
namespace {

TestClient& ConnectComposed(TestServer& server, void (*compose)(World&), DisplayOptions display) {
  TestClient& client = server.Connect();
  World& world = client.GetWorld();
  // The options are in place before composing, so that whatever is composed can read them.
  world.Shared<DisplayOptions>() = std::move(display);
  compose(world);
  world.LoadSceneAdditive(BaseConstants::StartingMap);
  return client;
}

}  // namespace

ScreenClient::ScreenClient(TestServer& server, void (*compose)(World&), const TestCharacter& character,
                           DisplayOptions display)
    : client(ConnectComposed(server, compose, std::move(display))),
      screen(client.GetWorld(), [&server] { server.Run(World::kFixedStep); }) {
  server.Store(character);
  // Login answers with an empty text on success; after a failed one, entering is not tried.
  if (!client.Login(character.name).empty() || !client.Enter(character.name)) {
    throw std::runtime_error(character.name + " could not enter");
  }
}

}  // namespace morvane
