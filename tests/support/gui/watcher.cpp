/*
 * Connects a client composed of the world's views alone, then stores its character and enters the
 * world with it. A refused login or entry throws, so no half-ready watcher is left.
 */
#include "support/gui/watcher.h"

#include "client/world/compose_world.h"

namespace morvane {
namespace {

TestClient& ConnectWithViews(TestServer& server, DisplayOptions options) {
  TestClient& client = server.Connect();
  World& world = client.GetWorld();
  // Set before the views are composed, which may read them.
  world.Shared<DisplayOptions>() = std::move(options);
  ComposeWorldViews(world);
  world.LoadSceneAdditive(BaseConstants::StartingMap);
  return client;
}

}  // namespace

Watcher::Watcher(TestServer& server, const TestCharacter& character, DisplayOptions options)
    : client(ConnectWithViews(server, std::move(options))),
      screen(client.GetWorld(), [&server] { server.Run(World::kFixedStep); }) {
  server.Store(character);
  if (!client.Login(character.name).empty() || !client.Enter(character.name)) {
    throw std::runtime_error(character.name + " could not enter");
  }
}

}  // namespace morvane
